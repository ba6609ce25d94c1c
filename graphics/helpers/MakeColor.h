// ARGB colours from channels or from platform colours, and their channels.
#pragma once

#include "graphics/helpers/Color.h"
#include "graphics/wrappers/GPTypes.h"

#include <cstdint>

namespace graphics {

/// alpha shl 24 or red shl 16 or green shl 8 or blue.
constexpr ARGB MakeColor(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    return ARGB(alpha) << 24 | ARGB(red) << 16 | ARGB(green) << 8 | ARGB(blue);
}

/// An opaque colour from three channels.
constexpr ARGB MakeColor(uint8_t red, uint8_t green, uint8_t blue) {
    return MakeColor(255, red, green, blue);
}

/// A platform colour (system colours resolved) with an alpha; clNone is not special here.
ARGB MakeColor(uint8_t alpha, TColor color);

/// A platform colour, opaque.
ARGB ColorToARGB(TColor color);

constexpr uint8_t GetAlpha(ARGB color) {
    return uint8_t(color >> 24);
}
constexpr uint8_t GetRed(ARGB color) {
    return uint8_t(color >> 16);
}
constexpr uint8_t GetGreen(ARGB color) {
    return uint8_t(color >> 8);
}
constexpr uint8_t GetBlue(ARGB color) {
    return uint8_t(color);
}

} // namespace graphics
