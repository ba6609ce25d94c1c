// Integer points and rectangles of the platform, as the drawing layer takes them.
#pragma once

#include "platform/ui/Geometry.h"

namespace graphics {

using platform::TPoint;
using platform::TRect;

} // namespace graphics
