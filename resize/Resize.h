#pragma once

// The image-resize primitives and their interpolation codes.

#include "primitives/core/Status.h"

#include <cstdint>

/// Interpolation codes of the resize primitives.
enum ResizeInterpolation : std::int32_t {
    kResizeNearest = 1,
    kResizeLinear = 2,
    kResizeCubic = 4,
    kResizeSuperSample = 8,
    kResizeLanczos = 16,
};

extern "C" {

// The five image-resize primitives. Arguments, in order: source, source image width and height,
// source row step (bytes), source region x, y, width and height, destination (the region's
// top-left pixel), destination row step (bytes), destination region width and height, horizontal
// and vertical factor (destination pixels per source pixel), interpolation code.

/// Resizes a region of a three-channel 8-bit image.
PrimitiveStatus ippiResize_8u_C3R(const std::uint8_t *source, std::int32_t sourceWidth,
                                  std::int32_t sourceHeight, std::int32_t sourceStep,
                                  std::int32_t regionX, std::int32_t regionY,
                                  std::int32_t regionWidth, std::int32_t regionHeight,
                                  std::uint8_t *destination, std::int32_t destinationStep,
                                  std::int32_t destinationWidth, std::int32_t destinationHeight,
                                  double factorX, double factorY, std::int32_t interpolation);

/// Resizes a region of a four-channel 8-bit image (all four channels).
PrimitiveStatus ippiResize_8u_C4R(const std::uint8_t *source, std::int32_t sourceWidth,
                                  std::int32_t sourceHeight, std::int32_t sourceStep,
                                  std::int32_t regionX, std::int32_t regionY,
                                  std::int32_t regionWidth, std::int32_t regionHeight,
                                  std::uint8_t *destination, std::int32_t destinationStep,
                                  std::int32_t destinationWidth, std::int32_t destinationHeight,
                                  double factorX, double factorY, std::int32_t interpolation);

/// Resizes a region of a one-channel 8-bit image.
PrimitiveStatus ippiResize_8u_C1R(const std::uint8_t *source, std::int32_t sourceWidth,
                                  std::int32_t sourceHeight, std::int32_t sourceStep,
                                  std::int32_t regionX, std::int32_t regionY,
                                  std::int32_t regionWidth, std::int32_t regionHeight,
                                  std::uint8_t *destination, std::int32_t destinationStep,
                                  std::int32_t destinationWidth, std::int32_t destinationHeight,
                                  double factorX, double factorY, std::int32_t interpolation);

/// Resizes a region of a one-channel 16-bit image (row steps in bytes, even).
PrimitiveStatus ippiResize_16u_C1R(const std::uint16_t *source, std::int32_t sourceWidth,
                                   std::int32_t sourceHeight, std::int32_t sourceStep,
                                   std::int32_t regionX, std::int32_t regionY,
                                   std::int32_t regionWidth, std::int32_t regionHeight,
                                   std::uint16_t *destination, std::int32_t destinationStep,
                                   std::int32_t destinationWidth, std::int32_t destinationHeight,
                                   double factorX, double factorY, std::int32_t interpolation);

/// Resizes a region of a four-channel 8-bit image so that the source point (centreX, centreY)
/// lands on the middle of the destination region.
PrimitiveStatus ippiResizeCenter_8u_C4R(
    const std::uint8_t *source, std::int32_t sourceWidth, std::int32_t sourceHeight,
    std::int32_t sourceStep, std::int32_t regionX, std::int32_t regionY, std::int32_t regionWidth,
    std::int32_t regionHeight, std::uint8_t *destination, std::int32_t destinationStep,
    std::int32_t destinationWidth, std::int32_t destinationHeight, double factorX, double factorY,
    double centreX, double centreY, std::int32_t interpolation);

} // extern "C"
