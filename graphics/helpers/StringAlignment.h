// The class library's text alignment as the drawing surface's string alignment.
#pragma once

#include "platform/controls/ControlTypes.h"
#include "platform/gdiplus/Font.h"

namespace graphics {

/// Near for left-justified, far for right-justified, centre otherwise.
inline platform::StringAlignment ToStringAlignment(platform::TAlignment alignment) {
    switch (alignment) {
    case platform::taLeftJustify:
        return platform::StringAlignmentNear;
    case platform::taRightJustify:
        return platform::StringAlignmentFar;
    default:
        return platform::StringAlignmentCenter;
    }
}

} // namespace graphics
