#include "primitives/convert/Convert.h"
#include "primitives/convert/Rounding.h"

#include "primitives/core/ElementWise.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

using namespace primitives;

namespace {

template <typename Out> auto Cast() {
    return [](auto x) { return static_cast<Out>(x); };
}

constexpr double kFloatMax = FLT_MAX;
constexpr double kInt32Min = -2147483648.0;
constexpr double kInt32Max = 2147483647.0;
// Up to here 2^-scale is a normal double, so multiplying by it is exact: a result that
// overflows saturates and one that underflows rounds to 0 either way.
constexpr std::int32_t kFactorReach = 1000;
// Beyond this every finite double saturates or vanishes.
constexpr std::int32_t kScaleReach = 2200;

// x * 2^-scale to Int32, the scale applied exactly; ldexp keeps a zero zero where a factor of
// 0 or infinity would not.
template <typename Real>
PrimitiveStatus ToInt32(const Real *src, std::int32_t *dst, std::int32_t len,
                        std::int32_t roundMode, std::int32_t scale, double upper) {
    const bool nearest = roundMode == kRoundNearest;
    auto round = [=](double v) {
        return RoundSaturate<std::int32_t, double>(v, kInt32Min, upper, nearest);
    };
    if (scale >= -kFactorReach && scale <= kFactorReach) {
        const double factor = std::ldexp(1.0, -scale);
        return MapChecked(src, dst, len, [=](Real x) { return round(x * factor); });
    }
    const int exponent = -std::clamp(scale, -kScaleReach, kScaleReach);
    return MapChecked(src, dst, len,
                      [=](Real x) { return round(std::ldexp(static_cast<double>(x), exponent)); });
}

} // namespace

PrimitiveStatus ippsConvert_16s64f_Sfs(const std::int16_t *src, double *dst, std::int32_t len,
                                       std::int32_t scale) {
    const int exponent = -std::clamp(scale, -1008, 1022);
    return MapChecked(src, dst, len, [exponent](std::int16_t x) {
        return std::ldexp(static_cast<double>(x), exponent);
    });
}

PrimitiveStatus ippsConvert_32s64f(const std::int32_t *src, double *dst, std::int32_t len) {
    return MapChecked(src, dst, len, Cast<double>());
}

PrimitiveStatus ippsConvert_32s32f(const std::int32_t *src, float *dst, std::int32_t len) {
    return MapChecked(src, dst, len, Cast<float>());
}

PrimitiveStatus ippsConvert_32f64f(const float *src, double *dst, std::int32_t len) {
    return MapChecked(src, dst, len, Cast<double>());
}

PrimitiveStatus ippsConvert_8s16s(const std::int8_t *src, std::int16_t *dst, std::int32_t len) {
    return MapChecked(src, dst, len, Cast<std::int16_t>());
}

// Clamping keeps a NaN (the comparisons fail) and leaves no value the narrowing cannot hold.
PrimitiveStatus ippsConvert_64f32f(const double *src, float *dst, std::int32_t len) {
    return MapChecked(src, dst, len, [](double x) {
        return static_cast<float>(std::min(std::max(x, -kFloatMax), kFloatMax));
    });
}

PrimitiveStatus ippsConvert_64f32s_Sfs(const double *src, std::int32_t *dst, std::int32_t len,
                                       std::int32_t roundMode, std::int32_t scale) {
    return ToInt32(src, dst, len, roundMode, scale, kInt32Max);
}

// Every float at or above 2^31 saturates; below it the floats convert exactly.
PrimitiveStatus ippsConvert_32f32s_Sfs(const float *src, std::int32_t *dst, std::int32_t len,
                                       std::int32_t roundMode, std::int32_t scale) {
    return ToInt32(src, dst, len, roundMode, scale, scale == 0 ? 2147483648.0 : kInt32Max);
}
