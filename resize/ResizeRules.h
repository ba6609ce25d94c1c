#pragma once

// The argument checks and size rules shared by the engine and area averaging.

#include "resize/ResizeRequest.h"

namespace resize {

/// The argument checks shared by the engine and area averaging, first failure wins: null
/// pointers, image and region sizes, a region origin outside the image (warning), destination
/// size, factors (NaN included).
PrimitiveStatus CheckResizeArguments(const ResizeRequest &request);

/// The interpolation that a small source image allows: Lanczos needs 8 pixels along both axes,
/// cubic 4 and linear 2.
std::int32_t ReduceInterpolation(std::int32_t interpolation, std::int32_t sourceWidth,
                                 std::int32_t sourceHeight);

/// Cuts the region at the image's right and bottom edges; the origin stays.
void ClipRegion(ResizeRequest &request);

/// Lowers the destination size to the clipped region times the factors (with an allowance of
/// 1e-7); kPrimResizeTooSmall when an axis would get less than half a pixel.
PrimitiveStatus ApplyRatioSizeRule(ResizeRequest &request);

} // namespace resize
