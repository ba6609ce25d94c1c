// Full-range rescales between sample widths.
#include "primitives/audiobuffer/AudioBuffer.h"
#include "primitives/core/Checks.h"
#include "primitives/core/Dispatch.h"
#include "primitives/core/ImageRows.h"

#include <cmath>

using namespace primitives;

namespace {

using U8 = std::uint8_t;
using I32 = std::int32_t;
using I64 = std::int64_t;

template <typename In, typename Out, typename Map>
SV_LOOP_INLINE PrimitiveStatus scaleRows(const In *src, I32 srcStep, Out *dst, I32 dstStep,
                                         I32 width, I32 height, Map map) {
    const PrimitiveStatus status = CheckImageArgs(width, height, src, dst);
    if (status != kPrimOk)
        return status;
    ForEachRow(height, [&](I32 y) SV_LAMBDA_INLINE {
        const In *in = ImageRow(src, srcStep, y);
        Out *out = ImageRow(dst, dstStep, y);
        for (I32 x = 0; x < width; ++x)
            out[x] = static_cast<Out>(map(in[x]));
    });
    return kPrimOk;
}

// t truncated, one lower when t is exactly an odd integer: rounding to nearest, ties to even,
// of t - 0.5 with the offsets chosen for each source type.
U8 truncateTieToEven(double t) {
    const double whole = std::trunc(t);
    const bool oddExact = whole == t && std::fmod(whole, 2.0) != 0.0;
    return static_cast<U8>(oddExact ? whole - 1.0 : whole);
}

constexpr double kScale16 = 0.0038910505827516317; // the float nearest 255 / 65535
constexpr double kScale32 = 5.937181414556033e-08; // 255 / 4294967295

// Fast forms: drop the top bits with an arithmetic shift; the ends of the range map exactly.
U8 fastFrom16(I64 v) {
    return static_cast<U8>(((v - (v >> 8)) >> 8) + 128);
}
U8 fastFrom32(I64 x) {
    return static_cast<U8>(((x - (x >> 8)) >> 24) + 128);
}

} // namespace

extern "C" {

SV_VECTOR_DISPATCH PrimitiveStatus ippiScale_8u16u_C1R(const U8 *src, I32 srcStep,
                                                       std::uint16_t *dst, I32 dstStep, I32 width,
                                                       I32 height) {
    return scaleRows(src, srcStep, dst, dstStep, width, height, [](I64 x) { return x * 257; });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiScale_8u16s_C1R(const U8 *src, I32 srcStep,
                                                       std::int16_t *dst, I32 dstStep, I32 width,
                                                       I32 height) {
    return scaleRows(src, srcStep, dst, dstStep, width, height,
                     [](I64 x) { return x * 257 - 32768; });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiScale_8u32s_C1R(const U8 *src, I32 srcStep, I32 *dst,
                                                       I32 dstStep, I32 width, I32 height) {
    return scaleRows(src, srcStep, dst, dstStep, width, height,
                     [](I64 x) { return x * 16843009 - 2147483648LL; });
}

SV_VECTOR_DISPATCH PrimitiveStatus ippiScale_16u8u_C1R(const std::uint16_t *src, I32 srcStep,
                                                       U8 *dst, I32 dstStep, I32 width, I32 height,
                                                       I32 hint) {
    if (hint == kPrimScaleAccurate)
        return scaleRows(src, srcStep, dst, dstStep, width, height,
                         [](I64 x) { return truncateTieToEven(x * kScale16 + 0.5); });
    return scaleRows(src, srcStep, dst, dstStep, width, height,
                     [](I64 x) { return fastFrom16(x - 32768); });
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiScale_16s8u_C1R(const std::int16_t *src, I32 srcStep,
                                                       U8 *dst, I32 dstStep, I32 width, I32 height,
                                                       I32 hint) {
    if (hint == kPrimScaleAccurate)
        return scaleRows(src, srcStep, dst, dstStep, width, height,
                         [](I64 x) { return truncateTieToEven(x * kScale16 + 128.001953125); });
    return scaleRows(src, srcStep, dst, dstStep, width, height, fastFrom16);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiScale_32s8u_C1R(const I32 *src, I32 srcStep, U8 *dst,
                                                       I32 dstStep, I32 width, I32 height,
                                                       I32 hint) {
    if (hint == kPrimScaleAccurate)
        return scaleRows(src, srcStep, dst, dstStep, width, height,
                         [](I64 x) { return truncateTieToEven(x * kScale32 + 128.0000000296859); });
    return scaleRows(src, srcStep, dst, dstStep, width, height, fastFrom32);
}
}
