#include "primitives/convert/Convert.h"
#include "primitives/convert/Rounding.h"

#include "primitives/core/ElementWise.h"
#include "primitives/core/ImageRows.h"

#include <limits>

using namespace primitives;

namespace {

// Checks (-8, -6, -14), then converts row by row.
template <typename In, typename Out, typename Op>
PrimitiveStatus ConvertImage(const In *src, std::int32_t srcStep, Out *dst, std::int32_t dstStep,
                             std::int32_t width, std::int32_t height, Op op) {
    PrimitiveStatus status = CheckImageArgs(width, height, src, dst);
    if (status == kPrimOk) {
        status = CheckSteps(srcStep, dstStep);
    }
    if (status == kPrimOk) {
        for (std::int32_t y = 0; y < height; ++y) {
            MapElements(ImageRow(src, srcStep, y), ImageRow(dst, dstStep, y), width, op);
        }
    }
    return status;
}

template <typename In>
PrimitiveStatus ToFloat(const In *src, std::int32_t srcStep, float *dst, std::int32_t dstStep,
                        std::int32_t width, std::int32_t height) {
    return ConvertImage(src, srcStep, dst, dstStep, width, height,
                        [](In x) { return static_cast<float>(x); });
}

// The type's own range bounds the value; NaN gives the minimum.
template <typename Out>
PrimitiveStatus FromFloat(const float *src, std::int32_t srcStep, Out *dst, std::int32_t dstStep,
                          std::int32_t width, std::int32_t height, std::int32_t roundMode) {
    constexpr float kLower = std::numeric_limits<Out>::min();
    constexpr float kUpper = std::numeric_limits<Out>::max();
    const bool nearest = roundMode == kRoundNearest;
    return ConvertImage(src, srcStep, dst, dstStep, width, height, [=](float x) {
        return RoundSaturate<Out, float>(x, kLower, kUpper, nearest);
    });
}

} // namespace

PrimitiveStatus ippiConvert_8u32f_C1R(const std::uint8_t *src, std::int32_t srcStep, float *dst,
                                      std::int32_t dstStep, std::int32_t width,
                                      std::int32_t height) {
    return ToFloat(src, srcStep, dst, dstStep, width, height);
}

PrimitiveStatus ippiConvert_8s32f_C1R(const std::int8_t *src, std::int32_t srcStep, float *dst,
                                      std::int32_t dstStep, std::int32_t width,
                                      std::int32_t height) {
    return ToFloat(src, srcStep, dst, dstStep, width, height);
}

PrimitiveStatus ippiConvert_16s32f_C1R(const std::int16_t *src, std::int32_t srcStep, float *dst,
                                       std::int32_t dstStep, std::int32_t width,
                                       std::int32_t height) {
    return ToFloat(src, srcStep, dst, dstStep, width, height);
}

PrimitiveStatus ippiConvert_32f8u_C1R(const float *src, std::int32_t srcStep, std::uint8_t *dst,
                                      std::int32_t dstStep, std::int32_t width, std::int32_t height,
                                      std::int32_t roundMode) {
    return FromFloat(src, srcStep, dst, dstStep, width, height, roundMode);
}

PrimitiveStatus ippiConvert_32f8s_C1R(const float *src, std::int32_t srcStep, std::int8_t *dst,
                                      std::int32_t dstStep, std::int32_t width, std::int32_t height,
                                      std::int32_t roundMode) {
    return FromFloat(src, srcStep, dst, dstStep, width, height, roundMode);
}

PrimitiveStatus ippiConvert_32f16s_C1R(const float *src, std::int32_t srcStep, std::int16_t *dst,
                                       std::int32_t dstStep, std::int32_t width,
                                       std::int32_t height, std::int32_t roundMode) {
    return FromFloat(src, srcStep, dst, dstStep, width, height, roundMode);
}
