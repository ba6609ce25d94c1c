#include "primitives/random/Random.h"
#include "primitives/random/CombinedGenerator.h"

#include "primitives/convert/Rounding.h"
#include "primitives/core/Checks.h"
#include "primitives/core/ScalarMath.h"

using namespace primitives;

namespace {

constexpr double kTwoToMinus32 = 2.3283064365387e-10;
constexpr double kTwoToMinus31 = 4.656612873077e-10;
constexpr double kHalfPi = 1.5707963267948966;

// Fills dst[i] = value(generator step) and hands the last lag value back as the seed.
template <typename T, typename Value>
PrimitiveStatus Uniform(T *dst, std::int32_t len, std::uint32_t *seed, Value value) {
    const PrimitiveStatus status = CheckVectorArgs(len, dst, seed);
    if (status == kPrimOk) {
        CombinedGenerator generator(*seed);
        for (std::int32_t i = 0; i < len; ++i) {
            dst[i] = value(generator.Next());
        }
        *seed = generator.LastLag();
    }
    return status;
}

// One accepted pair of the polar method: w, a inside the unit circle and r = sqrt(-2 ln B / B).
struct PolarPair {
    double w, a, r;
};

PolarPair DrawPolarPair(CombinedGenerator &generator) {
    for (;;) {
        const double w = kTwoToMinus31 * generator.Next();
        const double a = kTwoToMinus31 * generator.Next();
        const double b = w * w + a * a;
        if (b < 1.0 && b != 0.0) {
            return {w, a, PrimSqrt(-2.0 * PrimLog(b) / b)};
        }
    }
}

} // namespace

PrimitiveStatus ippsRandUniform_Direct_64f(double *dst, std::int32_t len, double low, double high,
                                           std::uint32_t *seed) {
    const double middle = (low + high) * 0.5;
    const double step = (high - low) * kTwoToMinus32;
    return Uniform(dst, len, seed, [=](std::int32_t u) { return middle + step * u; });
}

// The value lies in [low, high), so truncation never leaves the Int16 range.
PrimitiveStatus ippsRandUniform_Direct_16s(std::int16_t *dst, std::int32_t len, std::int16_t low,
                                           std::int16_t high, std::uint32_t *seed) {
    const double middle = (low + high) * 0.5;
    const double step = (high - low) * kTwoToMinus32;
    return Uniform(dst, len, seed, [=](std::int32_t u) {
        return static_cast<std::int16_t>(static_cast<std::int32_t>(middle + step * u));
    });
}

PrimitiveStatus ippsRandGauss_Direct_16s(std::int16_t *dst, std::int32_t len, std::int16_t mean,
                                         std::int16_t stdDev, std::uint32_t *seed) {
    const PrimitiveStatus status = CheckVectorArgs(len, dst, seed);
    if (status != kPrimOk) {
        return status;
    }
    auto sample = [mean, stdDev](double r, double v) {
        return RoundSaturate<std::int16_t, double>(mean + stdDev * r * v, -32768.0, 32767.0, false);
    };
    CombinedGenerator generator(*seed);
    PolarPair pair = DrawPolarPair(generator);
    std::int32_t i = 0;
    for (; len - i >= 2; i += 2) {
        dst[i] = sample(pair.r, pair.a);
        dst[i + 1] = sample(pair.r, pair.w);
        pair = DrawPolarPair(generator);
    }
    if (i < len) {
        dst[i] = sample(pair.r, pair.a);
    }
    *seed = generator.LastLag();
    return kPrimOk;
}

PrimitiveStatus ippsVectorJaehne_64f(double *dst, std::int32_t len, double magnitude) {
    const PrimitiveStatus status = CheckVectorArgs(len, dst);
    if (status != kPrimOk) {
        return status;
    }
    if (magnitude < 0.0) {
        return kPrimMagnitudeNegative;
    }
    if (len == 1) {
        dst[0] = 0.0;
        return kPrimOk;
    }
    for (std::int32_t n = 0; n < len; ++n) {
        const double square = static_cast<double>(n) * n;
        dst[n] = magnitude * PrimSin(square * kHalfPi / len);
    }
    return kPrimOk;
}
