// Scaled add, subtract, multiply and divide of 32-bit and 8-bit integer vectors.
#include "primitives/core/Dispatch.h"
#include "primitives/integer/Integer.h"

#include "primitives/core/ElementWise.h"
#include "primitives/integer/ScaledLoops.h"
#include "primitives/memory/ElementCopy.h"
#include "primitives/memory/Memory.h"

using namespace primitives;

namespace {

using I64 = std::int64_t;

// Adding 0 or multiplying by 1 unscaled changes nothing: a copy, or no work in place.
PrimitiveStatus unchanged(const std::int32_t *src, std::int32_t *dst, std::int32_t n) {
    if (src == dst)
        return CheckVectorArgs(n, dst);
    return CopyElements(src, dst, n);
}

SV_LOOP_INLINE PrimitiveStatus addConstant(const std::int32_t *src, I64 c, std::int32_t *dst,
                                           std::int32_t n, std::int32_t s) {
    if (c == 0 && s == 0)
        return unchanged(src, dst, n);
    return ScaledMap(src, dst, n, s, [c](I64 x) { return x + c; });
}

SV_LOOP_INLINE PrimitiveStatus multiplyConstant(const std::int32_t *src, I64 c, std::int32_t *dst,
                                                std::int32_t n, std::int32_t s) {
    if (c == 0)
        return src ? ippsZero_32s(dst, n) : kPrimNullPtr;
    if (c == 1 && s == 0)
        return unchanged(src, dst, n);
    return ScaledMap(src, dst, n, s, [c](I64 x) { return x * c; });
}

// Unscaled 32-bit sums saturate without widening: an overflow shows in the sign bits, and the
// loops keep eight elements per AVX2 register.
constexpr std::int32_t saturatingSum(std::int32_t a, std::int32_t b) {
    const auto sum =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    const bool overflow = ((a ^ sum) & (b ^ sum)) < 0;
    return overflow ? (a < 0 ? INT32_MIN : INT32_MAX) : sum;
}

constexpr std::int32_t saturatingDifference(std::int32_t a, std::int32_t b) {
    const auto difference =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    const bool overflow = ((a ^ b) & (a ^ difference)) < 0;
    return overflow ? (a < 0 ? INT32_MIN : INT32_MAX) : difference;
}

} // namespace

extern "C" {

SV_VECTOR_DISPATCH PrimitiveStatus ippsAdd_32s_ISfs(const std::int32_t *src, std::int32_t *srcDst,
                                                    std::int32_t n, std::int32_t s) {
    if (s == 0)
        return ZipChecked(src, srcDst, srcDst, n, saturatingSum);
    return ScaledZip(src, srcDst, srcDst, n, s, kExactSum);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSub_32s_ISfs(const std::int32_t *src, std::int32_t *srcDst,
                                                    std::int32_t n, std::int32_t s) {
    if (s == 0)
        return ZipChecked(src, srcDst, srcDst, n, [](std::int32_t a, std::int32_t b) {
            return saturatingDifference(b, a);
        });
    return ScaledZip(src, srcDst, srcDst, n, s, [](I64 a, I64 b) { return b - a; });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMul_32s_ISfs(const std::int32_t *src, std::int32_t *srcDst,
                                                    std::int32_t n, std::int32_t s) {
    return ScaledZip(src, srcDst, srcDst, n, s, kExactProduct);
}

SV_VECTOR_DISPATCH PrimitiveStatus ippsDiv_32s_ISfs(const std::int32_t *src, std::int32_t *srcDst,
                                                    std::int32_t n, std::int32_t s) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, srcDst);
    if (status != kPrimOk)
        return status;
    constexpr I64 lo = kLowest<std::int32_t>, hi = kHighest<std::int32_t>;
    bool zeroDivisor = false;
    for (std::int32_t i = 0; i < n; ++i)
        srcDst[i] = static_cast<std::int32_t>(
            ScaledQuotientOrLimit<lo, hi>(srcDst[i], src[i], s, zeroDivisor));
    return zeroDivisor ? kPrimDivByZero : kPrimOk;
}

SV_VECTOR_DISPATCH PrimitiveStatus ippsAddC_32s_ISfs(std::int32_t c, std::int32_t *srcDst,
                                                     std::int32_t n, std::int32_t s) {
    return addConstant(srcDst, c, srcDst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsAddC_32s_Sfs(const std::int32_t *src, std::int32_t c,
                                                    std::int32_t *dst, std::int32_t n,
                                                    std::int32_t s) {
    return addConstant(src, c, dst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSubC_32s_ISfs(std::int32_t c, std::int32_t *srcDst,
                                                     std::int32_t n, std::int32_t s) {
    return addConstant(srcDst, -I64{c}, srcDst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSubC_32s_Sfs(const std::int32_t *src, std::int32_t c,
                                                    std::int32_t *dst, std::int32_t n,
                                                    std::int32_t s) {
    return addConstant(src, -I64{c}, dst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSubCRev_32s_Sfs(const std::int32_t *src, std::int32_t c,
                                                       std::int32_t *dst, std::int32_t n,
                                                       std::int32_t s) {
    return ScaledMap(src, dst, n, s, [c](I64 x) { return c - x; });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSubCRev_32s_ISfs(std::int32_t c, std::int32_t *srcDst,
                                                        std::int32_t n, std::int32_t s) {
    return ippsSubCRev_32s_Sfs(srcDst, c, srcDst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMulC_32s_ISfs(std::int32_t c, std::int32_t *srcDst,
                                                     std::int32_t n, std::int32_t s) {
    return multiplyConstant(srcDst, c, srcDst, n, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMulC_32s_Sfs(const std::int32_t *src, std::int32_t c,
                                                    std::int32_t *dst, std::int32_t n,
                                                    std::int32_t s) {
    return multiplyConstant(src, c, dst, n, s);
}

SV_VECTOR_DISPATCH PrimitiveStatus ippsAdd_8u_ISfs(const std::uint8_t *src, std::uint8_t *srcDst,
                                                   std::int32_t n, std::int32_t s) {
    return ScaledZip(src, srcDst, srcDst, n, s, kExactSum);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsSub_8u_ISfs(const std::uint8_t *src, std::uint8_t *srcDst,
                                                   std::int32_t n, std::int32_t s) {
    return ScaledZip(src, srcDst, srcDst, n, s,
                     [](auto a, auto b) { return b > a ? b - a : decltype(a){0}; });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsMul_8u_ISfs(const std::uint8_t *src, std::uint8_t *srcDst,
                                                   std::int32_t n, std::int32_t s) {
    return ScaledZip(src, srcDst, srcDst, n, s, kExactProduct);
}
}
