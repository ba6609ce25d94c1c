// Region fills and copies of one-channel images.
#include "primitives/audiobuffer/AudioBuffer.h"
#include "primitives/core/Dispatch.h"
#include "primitives/core/ImageRows.h"
#include "primitives/memory/ElementCopy.h"

#include <algorithm>

using namespace primitives;

namespace {

using I32 = std::int32_t;

template <typename T> PrimitiveStatus fillRegion(T value, T *dst, I32 step, I32 width, I32 height) {
    PrimitiveStatus status = CheckImageArgs(width, height, dst);
    if (status == kPrimOk)
        status = CheckSteps(step);
    if (status != kPrimOk)
        return status;
    ForEachRow(height, [&](I32 y) { std::fill_n(ImageRow(dst, step, y), width, value); });
    return kPrimOk;
}

} // namespace

extern "C" {

SV_VECTOR_DISPATCH PrimitiveStatus ippiSet_8u_C1R(std::uint8_t value, std::uint8_t *dst, I32 step,
                                                  I32 width, I32 height) {
    return fillRegion(value, dst, step, width, height);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiSet_16s_C1R(std::int16_t value, std::int16_t *dst, I32 step,
                                                   I32 width, I32 height) {
    return fillRegion(value, dst, step, width, height);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiSet_32s_C1R(I32 value, I32 *dst, I32 step, I32 width,
                                                   I32 height) {
    return fillRegion(value, dst, step, width, height);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiCopy_8u_C1R(const std::uint8_t *src, I32 srcStep,
                                                   std::uint8_t *dst, I32 dstStep, I32 width,
                                                   I32 height) {
    return CopyImageRows(src, srcStep, dst, dstStep, width, height);
}
SV_VECTOR_DISPATCH PrimitiveStatus ippiCopy_16s_C1R(const std::int16_t *src, I32 srcStep,
                                                    std::int16_t *dst, I32 dstStep, I32 width,
                                                    I32 height) {
    return CopyImageRows(src, srcStep, dst, dstStep, width, height);
}
}
