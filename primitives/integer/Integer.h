#pragma once

// Scaled integer arithmetic (the _Sfs forms: the exact result times 2^-s, rounded to nearest
// with ties to even and clamped), bitwise logic, shifts and one-sided clips.

#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

/// srcDst = scale(src + srcDst).
PrimitiveStatus ippsAdd_32s_ISfs(const std::int32_t *src, std::int32_t *srcDst, std::int32_t n,
                                 std::int32_t s);
/// srcDst = scale(srcDst - src).
PrimitiveStatus ippsSub_32s_ISfs(const std::int32_t *src, std::int32_t *srcDst, std::int32_t n,
                                 std::int32_t s);
/// srcDst = scale(src * srcDst).
PrimitiveStatus ippsMul_32s_ISfs(const std::int32_t *src, std::int32_t *srcDst, std::int32_t n,
                                 std::int32_t s);
/// srcDst = scale(srcDst / src); a zero divisor gives 0 or the limit by sign, and status 6.
PrimitiveStatus ippsDiv_32s_ISfs(const std::int32_t *src, std::int32_t *srcDst, std::int32_t n,
                                 std::int32_t s);
/// srcDst = scale(srcDst + c).
PrimitiveStatus ippsAddC_32s_ISfs(std::int32_t c, std::int32_t *srcDst, std::int32_t n,
                                  std::int32_t s);
/// dst = scale(src + c).
PrimitiveStatus ippsAddC_32s_Sfs(const std::int32_t *src, std::int32_t c, std::int32_t *dst,
                                 std::int32_t n, std::int32_t s);
/// srcDst = scale(srcDst - c).
PrimitiveStatus ippsSubC_32s_ISfs(std::int32_t c, std::int32_t *srcDst, std::int32_t n,
                                  std::int32_t s);
/// dst = scale(src - c).
PrimitiveStatus ippsSubC_32s_Sfs(const std::int32_t *src, std::int32_t c, std::int32_t *dst,
                                 std::int32_t n, std::int32_t s);
/// dst = scale(c - src).
PrimitiveStatus ippsSubCRev_32s_Sfs(const std::int32_t *src, std::int32_t c, std::int32_t *dst,
                                    std::int32_t n, std::int32_t s);
/// srcDst = scale(c - srcDst).
PrimitiveStatus ippsSubCRev_32s_ISfs(std::int32_t c, std::int32_t *srcDst, std::int32_t n,
                                     std::int32_t s);
/// srcDst = scale(srcDst * c).
PrimitiveStatus ippsMulC_32s_ISfs(std::int32_t c, std::int32_t *srcDst, std::int32_t n,
                                  std::int32_t s);
/// dst = scale(src * c).
PrimitiveStatus ippsMulC_32s_Sfs(const std::int32_t *src, std::int32_t c, std::int32_t *dst,
                                 std::int32_t n, std::int32_t s);
/// srcDst = scale(src + srcDst), 0..255.
PrimitiveStatus ippsAdd_8u_ISfs(const std::uint8_t *src, std::uint8_t *srcDst, std::int32_t n,
                                std::int32_t s);
/// srcDst = scale(srcDst - src), a negative difference counting as 0.
PrimitiveStatus ippsSub_8u_ISfs(const std::uint8_t *src, std::uint8_t *srcDst, std::int32_t n,
                                std::int32_t s);
/// srcDst = scale(src * srcDst), 0..255.
PrimitiveStatus ippsMul_8u_ISfs(const std::uint8_t *src, std::uint8_t *srcDst, std::int32_t n,
                                std::int32_t s);

/// srcDst = src & srcDst.
PrimitiveStatus ippsAnd_32u_I(const std::uint32_t *src, std::uint32_t *srcDst, std::int32_t n);
/// srcDst = src | srcDst.
PrimitiveStatus ippsOr_32u_I(const std::uint32_t *src, std::uint32_t *srcDst, std::int32_t n);
/// srcDst = src ^ srcDst.
PrimitiveStatus ippsXor_32u_I(const std::uint32_t *src, std::uint32_t *srcDst, std::int32_t n);
/// srcDst = srcDst & c.
PrimitiveStatus ippsAndC_32u_I(std::uint32_t c, std::uint32_t *srcDst, std::int32_t n);
/// srcDst = srcDst | c.
PrimitiveStatus ippsOrC_32u_I(std::uint32_t c, std::uint32_t *srcDst, std::int32_t n);
/// srcDst = srcDst ^ c.
PrimitiveStatus ippsXorC_32u_I(std::uint32_t c, std::uint32_t *srcDst, std::int32_t n);
/// dst = src & c.
PrimitiveStatus ippsAndC_32u(const std::uint32_t *src, std::uint32_t c, std::uint32_t *dst,
                             std::int32_t n);
/// dst = src | c.
PrimitiveStatus ippsOrC_32u(const std::uint32_t *src, std::uint32_t c, std::uint32_t *dst,
                            std::int32_t n);
/// dst = src ^ c.
PrimitiveStatus ippsXorC_32u(const std::uint32_t *src, std::uint32_t c, std::uint32_t *dst,
                             std::int32_t n);

/// dst = src shifted left by shift bits (0 from 32 on); a negative shift gives -32.
PrimitiveStatus ippsLShiftC_32s(const std::int32_t *src, std::int32_t shift, std::int32_t *dst,
                                std::int32_t n);
/// srcDst shifted left by shift bits.
PrimitiveStatus ippsLShiftC_32s_I(std::int32_t shift, std::int32_t *srcDst, std::int32_t n);
/// dst = src shifted right arithmetically by shift bits (the sign from 32 on).
PrimitiveStatus ippsRShiftC_32s(const std::int32_t *src, std::int32_t shift, std::int32_t *dst,
                                std::int32_t n);
/// srcDst shifted right arithmetically by shift bits.
PrimitiveStatus ippsRShiftC_32s_I(std::int32_t shift, std::int32_t *srcDst, std::int32_t n);

/// Elements below the level become the level.
PrimitiveStatus ippsThreshold_LT_32s_I(std::int32_t *srcDst, std::int32_t n, std::int32_t level);
/// Elements above the level become the level.
PrimitiveStatus ippsThreshold_GT_32s_I(std::int32_t *srcDst, std::int32_t n, std::int32_t level);
}

namespace primitives {

/// Divides every element by the divisor with truncation (scale ignored). A zero divisor leaves
/// the array as it is and -2^31 / -1 gives 2^31 - 1, where a hardware division would trap.
void DivideIntArrayInPlace(std::int32_t divisor, std::int32_t *array, std::int32_t n,
                           std::int32_t scale);

/// dst = src / divisor with truncation (scale ignored); a zero divisor copies the source.
void DivideIntArrayTo(const std::int32_t *src, std::int32_t divisor, std::int32_t *dst,
                      std::int32_t scale, std::int32_t n);

} // namespace primitives
