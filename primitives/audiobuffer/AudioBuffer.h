#pragma once

// Scaled 8-bit and 16-bit arithmetic on vectors and one-channel image regions, region fills
// and copies, and full-range rescales between sample widths. Images are (pointer, row step in
// bytes) pairs followed by the width and height; scaled results follow the integer family.

#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

/// srcDst = scale(srcDst + c).
PrimitiveStatus ippsAddC_8u_ISfs(std::uint8_t c, std::uint8_t *srcDst, std::int32_t n,
                                 std::int32_t s);
/// dst = scale(src + c).
PrimitiveStatus ippsAddC_8u_Sfs(const std::uint8_t *src, std::uint8_t c, std::uint8_t *dst,
                                std::int32_t n, std::int32_t s);
/// srcDst = scale(srcDst + c).
PrimitiveStatus ippsAddC_16s_ISfs(std::int16_t c, std::int16_t *srcDst, std::int32_t n,
                                  std::int32_t s);
/// dst = scale(src + c).
PrimitiveStatus ippsAddC_16s_Sfs(const std::int16_t *src, std::int16_t c, std::int16_t *dst,
                                 std::int32_t n, std::int32_t s);
/// srcDst = scale(srcDst - c).
PrimitiveStatus ippsSubC_8u_ISfs(std::uint8_t c, std::uint8_t *srcDst, std::int32_t n,
                                 std::int32_t s);
/// dst = scale(src - c).
PrimitiveStatus ippsSubC_8u_Sfs(const std::uint8_t *src, std::uint8_t c, std::uint8_t *dst,
                                std::int32_t n, std::int32_t s);
/// srcDst = scale(srcDst - c).
PrimitiveStatus ippsSubC_16s_ISfs(std::int16_t c, std::int16_t *srcDst, std::int32_t n,
                                  std::int32_t s);
/// dst = scale(src - c).
PrimitiveStatus ippsSubC_16s_Sfs(const std::int16_t *src, std::int16_t c, std::int16_t *dst,
                                 std::int32_t n, std::int32_t s);
/// srcDst = scale(srcDst * c).
PrimitiveStatus ippsMulC_8u_ISfs(std::uint8_t c, std::uint8_t *srcDst, std::int32_t n,
                                 std::int32_t s);
/// dst = scale(src * c).
PrimitiveStatus ippsMulC_8u_Sfs(const std::uint8_t *src, std::uint8_t c, std::uint8_t *dst,
                                std::int32_t n, std::int32_t s);
/// srcDst = scale(srcDst * c).
PrimitiveStatus ippsMulC_16s_ISfs(std::int16_t c, std::int16_t *srcDst, std::int32_t n,
                                  std::int32_t s);
/// dst = scale(src * c).
PrimitiveStatus ippsMulC_16s_Sfs(const std::int16_t *src, std::int16_t c, std::int16_t *dst,
                                 std::int32_t n, std::int32_t s);
/// srcDst = srcDst / (c 2^s), rounded to nearest with ties to even; c = 0 gives -10.
PrimitiveStatus ippsDivC_16s_ISfs(std::int16_t c, std::int16_t *srcDst, std::int32_t n,
                                  std::int32_t s);
/// dst = src / (c 2^s), rounded to nearest with ties to even; c = 0 gives -10.
PrimitiveStatus ippsDivC_16s_Sfs(const std::int16_t *src, std::int16_t c, std::int16_t *dst,
                                 std::int32_t n, std::int32_t s);
/// dst = src * 2^-s times the six-decimal reciprocal of c, rounded; c = 0 gives -10.
PrimitiveStatus ippsDivC_8u_Sfs(const std::uint8_t *src, std::uint8_t c, std::uint8_t *dst,
                                std::int32_t n, std::int32_t s);

/// Every pixel: scale(pixel + c), in place.
PrimitiveStatus ippiAddC_8u_C1IRSfs(std::uint8_t c, std::uint8_t *srcDst, std::int32_t step,
                                    std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel: scale(source pixel + c) into the destination.
PrimitiveStatus ippiAddC_8u_C1RSfs(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t c,
                                   std::uint8_t *dst, std::int32_t dstStep, std::int32_t width,
                                   std::int32_t height, std::int32_t s);
/// Every pixel: scale(pixel + c), in place.
PrimitiveStatus ippiAddC_16s_C1IRSfs(std::int16_t c, std::int16_t *srcDst, std::int32_t step,
                                     std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel: scale(source pixel + c) into the destination.
PrimitiveStatus ippiAddC_16s_C1RSfs(const std::int16_t *src, std::int32_t srcStep, std::int16_t c,
                                    std::int16_t *dst, std::int32_t dstStep, std::int32_t width,
                                    std::int32_t height, std::int32_t s);
/// Every pixel: scale(pixel - c), in place.
PrimitiveStatus ippiSubC_8u_C1IRSfs(std::uint8_t c, std::uint8_t *srcDst, std::int32_t step,
                                    std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel: scale(source pixel - c) into the destination.
PrimitiveStatus ippiSubC_8u_C1RSfs(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t c,
                                   std::uint8_t *dst, std::int32_t dstStep, std::int32_t width,
                                   std::int32_t height, std::int32_t s);
/// Every pixel: scale(pixel - c), in place.
PrimitiveStatus ippiSubC_16s_C1IRSfs(std::int16_t c, std::int16_t *srcDst, std::int32_t step,
                                     std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel: scale(source pixel - c) into the destination.
PrimitiveStatus ippiSubC_16s_C1RSfs(const std::int16_t *src, std::int32_t srcStep, std::int16_t c,
                                    std::int16_t *dst, std::int32_t dstStep, std::int32_t width,
                                    std::int32_t height, std::int32_t s);
/// Every pixel: scale(pixel * c), in place.
PrimitiveStatus ippiMulC_8u_C1IRSfs(std::uint8_t c, std::uint8_t *srcDst, std::int32_t step,
                                    std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel: scale(source pixel * c) into the destination.
PrimitiveStatus ippiMulC_8u_C1RSfs(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t c,
                                   std::uint8_t *dst, std::int32_t dstStep, std::int32_t width,
                                   std::int32_t height, std::int32_t s);
/// Every pixel: scale(pixel * c), in place.
PrimitiveStatus ippiMulC_16s_C1IRSfs(std::int16_t c, std::int16_t *srcDst, std::int32_t step,
                                     std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel: scale(source pixel * c) into the destination.
PrimitiveStatus ippiMulC_16s_C1RSfs(const std::int16_t *src, std::int32_t srcStep, std::int16_t c,
                                    std::int16_t *dst, std::int32_t dstStep, std::int32_t width,
                                    std::int32_t height, std::int32_t s);
/// Every pixel: scale(pixel / c), in place.
PrimitiveStatus ippiDivC_8u_C1IRSfs(std::uint8_t c, std::uint8_t *srcDst, std::int32_t step,
                                    std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel: scale(source pixel / c) into the destination.
PrimitiveStatus ippiDivC_8u_C1RSfs(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t c,
                                   std::uint8_t *dst, std::int32_t dstStep, std::int32_t width,
                                   std::int32_t height, std::int32_t s);
/// Every pixel: scale(pixel / c), in place.
PrimitiveStatus ippiDivC_16s_C1IRSfs(std::int16_t c, std::int16_t *srcDst, std::int32_t step,
                                     std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel: scale(source pixel / c) into the destination.
PrimitiveStatus ippiDivC_16s_C1RSfs(const std::int16_t *src, std::int32_t srcStep, std::int16_t c,
                                    std::int16_t *dst, std::int32_t dstStep, std::int32_t width,
                                    std::int32_t height, std::int32_t s);

/// Every pixel of the second image: scale(second + first).
PrimitiveStatus ippiAdd_8u_C1IRSfs(const std::uint8_t *src, std::int32_t srcStep,
                                   std::uint8_t *srcDst, std::int32_t srcDstStep,
                                   std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel of the second image: scale(second + first).
PrimitiveStatus ippiAdd_16s_C1IRSfs(const std::int16_t *src, std::int32_t srcStep,
                                    std::int16_t *srcDst, std::int32_t srcDstStep,
                                    std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel of the second image: scale(second - first).
PrimitiveStatus ippiSub_8u_C1IRSfs(const std::uint8_t *src, std::int32_t srcStep,
                                   std::uint8_t *srcDst, std::int32_t srcDstStep,
                                   std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel of the second image: scale(second - first).
PrimitiveStatus ippiSub_16s_C1IRSfs(const std::int16_t *src, std::int32_t srcStep,
                                    std::int16_t *srcDst, std::int32_t srcDstStep,
                                    std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel of the second image: scale(second * first).
PrimitiveStatus ippiMul_8u_C1IRSfs(const std::uint8_t *src, std::int32_t srcStep,
                                   std::uint8_t *srcDst, std::int32_t srcDstStep,
                                   std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel of the second image: scale(second * first).
PrimitiveStatus ippiMul_16s_C1IRSfs(const std::int16_t *src, std::int32_t srcStep,
                                    std::int16_t *srcDst, std::int32_t srcDstStep,
                                    std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel of the second image: scale(second / first).
PrimitiveStatus ippiDiv_8u_C1IRSfs(const std::uint8_t *src, std::int32_t srcStep,
                                   std::uint8_t *srcDst, std::int32_t srcDstStep,
                                   std::int32_t width, std::int32_t height, std::int32_t s);
/// Every pixel of the second image: scale(second / first).
PrimitiveStatus ippiDiv_16s_C1IRSfs(const std::int16_t *src, std::int32_t srcStep,
                                    std::int16_t *srcDst, std::int32_t srcDstStep,
                                    std::int32_t width, std::int32_t height, std::int32_t s);

/// Fills the region with the value.
PrimitiveStatus ippiSet_8u_C1R(std::uint8_t value, std::uint8_t *dst, std::int32_t step,
                               std::int32_t width, std::int32_t height);
/// Fills the region with the value.
PrimitiveStatus ippiSet_16s_C1R(std::int16_t value, std::int16_t *dst, std::int32_t step,
                                std::int32_t width, std::int32_t height);
/// Fills the region with the value.
PrimitiveStatus ippiSet_32s_C1R(std::int32_t value, std::int32_t *dst, std::int32_t step,
                                std::int32_t width, std::int32_t height);
/// Copies the region row by row; steps are not range-checked.
PrimitiveStatus ippiCopy_8u_C1R(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t *dst,
                                std::int32_t dstStep, std::int32_t width, std::int32_t height);
/// Copies the region row by row; steps are not range-checked.
PrimitiveStatus ippiCopy_16s_C1R(const std::int16_t *src, std::int32_t srcStep, std::int16_t *dst,
                                 std::int32_t dstStep, std::int32_t width, std::int32_t height);

/// y = x * 257.
PrimitiveStatus ippiScale_8u16u_C1R(const std::uint8_t *src, std::int32_t srcStep,
                                    std::uint16_t *dst, std::int32_t dstStep, std::int32_t width,
                                    std::int32_t height);
/// y = x * 257 - 32768.
PrimitiveStatus ippiScale_8u16s_C1R(const std::uint8_t *src, std::int32_t srcStep,
                                    std::int16_t *dst, std::int32_t dstStep, std::int32_t width,
                                    std::int32_t height);
/// y = x * 16843009 - 2^31.
PrimitiveStatus ippiScale_8u32s_C1R(const std::uint8_t *src, std::int32_t srcStep,
                                    std::int32_t *dst, std::int32_t dstStep, std::int32_t width,
                                    std::int32_t height);
/// The hint of the rescales to 8 bits that selects the accurate (nearest) mapping.
inline constexpr std::int32_t kPrimScaleAccurate = 2;
/// Maps the full source range onto 0..255; hint kPrimScaleAccurate rounds, others shift.
PrimitiveStatus ippiScale_16u8u_C1R(const std::uint16_t *src, std::int32_t srcStep,
                                    std::uint8_t *dst, std::int32_t dstStep, std::int32_t width,
                                    std::int32_t height, std::int32_t hint);
/// Maps the full source range onto 0..255; hint kPrimScaleAccurate rounds, others shift.
PrimitiveStatus ippiScale_16s8u_C1R(const std::int16_t *src, std::int32_t srcStep,
                                    std::uint8_t *dst, std::int32_t dstStep, std::int32_t width,
                                    std::int32_t height, std::int32_t hint);
/// Maps the full source range onto 0..255; hint kPrimScaleAccurate rounds, others shift.
PrimitiveStatus ippiScale_32s8u_C1R(const std::int32_t *src, std::int32_t srcStep,
                                    std::uint8_t *dst, std::int32_t dstStep, std::int32_t width,
                                    std::int32_t height, std::int32_t hint);
}
