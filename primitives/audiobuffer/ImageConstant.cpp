// Scaled image-with-constant arithmetic, row by row through the vector forms.
#include "primitives/audiobuffer/AudioBuffer.h"
#include "primitives/audiobuffer/ConstantOps.h"
#include "primitives/core/Dispatch.h"
#include "primitives/core/ImageRows.h"

using namespace primitives;

namespace {

using U8 = std::uint8_t;
using I16 = std::int16_t;
using I32 = std::int32_t;

template <typename T> using RowOp = PrimitiveStatus (*)(const T *, T, T *, I32, I32);

template <typename T>
PrimitiveStatus constantRows(const T *src, I32 srcStep, T c, T *dst, I32 dstStep, I32 width,
                             I32 height, I32 s, RowOp<T> op) {
    const PrimitiveStatus status = CheckImageArgs(width, height, src, dst);
    if (status != kPrimOk)
        return status;
    ForEachRow(height, [&](I32 y) {
        op(ImageRow(src, srcStep, y), c, ImageRow(dst, dstStep, y), width, s);
    });
    return kPrimOk;
}

// The divisions also refuse non-positive steps and a zero constant before any row.
template <typename T>
PrimitiveStatus divideRows(const T *src, I32 srcStep, T c, T *dst, I32 dstStep, I32 width,
                           I32 height, I32 s) {
    PrimitiveStatus status = CheckImageArgs(width, height, src, dst);
    if (status == kPrimOk)
        status = CheckSteps(srcStep, dstStep);
    if (status != kPrimOk)
        return status;
    if (c == 0)
        return kPrimDivByZeroErr;
    return constantRows<T>(src, srcStep, c, dst, dstStep, width, height, s, DivideConstantScaled);
}

} // namespace

extern "C" {

SV_VECTOR_DISPATCH PrimitiveStatus ippiAddC_8u_C1IRSfs(U8 c, U8 *srcDst, I32 step, I32 width,
                                                       I32 height, I32 s) {
    return constantRows<U8>(srcDst, step, c, srcDst, step, width, height, s, AddConstantScaled);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiAddC_8u_C1RSfs(const U8 *src, I32 srcStep, U8 c, U8 *dst,
                                                      I32 dstStep, I32 width, I32 height, I32 s) {
    return constantRows<U8>(src, srcStep, c, dst, dstStep, width, height, s, AddConstantScaled);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiAddC_16s_C1IRSfs(I16 c, I16 *srcDst, I32 step, I32 width,
                                                        I32 height, I32 s) {
    return constantRows<I16>(srcDst, step, c, srcDst, step, width, height, s, AddConstantScaled);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiAddC_16s_C1RSfs(const I16 *src, I32 srcStep, I16 c, I16 *dst,
                                                       I32 dstStep, I32 width, I32 height, I32 s) {
    return constantRows<I16>(src, srcStep, c, dst, dstStep, width, height, s, AddConstantScaled);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiSubC_8u_C1IRSfs(U8 c, U8 *srcDst, I32 step, I32 width,
                                                       I32 height, I32 s) {
    return constantRows<U8>(srcDst, step, c, srcDst, step, width, height, s,
                            SubtractConstantScaled);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiSubC_8u_C1RSfs(const U8 *src, I32 srcStep, U8 c, U8 *dst,
                                                      I32 dstStep, I32 width, I32 height, I32 s) {
    return constantRows<U8>(src, srcStep, c, dst, dstStep, width, height, s,
                            SubtractConstantScaled);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiSubC_16s_C1IRSfs(I16 c, I16 *srcDst, I32 step, I32 width,
                                                        I32 height, I32 s) {
    return constantRows<I16>(srcDst, step, c, srcDst, step, width, height, s,
                             SubtractConstantScaled);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiSubC_16s_C1RSfs(const I16 *src, I32 srcStep, I16 c, I16 *dst,
                                                       I32 dstStep, I32 width, I32 height, I32 s) {
    return constantRows<I16>(src, srcStep, c, dst, dstStep, width, height, s,
                             SubtractConstantScaled);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiMulC_8u_C1IRSfs(U8 c, U8 *srcDst, I32 step, I32 width,
                                                       I32 height, I32 s) {
    return constantRows<U8>(srcDst, step, c, srcDst, step, width, height, s,
                            MultiplyConstantScaled);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiMulC_8u_C1RSfs(const U8 *src, I32 srcStep, U8 c, U8 *dst,
                                                      I32 dstStep, I32 width, I32 height, I32 s) {
    return constantRows<U8>(src, srcStep, c, dst, dstStep, width, height, s,
                            MultiplyConstantScaled);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiMulC_16s_C1IRSfs(I16 c, I16 *srcDst, I32 step, I32 width,
                                                        I32 height, I32 s) {
    return constantRows<I16>(srcDst, step, c, srcDst, step, width, height, s,
                             MultiplyConstantScaled);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiMulC_16s_C1RSfs(const I16 *src, I32 srcStep, I16 c, I16 *dst,
                                                       I32 dstStep, I32 width, I32 height, I32 s) {
    return constantRows<I16>(src, srcStep, c, dst, dstStep, width, height, s,
                             MultiplyConstantScaled);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiDivC_8u_C1IRSfs(U8 c, U8 *srcDst, I32 step, I32 width,
                                                       I32 height, I32 s) {
    return divideRows<U8>(srcDst, step, c, srcDst, step, width, height, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiDivC_8u_C1RSfs(const U8 *src, I32 srcStep, U8 c, U8 *dst,
                                                      I32 dstStep, I32 width, I32 height, I32 s) {
    return divideRows<U8>(src, srcStep, c, dst, dstStep, width, height, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiDivC_16s_C1IRSfs(I16 c, I16 *srcDst, I32 step, I32 width,
                                                        I32 height, I32 s) {
    return divideRows<I16>(srcDst, step, c, srcDst, step, width, height, s);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiDivC_16s_C1RSfs(const I16 *src, I32 srcStep, I16 c, I16 *dst,
                                                       I32 dstStep, I32 width, I32 height, I32 s) {
    return divideRows<I16>(src, srcStep, c, dst, dstStep, width, height, s);
}
}
