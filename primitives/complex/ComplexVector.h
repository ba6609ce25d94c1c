#pragma once

// Vector routines of complex doubles: arithmetic, magnitude, phase, power spectrum, square root.

#include "primitives/core/Complex.h"
#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

// Element-wise arithmetic on vectors of (re, im) double pairs. In-place forms write their last
// vector argument; constants come by value.

/// dst = src1 + src2.
PrimitiveStatus ippsAdd_64fc(const TOWRealComplex *src1, const TOWRealComplex *src2,
                             TOWRealComplex *dst, std::int32_t len);
/// srcDst = src + srcDst.
PrimitiveStatus ippsAdd_64fc_I(const TOWRealComplex *src, TOWRealComplex *srcDst, std::int32_t len);
/// srcDst = srcDst - src.
PrimitiveStatus ippsSub_64fc_I(const TOWRealComplex *src, TOWRealComplex *srcDst, std::int32_t len);
/// srcDst = srcDst * src.
PrimitiveStatus ippsMul_64fc_I(const TOWRealComplex *src, TOWRealComplex *srcDst, std::int32_t len);
/// srcDst = srcDst / src; a zero divisor gives (NaN, NaN) and warning 6.
PrimitiveStatus ippsDiv_64fc_I(const TOWRealComplex *src, TOWRealComplex *srcDst, std::int32_t len);

/// dst = src + val.
PrimitiveStatus ippsAddC_64fc(const TOWRealComplex *src, TOWRealComplex val, TOWRealComplex *dst,
                              std::int32_t len);
/// srcDst = srcDst + val.
PrimitiveStatus ippsAddC_64fc_I(TOWRealComplex val, TOWRealComplex *srcDst, std::int32_t len);
/// dst = src - val.
PrimitiveStatus ippsSubC_64fc(const TOWRealComplex *src, TOWRealComplex val, TOWRealComplex *dst,
                              std::int32_t len);
/// srcDst = srcDst - val.
PrimitiveStatus ippsSubC_64fc_I(TOWRealComplex val, TOWRealComplex *srcDst, std::int32_t len);
/// dst = val - src.
PrimitiveStatus ippsSubCRev_64fc(const TOWRealComplex *src, TOWRealComplex val, TOWRealComplex *dst,
                                 std::int32_t len);
/// dst = src * val.
PrimitiveStatus ippsMulC_64fc(const TOWRealComplex *src, TOWRealComplex val, TOWRealComplex *dst,
                              std::int32_t len);
/// srcDst = srcDst * val.
PrimitiveStatus ippsMulC_64fc_I(TOWRealComplex val, TOWRealComplex *srcDst, std::int32_t len);
/// dst = src * conj(val) / |val|^2; a zero constant is refused.
PrimitiveStatus ippsDivC_64fc(const TOWRealComplex *src, TOWRealComplex val, TOWRealComplex *dst,
                              std::int32_t len);
/// srcDst = srcDst * conj(val) / |val|^2.
PrimitiveStatus ippsDivC_64fc_I(TOWRealComplex val, TOWRealComplex *srcDst, std::int32_t len);

/// dst = src^2.
PrimitiveStatus ippsSqr_64fc(const TOWRealComplex *src, TOWRealComplex *dst, std::int32_t len);
/// srcDst = srcDst^2.
PrimitiveStatus ippsSqr_64fc_I(TOWRealComplex *srcDst, std::int32_t len);
/// dst = principal square root of src.
PrimitiveStatus ippsSqrt_64fc(const TOWRealComplex *src, TOWRealComplex *dst, std::int32_t len);
/// srcDst = principal square root of srcDst.
PrimitiveStatus ippsSqrt_64fc_I(TOWRealComplex *srcDst, std::int32_t len);

/// Clips magnitudes at level, keeping phases: relation 4 clips above, any other value below.
PrimitiveStatus ippsThreshold_64fc(const TOWRealComplex *src, TOWRealComplex *dst, std::int32_t len,
                                   double level, std::int32_t relation);
/// In-place magnitude clip; a zero element clipped below gets re = level.
PrimitiveStatus ippsThreshold_64fc_I(TOWRealComplex *srcDst, std::int32_t len, double level,
                                     std::int32_t relation);
/// dst = (src - offset) / divisor, with one reciprocal.
PrimitiveStatus ippsNormalize_64fc(const TOWRealComplex *src, TOWRealComplex *dst, std::int32_t len,
                                   TOWRealComplex offset, double divisor);

/// dst = re^2 + im^2.
PrimitiveStatus ippsPowerSpectr_64fc(const TOWRealComplex *src, double *dst, std::int32_t len);
/// dst = sqrt(re^2 + im^2).
PrimitiveStatus ippsMagnitude_64fc(const TOWRealComplex *src, double *dst, std::int32_t len);
/// dst = atan2(im, re).
PrimitiveStatus ippsPhase_64fc(const TOWRealComplex *src, double *dst, std::int32_t len);
/// Completes a half spectrum of len points with the conjugates of its lower half.
PrimitiveStatus ippsConjCcs_64fc_I(TOWRealComplex *srcDst, std::int32_t len);

} // extern "C"

namespace primitives {

/// Copies len pairs (ranges may overlap).
PrimitiveStatus CopyComplexVector(const TOWRealComplex *src, TOWRealComplex *dst, std::int32_t len);
/// dst = conj(src).
PrimitiveStatus ConjugateComplexVector(const TOWRealComplex *src, TOWRealComplex *dst,
                                       std::int32_t len);
/// srcDst = conj(srcDst).
PrimitiveStatus ConjugateComplexVectorInPlace(TOWRealComplex *srcDst, std::int32_t len);

} // namespace primitives
