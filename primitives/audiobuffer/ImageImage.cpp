// Scaled arithmetic of two one-channel images; the result replaces the second image.
#include "primitives/audiobuffer/AudioBuffer.h"
#include "primitives/core/Dispatch.h"
#include "primitives/core/ImageRows.h"
#include "primitives/integer/ScaledLoops.h"

using namespace primitives;

namespace {

using U8 = std::uint8_t;
using I16 = std::int16_t;
using I32 = std::int32_t;
using I64 = std::int64_t;

template <typename T, typename Exact>
SV_LOOP_INLINE PrimitiveStatus imageRows(const T *src, I32 srcStep, T *srcDst, I32 srcDstStep,
                                         I32 width, I32 height, I32 s, Exact exact) {
    const PrimitiveStatus status = CheckImageArgs(width, height, src, srcDst);
    if (status != kPrimOk)
        return status;
    ForEachRow(height, [&](I32 y) SV_LAMBDA_INLINE {
        T *row = ImageRow(srcDst, srcDstStep, y);
        ScaledZip(ImageRow(src, srcStep, y), static_cast<const T *>(row), row, width, s, exact);
    });
    return kPrimOk;
}

// A zero divisor gives 0 for a zero dividend, else the limit by the dividend's sign, and 6.
template <typename T>
SV_LOOP_INLINE PrimitiveStatus divideImages(const T *src, I32 srcStep, T *srcDst, I32 srcDstStep,
                                            I32 width, I32 height, I32 s) {
    PrimitiveStatus status = CheckImageArgs(width, height, src, srcDst);
    if (status == kPrimOk)
        status = CheckSteps(srcStep, srcDstStep);
    if (status != kPrimOk)
        return status;
    constexpr I64 lo = kLowest<T>, hi = kHighest<T>;
    bool zeroDivisor = false;
    ForEachRow(height, [&](I32 y) SV_LAMBDA_INLINE {
        const T *divisors = ImageRow(src, srcStep, y);
        T *row = ImageRow(srcDst, srcDstStep, y);
        for (I32 x = 0; x < width; ++x)
            row[x] =
                static_cast<T>(ScaledQuotientOrLimit<lo, hi>(row[x], divisors[x], s, zeroDivisor));
    });
    return zeroDivisor ? kPrimDivByZero : kPrimOk;
}

constexpr auto kDifference = [](I64 first, I64 second) { return second - first; };

} // namespace

extern "C" {

SV_VECTOR_DISPATCH PrimitiveStatus ippiAdd_8u_C1IRSfs(const U8 *src, I32 srcStep, U8 *srcDst,
                                                      I32 srcDstStep, I32 width, I32 height,
                                                      I32 s) {
    return imageRows(src, srcStep, srcDst, srcDstStep, width, height, s, kExactSum);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiAdd_16s_C1IRSfs(const I16 *src, I32 srcStep, I16 *srcDst,
                                                       I32 srcDstStep, I32 width, I32 height,
                                                       I32 s) {
    return imageRows(src, srcStep, srcDst, srcDstStep, width, height, s, kExactSum);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiSub_8u_C1IRSfs(const U8 *src, I32 srcStep, U8 *srcDst,
                                                      I32 srcDstStep, I32 width, I32 height,
                                                      I32 s) {
    return imageRows(src, srcStep, srcDst, srcDstStep, width, height, s, kDifference);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiSub_16s_C1IRSfs(const I16 *src, I32 srcStep, I16 *srcDst,
                                                       I32 srcDstStep, I32 width, I32 height,
                                                       I32 s) {
    return imageRows(src, srcStep, srcDst, srcDstStep, width, height, s, kDifference);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiMul_8u_C1IRSfs(const U8 *src, I32 srcStep, U8 *srcDst,
                                                      I32 srcDstStep, I32 width, I32 height,
                                                      I32 s) {
    return imageRows(src, srcStep, srcDst, srcDstStep, width, height, s, kExactProduct);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiMul_16s_C1IRSfs(const I16 *src, I32 srcStep, I16 *srcDst,
                                                       I32 srcDstStep, I32 width, I32 height,
                                                       I32 s) {
    return imageRows(src, srcStep, srcDst, srcDstStep, width, height, s, kExactProduct);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiDiv_8u_C1IRSfs(const U8 *src, I32 srcStep, U8 *srcDst,
                                                      I32 srcDstStep, I32 width, I32 height,
                                                      I32 s) {
    return divideImages(src, srcStep, srcDst, srcDstStep, width, height, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiDiv_16s_C1IRSfs(const I16 *src, I32 srcStep, I16 *srcDst,
                                                       I32 srcDstStep, I32 width, I32 height,
                                                       I32 s) {
    return divideImages(src, srcStep, srcDst, srcDstStep, width, height, s);
}
}
