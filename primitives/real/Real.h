#pragma once

// Element-wise arithmetic on vectors of doubles and floats. In-place forms write their last
// vector argument.

#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

/// dst = a + b.
PrimitiveStatus ippsAdd_64f(const double *a, const double *b, double *dst, std::int32_t n);
/// srcDst = src + srcDst.
PrimitiveStatus ippsAdd_64f_I(const double *src, double *srcDst, std::int32_t n);
/// srcDst = srcDst - src.
PrimitiveStatus ippsSub_64f_I(const double *src, double *srcDst, std::int32_t n);
/// srcDst = srcDst - src, in float.
PrimitiveStatus ippsSub_32f_I(const float *src, float *srcDst, std::int32_t n);
/// dst = a * b.
PrimitiveStatus ippsMul_64f(const double *a, const double *b, double *dst, std::int32_t n);
/// srcDst = src * srcDst.
PrimitiveStatus ippsMul_64f_I(const double *src, double *srcDst, std::int32_t n);
/// dst = a * b, in float.
PrimitiveStatus ippsMul_32f(const float *a, const float *b, float *dst, std::int32_t n);
/// srcDst = src * srcDst, in float.
PrimitiveStatus ippsMul_32f_I(const float *src, float *srcDst, std::int32_t n);
/// srcDst = srcDst / src; a zero divisor gives +inf, NaN or -inf by the dividend and status 6.
PrimitiveStatus ippsDiv_64f_I(const double *src, double *srcDst, std::int32_t n);

/// dst = src + c; c = 0 copies.
PrimitiveStatus ippsAddC_64f(const double *src, double c, double *dst, std::int32_t n);
/// srcDst = srcDst + c; c = 0 does nothing.
PrimitiveStatus ippsAddC_64f_I(double c, double *srcDst, std::int32_t n);
/// dst = src - c; c = 0 copies.
PrimitiveStatus ippsSubC_64f(const double *src, double c, double *dst, std::int32_t n);
/// srcDst = srcDst - c; c = 0 does nothing.
PrimitiveStatus ippsSubC_64f_I(double c, double *srcDst, std::int32_t n);
/// dst = src * c; c = 1 copies, c = 0 zeroes.
PrimitiveStatus ippsMulC_64f(const double *src, double c, double *dst, std::int32_t n);
/// srcDst = srcDst * c; c = 1 does nothing, c = 0 zeroes.
PrimitiveStatus ippsMulC_64f_I(double c, double *srcDst, std::int32_t n);
/// dst = src * c in float; c = 1 copies, c = 0 zeroes.
PrimitiveStatus ippsMulC_32f(const float *src, float c, float *dst, std::int32_t n);
/// srcDst = srcDst * c in float; c = 1 does nothing, c = 0 zeroes.
PrimitiveStatus ippsMulC_32f_I(float c, float *srcDst, std::int32_t n);
/// dst = src * (1 / c); c = 0 gives -10.
PrimitiveStatus ippsDivC_64f(const double *src, double c, double *dst, std::int32_t n);
/// srcDst = srcDst * (1 / c); c = 0 gives -10.
PrimitiveStatus ippsDivC_64f_I(double c, double *srcDst, std::int32_t n);
/// srcDst = srcDst * (1 / c) in float; c = 0 gives -10.
PrimitiveStatus ippsDivC_32f_I(float c, float *srcDst, std::int32_t n);
/// dst = c - src.
PrimitiveStatus ippsSubCRev_64f(const double *src, double c, double *dst, std::int32_t n);
/// srcDst = c - srcDst.
PrimitiveStatus ippsSubCRev_64f_I(double c, double *srcDst, std::int32_t n);
/// srcDst = c - srcDst, in float.
PrimitiveStatus ippsSubCRev_32f_I(float c, float *srcDst, std::int32_t n);

/// dst = |src|.
PrimitiveStatus ippsAbs_64f(const double *src, double *dst, std::int32_t n);
/// srcDst = |srcDst|.
PrimitiveStatus ippsAbs_64f_I(double *srcDst, std::int32_t n);
/// dst = src * src.
PrimitiveStatus ippsSqr_64f(const double *src, double *dst, std::int32_t n);
/// srcDst = srcDst * srcDst.
PrimitiveStatus ippsSqr_64f_I(double *srcDst, std::int32_t n);
/// srcDst = srcDst * srcDst, in float.
PrimitiveStatus ippsSqr_32f_I(float *srcDst, std::int32_t n);
/// dst = square root of src; a negative element gives NaN and status 3.
PrimitiveStatus ippsSqrt_64f(const double *src, double *dst, std::int32_t n);
/// srcDst = square root of srcDst; zeros stay as they are, a negative gives NaN and status 3.
PrimitiveStatus ippsSqrt_64f_I(double *srcDst, std::int32_t n);

/// Relation that clips values above the level; every other relation clips values below it.
inline constexpr std::int32_t kPrimClipAbove = 4;

/// dst = src clipped at the level on the side the relation names.
PrimitiveStatus ippsThreshold_64f(const double *src, double *dst, std::int32_t n, double level,
                                  std::int32_t relation);
/// srcDst clipped at the level on the side the relation names.
PrimitiveStatus ippsThreshold_64f_I(double *srcDst, std::int32_t n, double level,
                                    std::int32_t relation);
/// srcDst clipped at the level on the side the relation names, in float.
PrimitiveStatus ippsThreshold_32f_I(float *srcDst, std::int32_t n, float level,
                                    std::int32_t relation);

/// dst = (src - offset) * (1 / divisor); a divisor below the smallest normal gives -10.
PrimitiveStatus ippsNormalize_64f(const double *src, double *dst, std::int32_t n, double offset,
                                  double divisor);
/// dst = (src - offset) * (1 / divisor) in float; a divisor below the smallest normal gives -10.
PrimitiveStatus ippsNormalize_32f(const float *src, float *dst, std::int32_t n, float offset,
                                  float divisor);
}
