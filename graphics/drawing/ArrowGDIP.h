// A filled triangular arrow head.
#pragma once

#include "graphics/helpers/Color.h"
#include "graphics/helpers/Geometry.h"

#include <cstdint>

namespace graphics {

class TGPGraphics;

/// Fills an arrow head with its tip at toPoint, pointing away from fromPoint; size is scaled
/// by factorX along and factorY across.
void ArrowGDIP(TGPGraphics *graphics, TPoint fromPoint, TPoint toPoint, int32_t size, TColor color,
               double factorX, double factorY);

} // namespace graphics
