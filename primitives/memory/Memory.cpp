#include "primitives/memory/Memory.h"

#include "primitives/core/ByteRange.h"
#include "primitives/core/Checks.h"
#include "primitives/memory/ElementCopy.h"

#include <algorithm>

using namespace primitives;

namespace {

template <typename T> PrimitiveStatus fillElements(T value, T *dst, std::int32_t n) {
    const PrimitiveStatus status = CheckVectorArgs(n, dst);
    if (status == kPrimOk)
        std::fill_n(dst, n, value);
    return status;
}

template <typename T> PrimitiveStatus zeroElements(T *dst, std::int32_t n) {
    const PrimitiveStatus status = CheckVectorArgs(n, dst);
    if (status == kPrimOk)
        ZeroByteRange(dst, static_cast<std::size_t>(n) * sizeof(T));
    return status;
}

} // namespace

extern "C" {

PrimitiveStatus ippsCopy_8u(const std::uint8_t *src, std::uint8_t *dst, std::int32_t n) {
    return CopyElements(src, dst, n);
}
PrimitiveStatus ippsCopy_32f(const float *src, float *dst, std::int32_t n) {
    return CopyElements(src, dst, n);
}
PrimitiveStatus ippsCopy_64f(const double *src, double *dst, std::int32_t n) {
    return CopyElements(src, dst, n);
}
PrimitiveStatus ippsMove_8u(const std::uint8_t *src, std::uint8_t *dst, std::int32_t n) {
    return CopyElements(src, dst, n);
}
PrimitiveStatus ippsMove_64f(const double *src, double *dst, std::int32_t n) {
    return CopyElements(src, dst, n);
}

PrimitiveStatus ippsSet_8u(std::uint8_t value, std::uint8_t *dst, std::int32_t n) {
    return fillElements(value, dst, n);
}
PrimitiveStatus ippsSet_16s(std::int16_t value, std::int16_t *dst, std::int32_t n) {
    return fillElements(value, dst, n);
}
PrimitiveStatus ippsSet_32s(std::int32_t value, std::int32_t *dst, std::int32_t n) {
    return fillElements(value, dst, n);
}
PrimitiveStatus ippsSet_32f(float value, float *dst, std::int32_t n) {
    return fillElements(value, dst, n);
}
PrimitiveStatus ippsSet_64f(double value, double *dst, std::int32_t n) {
    return fillElements(value, dst, n);
}
PrimitiveStatus ippsSet_64fc(TOWRealComplex value, TOWRealComplex *dst, std::int32_t n) {
    return fillElements(value, dst, n);
}

PrimitiveStatus ippsZero_8u(std::uint8_t *dst, std::int32_t n) {
    return zeroElements(dst, n);
}
PrimitiveStatus ippsZero_16s(std::int16_t *dst, std::int32_t n) {
    return zeroElements(dst, n);
}
PrimitiveStatus ippsZero_32s(std::int32_t *dst, std::int32_t n) {
    return zeroElements(dst, n);
}
PrimitiveStatus ippsZero_32f(float *dst, std::int32_t n) {
    return zeroElements(dst, n);
}
PrimitiveStatus ippsZero_64f(double *dst, std::int32_t n) {
    return zeroElements(dst, n);
}
PrimitiveStatus ippsZero_64fc(TOWRealComplex *dst, std::int32_t n) {
    return zeroElements(dst, n);
}

PrimitiveStatus ippiCopy_32s_C1R(const std::int32_t *src, std::int32_t srcStep, std::int32_t *dst,
                                 std::int32_t dstStep, std::int32_t width, std::int32_t height) {
    return CopyImageRows(src, srcStep, dst, dstStep, width, height);
}
}
