#pragma once

// The resize engine: checks, clips, samples the axes and runs a row kernel.

#include "resize/ResizeRequest.h"

namespace resize {

/// Resizes the region by nearest-neighbour, linear, cubic or Lanczos interpolation: checks the
/// request, fixes the destination size, samples every destination row and column once and runs
/// one row kernel over the whole destination. Statuses: 0, 29, -6, -8, -9, -22, -23, -201.
PrimitiveStatus ResizeEngine(ResizeRequest request);

/// The engine with its arguments one by one: steps in bytes; the shifts are added to every
/// source position; element type 0 = 8u, 1 = 16u, 2 = 32-bit float (another gives -6 after the
/// other checks); planar non-zero for arrays of plane pointers; size rule non-zero when the
/// factors are destination pixels per source pixel, 0 when they are source steps.
PrimitiveStatus ResizeEngine(const void *source, std::int32_t sourceWidth,
                             std::int32_t sourceHeight, std::int32_t sourceStep,
                             std::int32_t regionX, std::int32_t regionY, std::int32_t regionWidth,
                             std::int32_t regionHeight, void *destination,
                             std::int32_t destinationStep, std::int32_t destinationWidth,
                             std::int32_t destinationHeight, double factorX, double factorY,
                             double shiftX, double shiftY, std::int32_t pixelStride,
                             std::int32_t channelCount, std::int32_t elementType,
                             std::int32_t planar, std::int32_t interpolation,
                             std::int32_t sizeRule);

} // namespace resize
