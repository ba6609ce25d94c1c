// The platform colour as the drawing layer takes it, and the named colours it uses.
#pragma once

#include <cstdint>

namespace graphics {

/// A platform colour: 0x00BBGGRR, or a system colour with the high bit set.
using TColor = int32_t;

/// The element this colour would paint is not drawn.
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;

} // namespace graphics
