// Vector-vector and vector-constant arithmetic on doubles and floats.
#include "primitives/core/Dispatch.h"
#include "primitives/real/Real.h"

#include "primitives/core/Checks.h"
#include "primitives/core/ElementWise.h"
#include "primitives/memory/ElementCopy.h"
#include "primitives/memory/Memory.h"

#include <bit>
#include <limits>

using namespace primitives;

namespace {

constexpr auto kAdd = [](auto a, auto b) { return a + b; };
constexpr auto kMul = [](auto a, auto b) { return a * b; };

// Adding or subtracting an exact 0 copies, so a -0.0 element keeps its sign.
template <typename T>
SV_LOOP_INLINE PrimitiveStatus addConstant(const T *src, T c, T *dst, std::int32_t n) {
    if (c == T(0))
        return CopyElements(src, dst, n);
    return MapChecked(src, dst, n, [c](T x) { return x + c; });
}

template <typename T>
SV_LOOP_INLINE PrimitiveStatus subtractConstant(const T *src, T c, T *dst, std::int32_t n) {
    if (c == T(0))
        return CopyElements(src, dst, n);
    return MapChecked(src, dst, n, [c](T x) { return x - c; });
}

// A multiplier of exactly 1 copies and of exactly 0 zeroes, so an infinite element becomes 0.
template <typename T>
SV_LOOP_INLINE PrimitiveStatus multiplyConstant(const T *src, T c, T *dst, std::int32_t n,
                                                PrimitiveStatus (*zero)(T *, std::int32_t)) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, dst);
    if (status != kPrimOk)
        return status;
    if (c == T(1))
        return CopyElements(src, dst, n);
    if (c == T(0))
        return zero(dst, n);
    MapElements(src, dst, n, [c](T x) { return x * c; });
    return kPrimOk;
}

// Division by a constant multiplies by one reciprocal, computed once.
template <typename T>
SV_LOOP_INLINE PrimitiveStatus divideConstant(const T *src, T c, T *dst, std::int32_t n,
                                              PrimitiveStatus (*zero)(T *, std::int32_t)) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, dst);
    if (status != kPrimOk)
        return status;
    if (c == T(0))
        return kPrimDivByZeroErr;
    return multiplyConstant(src, static_cast<T>(1.0 / c), dst, n, zero);
}

// The quiet NaN a division of zero by zero stores.
constexpr double kDivisionNaN = std::bit_cast<double>(0xFFF8000000000000ull);

} // namespace

extern "C" {

SV_VECTOR_DISPATCH PrimitiveStatus ippsAdd_64f(const double *a, const double *b, double *dst,
                                               std::int32_t n) {
    return ZipChecked(a, b, dst, n, kAdd);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsAdd_64f_I(const double *src, double *srcDst,
                                                 std::int32_t n) {
    return ZipChecked(src, srcDst, srcDst, n, kAdd);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSub_64f_I(const double *src, double *srcDst,
                                                 std::int32_t n) {
    return ZipChecked(src, srcDst, srcDst, n, [](double s, double d) { return d - s; });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSub_32f_I(const float *src, float *srcDst, std::int32_t n) {
    return ZipChecked(src, srcDst, srcDst, n, [](float s, float d) { return d - s; });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMul_64f(const double *a, const double *b, double *dst,
                                               std::int32_t n) {
    return ZipChecked(a, b, dst, n, kMul);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMul_64f_I(const double *src, double *srcDst,
                                                 std::int32_t n) {
    return ZipChecked(src, srcDst, srcDst, n, kMul);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMul_32f(const float *a, const float *b, float *dst,
                                               std::int32_t n) {
    return ZipChecked(a, b, dst, n, kMul);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMul_32f_I(const float *src, float *srcDst, std::int32_t n) {
    return ZipChecked(src, srcDst, srcDst, n, kMul);
}

SV_VECTOR_DISPATCH PrimitiveStatus ippsDiv_64f_I(const double *src, double *srcDst,
                                                 std::int32_t n) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, srcDst);
    if (status != kPrimOk)
        return status;
    // One vector pass divides and keeps the dividend wherever the divisor is zero; only when
    // there was such a divisor does a second pass put the substitute values there.
    // It runs in prefetched blocks, as the other element loops do, so that long vectors keep
    // enough reads in flight.
    double noZeroDivisor = 1.0;
    ProduceStreamed(
        srcDst, n,
        [&](std::int32_t begin, std::int32_t count, double *out) SV_LAMBDA_INLINE {
            double blockNoZero = 1.0;
            for (std::int32_t i = 0; i < count; ++i) {
                const double divisor = src[begin + i], dividend = srcDst[begin + i];
                const double quotient = dividend / divisor; // traps stay masked; discarded for 0
                blockNoZero = divisor == 0.0 ? 0.0 : blockNoZero;
                out[i] = divisor == 0.0 ? dividend : quotient;
            }
            noZeroDivisor = blockNoZero == 1.0 ? noZeroDivisor : 0.0;
        },
        src, static_cast<const double *>(srcDst));
    if (noZeroDivisor == 1.0)
        return kPrimOk;
    constexpr double kInf = std::numeric_limits<double>::infinity();
    for (std::int32_t i = 0; i < n; ++i) {
        const double dividend = srcDst[i];
        if (src[i] == 0.0)
            srcDst[i] = dividend > 0.0 ? kInf : dividend == 0.0 ? kDivisionNaN : -kInf;
    }
    return kPrimDivByZero;
}

SV_VECTOR_DISPATCH PrimitiveStatus ippsAddC_64f(const double *src, double c, double *dst,
                                                std::int32_t n) {
    return addConstant(src, c, dst, n);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsAddC_64f_I(double c, double *srcDst, std::int32_t n) {
    return addConstant<double>(srcDst, c, srcDst, n);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSubC_64f(const double *src, double c, double *dst,
                                                std::int32_t n) {
    return subtractConstant(src, c, dst, n);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSubC_64f_I(double c, double *srcDst, std::int32_t n) {
    return subtractConstant<double>(srcDst, c, srcDst, n);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMulC_64f(const double *src, double c, double *dst,
                                                std::int32_t n) {
    return multiplyConstant(src, c, dst, n, ippsZero_64f);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMulC_64f_I(double c, double *srcDst, std::int32_t n) {
    return multiplyConstant<double>(srcDst, c, srcDst, n, ippsZero_64f);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMulC_32f(const float *src, float c, float *dst,
                                                std::int32_t n) {
    return multiplyConstant(src, c, dst, n, ippsZero_32f);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMulC_32f_I(float c, float *srcDst, std::int32_t n) {
    return multiplyConstant<float>(srcDst, c, srcDst, n, ippsZero_32f);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsDivC_64f(const double *src, double c, double *dst,
                                                std::int32_t n) {
    return divideConstant(src, c, dst, n, ippsZero_64f);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsDivC_64f_I(double c, double *srcDst, std::int32_t n) {
    return divideConstant<double>(srcDst, c, srcDst, n, ippsZero_64f);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsDivC_32f_I(float c, float *srcDst, std::int32_t n) {
    return divideConstant<float>(srcDst, c, srcDst, n, ippsZero_32f);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSubCRev_64f(const double *src, double c, double *dst,
                                                   std::int32_t n) {
    return MapChecked(src, dst, n, [c](double x) { return c - x; });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSubCRev_64f_I(double c, double *srcDst, std::int32_t n) {
    return MapChecked<double>(srcDst, srcDst, n, [c](double x) { return c - x; });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSubCRev_32f_I(float c, float *srcDst, std::int32_t n) {
    return MapChecked<float>(srcDst, srcDst, n, [c](float x) { return c - x; });
}
}
