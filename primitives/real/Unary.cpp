// Absolute value, square, square root, one-sided clips and normalisation.
#include "primitives/core/Dispatch.h"
#include "primitives/real/Real.h"

#include "primitives/core/Checks.h"
#include "primitives/core/ElementWise.h"
#include "primitives/core/ScalarMath.h"

#include <bit>
#include <cmath>
#include <limits>

using namespace primitives;

namespace {

// The quiet NaN the square root of a negative value stores.
constexpr double kNegativeRootNaN = std::bit_cast<double>(0xFFF8000000000000ull);

constexpr auto kSquare = [](auto x) { return x * x; };
constexpr auto kAbs = [](auto x) { return std::fabs(x); };

// A zero keeps its sign and a NaN stays; a negative element becomes NaN and is reported.
SV_LOOP_INLINE PrimitiveStatus squareRoot(const double *src, double *dst, std::int32_t n) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, dst);
    if (status != kPrimOk)
        return status;
    double noNegative = 1.0; // a select reduction in double is the form that vectorises
    for (std::int32_t i = 0; i < n; ++i) {
        const double x = src[i];
        noNegative = x < 0.0 ? 0.0 : noNegative;
        dst[i] = x < 0.0 ? kNegativeRootNaN : x > 0.0 ? PrimSqrt(x) : x;
    }
    return noNegative == 1.0 ? kPrimOk : kPrimSqrtNegative;
}

// NaN elements stay: the comparisons are false for them.
template <typename T>
SV_LOOP_INLINE PrimitiveStatus clip(const T *src, T *dst, std::int32_t n, T level,
                                    std::int32_t relation) {
    if (relation == kPrimClipAbove)
        return MapChecked(src, dst, n, [level](T x) { return x > level ? level : x; });
    return MapChecked(src, dst, n, [level](T x) { return x < level ? level : x; });
}

template <typename T>
SV_LOOP_INLINE PrimitiveStatus normalize(const T *src, T *dst, std::int32_t n, T offset,
                                         T divisor) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, dst);
    if (status != kPrimOk)
        return status;
    if (!(std::fabs(divisor) >= std::numeric_limits<T>::min()))
        return kPrimDivByZeroErr;
    const T reciprocal = T(1) / divisor;
    MapElements(src, dst, n, [offset, reciprocal](T x) { return (x - offset) * reciprocal; });
    return kPrimOk;
}

} // namespace

extern "C" {

SV_VECTOR_DISPATCH PrimitiveStatus ippsAbs_64f(const double *src, double *dst, std::int32_t n) {
    return MapChecked(src, dst, n, kAbs);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsAbs_64f_I(double *srcDst, std::int32_t n) {
    return MapChecked<double>(srcDst, srcDst, n, kAbs);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSqr_64f(const double *src, double *dst, std::int32_t n) {
    return MapChecked(src, dst, n, kSquare);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSqr_64f_I(double *srcDst, std::int32_t n) {
    return MapChecked<double>(srcDst, srcDst, n, kSquare);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSqr_32f_I(float *srcDst, std::int32_t n) {
    return MapChecked<float>(srcDst, srcDst, n, kSquare);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSqrt_64f(const double *src, double *dst, std::int32_t n) {
    return squareRoot(src, dst, n);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSqrt_64f_I(double *srcDst, std::int32_t n) {
    return squareRoot(srcDst, srcDst, n);
}

SV_VECTOR_DISPATCH PrimitiveStatus ippsThreshold_64f(const double *src, double *dst, std::int32_t n,
                                                     double level, std::int32_t relation) {
    return clip(src, dst, n, level, relation);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsThreshold_64f_I(double *srcDst, std::int32_t n, double level,
                                                       std::int32_t relation) {
    return clip<double>(srcDst, srcDst, n, level, relation);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsThreshold_32f_I(float *srcDst, std::int32_t n, float level,
                                                       std::int32_t relation) {
    return clip<float>(srcDst, srcDst, n, level, relation);
}

SV_VECTOR_DISPATCH PrimitiveStatus ippsNormalize_64f(const double *src, double *dst, std::int32_t n,
                                                     double offset, double divisor) {
    return normalize(src, dst, n, offset, divisor);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsNormalize_32f(const float *src, float *dst, std::int32_t n,
                                                     float offset, float divisor) {
    return normalize(src, dst, n, offset, divisor);
}
}
