#pragma once

// The geometry of a resize about a centre point.

#include "primitives/core/Status.h"

#include <cstdint>

namespace resize {

/// A rectangle in pixels.
struct ResizeRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// Where a resize about a centre point writes and reads: the destination rectangle (relative to
/// the destination region), the source region that feeds it and the fractional source offsets of
/// its first column and row. Checks: -6, 29, -6, -23, then -8 for a null result; the results are
/// written only on success.
PrimitiveStatus ResizeCenterGeometry(std::int32_t sourceWidth, std::int32_t sourceHeight,
                                     std::int32_t regionX, std::int32_t regionY,
                                     std::int32_t regionWidth, std::int32_t regionHeight,
                                     std::int32_t destinationWidth, std::int32_t destinationHeight,
                                     double factorX, double factorY, double centreX, double centreY,
                                     ResizeRect *rectangle, ResizeRect *sourceRegion,
                                     double *shiftX, double *shiftY);

} // namespace resize
