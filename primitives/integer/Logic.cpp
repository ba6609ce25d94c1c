// Bitwise logic, shifts and one-sided clips of 32-bit vectors.
#include "primitives/core/Dispatch.h"
#include "primitives/integer/Integer.h"

#include "primitives/core/ElementWise.h"
#include "primitives/memory/Memory.h"

using namespace primitives;

namespace {

using U32 = std::uint32_t;

// Shifts run on the unsigned pattern: a left shift of a negative value is then well defined.
SV_LOOP_INLINE PrimitiveStatus shiftLeft(const std::int32_t *src, std::int32_t shift,
                                         std::int32_t *dst, std::int32_t n) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, dst);
    if (status != kPrimOk)
        return status;
    if (shift < 0)
        return kPrimShiftErr;
    if (shift >= 32)
        return ippsZero_32s(dst, n);
    MapElements(src, dst, n, [shift](std::int32_t x) {
        return static_cast<std::int32_t>(static_cast<U32>(x) << shift);
    });
    return kPrimOk;
}

SV_LOOP_INLINE PrimitiveStatus shiftRight(const std::int32_t *src, std::int32_t shift,
                                          std::int32_t *dst, std::int32_t n) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, dst);
    if (status != kPrimOk)
        return status;
    if (shift < 0)
        return kPrimShiftErr;
    const std::int32_t bits = shift > 31 ? 31 : shift; // from 32 on only the sign remains
    MapElements(src, dst, n, [bits](std::int32_t x) { return x >> bits; });
    return kPrimOk;
}

template <typename Op>
SV_LOOP_INLINE PrimitiveStatus clip(std::int32_t *srcDst, std::int32_t n, Op op) {
    return MapChecked(srcDst, srcDst, n, op);
}

constexpr auto kAnd = [](U32 a, U32 b) { return a & b; };
constexpr auto kOr = [](U32 a, U32 b) { return a | b; };
constexpr auto kXor = [](U32 a, U32 b) { return a ^ b; };

} // namespace

extern "C" {

SV_VECTOR_DISPATCH PrimitiveStatus ippsAnd_32u_I(const U32 *src, U32 *srcDst, std::int32_t n) {
    return ZipChecked(src, srcDst, srcDst, n, kAnd);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsOr_32u_I(const U32 *src, U32 *srcDst, std::int32_t n) {
    return ZipChecked(src, srcDst, srcDst, n, kOr);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsXor_32u_I(const U32 *src, U32 *srcDst, std::int32_t n) {
    return ZipChecked(src, srcDst, srcDst, n, kXor);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsAndC_32u(const U32 *src, U32 c, U32 *dst, std::int32_t n) {
    if (c == 0)
        return src ? ippsZero_32s(reinterpret_cast<std::int32_t *>(dst), n) : kPrimNullPtr;
    return MapChecked(src, dst, n, [c](U32 x) { return x & c; });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsOrC_32u(const U32 *src, U32 c, U32 *dst, std::int32_t n) {
    return MapChecked(src, dst, n, [c](U32 x) { return x | c; });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsXorC_32u(const U32 *src, U32 c, U32 *dst, std::int32_t n) {
    return MapChecked(src, dst, n, [c](U32 x) { return x ^ c; });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsAndC_32u_I(U32 c, U32 *srcDst, std::int32_t n) {
    return ippsAndC_32u(srcDst, c, srcDst, n);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsOrC_32u_I(U32 c, U32 *srcDst, std::int32_t n) {
    return ippsOrC_32u(srcDst, c, srcDst, n);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsXorC_32u_I(U32 c, U32 *srcDst, std::int32_t n) {
    return ippsXorC_32u(srcDst, c, srcDst, n);
}

SV_VECTOR_DISPATCH PrimitiveStatus ippsLShiftC_32s(const std::int32_t *src, std::int32_t shift,
                                                   std::int32_t *dst, std::int32_t n) {
    return shiftLeft(src, shift, dst, n);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsLShiftC_32s_I(std::int32_t shift, std::int32_t *srcDst,
                                                     std::int32_t n) {
    return shiftLeft(srcDst, shift, srcDst, n);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsRShiftC_32s(const std::int32_t *src, std::int32_t shift,
                                                   std::int32_t *dst, std::int32_t n) {
    return shiftRight(src, shift, dst, n);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsRShiftC_32s_I(std::int32_t shift, std::int32_t *srcDst,
                                                     std::int32_t n) {
    return shiftRight(srcDst, shift, srcDst, n);
}

SV_VECTOR_DISPATCH PrimitiveStatus ippsThreshold_LT_32s_I(std::int32_t *srcDst, std::int32_t n,
                                                          std::int32_t level) {
    return clip(srcDst, n, [level](std::int32_t x) { return x < level ? level : x; });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippsThreshold_GT_32s_I(std::int32_t *srcDst, std::int32_t n,
                                                          std::int32_t level) {
    return clip(srcDst, n, [level](std::int32_t x) { return x > level ? level : x; });
}
}
