// The text alignment of the class library, as the button painters take it.
#pragma once

#if __has_include("platform/controls/ControlTypes.h")
#include "platform/controls/ControlTypes.h"
#else
#include "platform/rtl/TypeInfo.h"
namespace platform {
// Until the control layer brings its own: the same enumeration.
PLATFORM_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)
} // namespace platform
#endif

namespace graphics {

using platform::taCenter;
using platform::taLeftJustify;
using platform::TAlignment;
using platform::taRightJustify;

} // namespace graphics
