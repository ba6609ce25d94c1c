// The platform colour as the drawing layer takes it, and the named colours it uses.
#pragma once

#include "platform/gdi/Color.h"

namespace graphics {

using platform::clBlack;
using platform::clGray;
using platform::clNone;
using platform::clSilver;
using platform::clWhite;
using platform::ColorToRGB;
using platform::TColor;

} // namespace graphics
