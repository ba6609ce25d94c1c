// The text alignment of the class library, as the button painters take it.
#pragma once

#include "platform/controls/ControlTypes.h"

namespace graphics {

using platform::taCenter;
using platform::taLeftJustify;
using platform::TAlignment;
using platform::taRightJustify;

} // namespace graphics
