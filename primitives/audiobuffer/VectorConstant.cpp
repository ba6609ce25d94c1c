// Scaled vector-with-constant arithmetic on 8-bit and 16-bit elements.
#include "primitives/audiobuffer/AudioBuffer.h"
#include "primitives/audiobuffer/ConstantOps.h"
#include "primitives/core/Dispatch.h"
#include "primitives/core/ElementWise.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace primitives;

namespace primitives {

namespace {

using U8 = std::uint8_t;
using I16 = std::int16_t;
using I32 = std::int32_t;

// R[v]: 1 / v rounded half up to six decimals, as a float (R[0] is never used for division).
const std::array<float, 256> &sixDecimalReciprocals() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> r{};
        r[0] = 0.000001f;
        for (int v = 1; v < 256; ++v) {
            const long long millionths = (2000000LL + v) / (2LL * v);
            r[v] = static_cast<float>(static_cast<double>(millionths) / 1e6);
        }
        return r;
    }();
    return table;
}

} // namespace

// Each quotient is rounded exactly rather than through one reciprocal 2^-s / c: the reciprocal's
// own rounding error would settle exact ties (48852 / 32568 = 1.5) up or down at random instead
// of to the even neighbour.
PrimitiveStatus DivideConstantScaled(const I16 *src, I16 c, I16 *dst, I32 n, I32 s) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, dst);
    if (status != kPrimOk)
        return status;
    if (c == 0)
        return kPrimDivByZeroErr;
    MapElements(src, dst, n, [c, s](I16 x) {
        return static_cast<I16>(ScaledQuotient<kLowest<I16>, kHighest<I16>>(x, c, s));
    });
    return kPrimOk;
}

// x * f is exact in double: an 8-bit value times a float mantissa. Beyond +-kUsefulShift every
// quotient is already 0 or saturated; limiting s there keeps f finite, so a zero element stays 0
// instead of becoming 0 * infinity, and keeps -s from overflowing.
PrimitiveStatus DivideConstantScaled(const U8 *src, U8 c, U8 *dst, I32 n, I32 s) {
    constexpr I32 kUsefulShift = 32;
    const PrimitiveStatus status = CheckVectorArgs(n, src, dst);
    if (status != kPrimOk)
        return status;
    if (c == 0)
        return kPrimDivByZeroErr;
    const I32 shift = std::clamp(s, -kUsefulShift, kUsefulShift);
    const double f = std::ldexp(static_cast<double>(sixDecimalReciprocals()[c]), -shift);
    MapElements(src, dst, n, [f](U8 x) {
        const double rounded = std::nearbyint(x * f);
        return static_cast<U8>(rounded > 255.0 ? 255.0 : rounded);
    });
    return kPrimOk;
}

} // namespace primitives

extern "C" {

SV_VECTOR_DISPATCH PrimitiveStatus ippsAddC_8u_ISfs(U8 c, U8 *srcDst, I32 n, I32 s) {
    return AddConstantScaled<U8>(srcDst, c, srcDst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsAddC_8u_Sfs(const U8 *src, U8 c, U8 *dst, I32 n, I32 s) {
    return AddConstantScaled(src, c, dst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsAddC_16s_ISfs(I16 c, I16 *srcDst, I32 n, I32 s) {
    return AddConstantScaled<I16>(srcDst, c, srcDst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsAddC_16s_Sfs(const I16 *src, I16 c, I16 *dst, I32 n, I32 s) {
    return AddConstantScaled(src, c, dst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSubC_8u_ISfs(U8 c, U8 *srcDst, I32 n, I32 s) {
    return SubtractConstantScaled<U8>(srcDst, c, srcDst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSubC_8u_Sfs(const U8 *src, U8 c, U8 *dst, I32 n, I32 s) {
    return SubtractConstantScaled(src, c, dst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSubC_16s_ISfs(I16 c, I16 *srcDst, I32 n, I32 s) {
    return SubtractConstantScaled<I16>(srcDst, c, srcDst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSubC_16s_Sfs(const I16 *src, I16 c, I16 *dst, I32 n, I32 s) {
    return SubtractConstantScaled(src, c, dst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMulC_8u_ISfs(U8 c, U8 *srcDst, I32 n, I32 s) {
    return MultiplyConstantScaled<U8>(srcDst, c, srcDst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMulC_8u_Sfs(const U8 *src, U8 c, U8 *dst, I32 n, I32 s) {
    return MultiplyConstantScaled(src, c, dst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMulC_16s_ISfs(I16 c, I16 *srcDst, I32 n, I32 s) {
    return MultiplyConstantScaled<I16>(srcDst, c, srcDst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMulC_16s_Sfs(const I16 *src, I16 c, I16 *dst, I32 n, I32 s) {
    return MultiplyConstantScaled(src, c, dst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsDivC_16s_ISfs(I16 c, I16 *srcDst, I32 n, I32 s) {
    return DivideConstantScaled(srcDst, c, srcDst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsDivC_16s_Sfs(const I16 *src, I16 c, I16 *dst, I32 n, I32 s) {
    return DivideConstantScaled(src, c, dst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsDivC_8u_Sfs(const U8 *src, U8 c, U8 *dst, I32 n, I32 s) {
    return DivideConstantScaled(src, c, dst, n, s);
}
}
