#pragma once

// Routines on 8-bit images with three or four interleaved channels. Regions are (base, row step
// in bytes) pairs followed by the width and height in pixels.

#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

/// Composes A with B pixel by pixel; type 0..5 over, in, out, atop, xor, plus, 6..11 the same
/// on premultiplied colour.
PrimitiveStatus ippiAlphaComp_8u_AC4R(const std::uint8_t *srcA, std::int32_t stepA,
                                      const std::uint8_t *srcB, std::int32_t stepB,
                                      std::uint8_t *dst, std::int32_t dstStep, std::int32_t width,
                                      std::int32_t height, std::int32_t type);
/// Mirrors a three-channel image: axis 0 flips rows, 1 flips columns, 2 both.
PrimitiveStatus ippiMirror_8u_C3R(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t *dst,
                                  std::int32_t dstStep, std::int32_t width, std::int32_t height,
                                  std::int32_t axis);
/// Mirrors a four-channel image.
PrimitiveStatus ippiMirror_8u_C4R(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t *dst,
                                  std::int32_t dstStep, std::int32_t width, std::int32_t height,
                                  std::int32_t axis);
/// Mirrors a three-channel image in place.
PrimitiveStatus ippiMirror_8u_C3IR(std::uint8_t *srcDst, std::int32_t step, std::int32_t width,
                                   std::int32_t height, std::int32_t axis);
/// Maps each channel through the piecewise-linear curve through (levels[c][i], values[c][i]).
PrimitiveStatus ippiLUT_Linear_8u_C4R(const std::uint8_t *src, std::int32_t srcStep,
                                      std::uint8_t *dst, std::int32_t dstStep, std::int32_t width,
                                      std::int32_t height, const std::int32_t *values[4],
                                      const std::int32_t *levels[4],
                                      const std::int32_t levelCounts[4]);
/// Copies a region of 4-byte pixels row by row.
PrimitiveStatus ippiCopy_8u_C4R(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t *dst,
                                std::int32_t dstStep, std::int32_t width, std::int32_t height);
/// Fills every pixel of a region with the 4 bytes of value.
PrimitiveStatus ippiSet_8u_C4R(const std::uint8_t value[4], std::uint8_t *dst, std::int32_t dstStep,
                               std::int32_t width, std::int32_t height);

} // extern "C"
