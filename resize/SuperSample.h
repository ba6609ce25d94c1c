#pragma once

// Shrinking by area averaging.

#include "resize/ResizeRequest.h"

namespace resize {

/// Shrinks the region by area averaging: every destination pixel is the mean of the source area
/// it covers, cut pixels and rows counted by their covered fraction. Factors must be at most 1.
/// Statuses: 0, 29, -6, -8, -9, -23, -201.
PrimitiveStatus ResizeSuperSample(ResizeRequest request);

/// Area averaging with its arguments one by one: steps in bytes; element type 0 = 8u, 1 = 16u,
/// 2 = 32-bit float (another writes nothing and gives 0); planar non-zero for arrays of plane
/// pointers.
PrimitiveStatus ResizeSuperSample(const void *source, std::int32_t sourceWidth,
                                  std::int32_t sourceHeight, std::int32_t sourceStep,
                                  std::int32_t regionX, std::int32_t regionY,
                                  std::int32_t regionWidth, std::int32_t regionHeight,
                                  void *destination, std::int32_t destinationStep,
                                  std::int32_t destinationWidth, std::int32_t destinationHeight,
                                  double factorX, double factorY, std::int32_t pixelStride,
                                  std::int32_t channelCount, std::int32_t elementType,
                                  std::int32_t planar);

} // namespace resize
