// The drawing font style of a platform font.
#pragma once

#include "platform/gdi/Font.h"
#include "platform/gdiplus/Font.h"

#include <cstdint>

namespace graphics {

/// Bold 1, italic 2, underline 4; strike-out is not carried over.
inline int32_t FontStyleBits(const platform::TFont &font) {
    int32_t style = platform::FontStyleRegular;
    if (font.Style().Contains(platform::fsBold))
        style |= platform::FontStyleBold;
    if (font.Style().Contains(platform::fsItalic))
        style |= platform::FontStyleItalic;
    if (font.Style().Contains(platform::fsUnderline))
        style |= platform::FontStyleUnderline;
    return style;
}

} // namespace graphics
