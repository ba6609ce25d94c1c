#pragma once
// The 8x8 hatch patterns. Internal.

#include "platform/gdiplus/Brush.h"

#include <QImage>
#include <array>
#include <cstdint>

namespace platform::gdiplus {

/// Eight rows of one hatch style, top row first; the high bit of a row is its left pixel.
using HatchRows = std::array<uint8_t, 8>;

/// The rows of a valid style.
const HatchRows &HatchPattern(HatchStyle style);

/// An 8x8 premultiplied tile of the style: set bits in the fore colour, others in the back.
QImage HatchTile(HatchStyle style, ARGB foreColor, ARGB backColor);

} // namespace platform::gdiplus
