#include "primitives/sampledown/SampleDown.h"

#include "primitives/core/Checks.h"

namespace {

constexpr std::int32_t kShortestPeriod = 6;
constexpr std::int32_t kLongestBlock = 1024;
constexpr std::int32_t kMostRepeats = 16;

// About 1/sqrt(k) and 1/k for k samples of one residue, as the estimate has always rounded them.
constexpr float kRootWeights[kMostRepeats + 1] = {
    0,         1,         0.707107f, 0.57735f,  0.5f,      0.447214f,
    0.408248f, 0.377965f, 0.353553f, 0.333333f, 0.316228f, 0.301511f,
    0.288675f, 0.27735f,  0.267261f, 0.258199f, 0.25f};
constexpr float kMeanWeights[kMostRepeats + 1] = {
    0,         1,    0.5f,      0.333333f, 0.25f,      0.2f,      0.166666f, 0.142857f, 0.125f,
    0.111111f, 0.1f, 0.090909f, 0.083333f, 0.0769231f, 0.071429f, 0.066666f, 0.0625f};

PrimitiveStatus CheckPeriods(std::int32_t len, std::int32_t maxPeriod, std::int32_t minPeriod) {
    if (minPeriod < kShortestPeriod || minPeriod >= maxPeriod) {
        return kPrimPeriodRangeErr;
    }
    // 16 minPeriod >= len keeps every residue at 16 samples or fewer.
    if (maxPeriod >= len || len > kLongestBlock || 16 * minPeriod < len) {
        return kPrimBlockLengthErr;
    }
    return kPrimOk;
}

} // namespace

PrimitiveStatus ippsPeriodicityLSPE_32f(const float *src, std::int32_t len, float *value,
                                        std::int32_t *period, std::int32_t maxPeriod,
                                        std::int32_t minPeriod) {
    PrimitiveStatus status =
        src == nullptr || value == nullptr || period == nullptr ? kPrimNullPtr : kPrimOk;
    if (status == kPrimOk) {
        status = CheckPeriods(len, maxPeriod, minPeriod);
    }
    if (status != kPrimOk) {
        return status;
    }
    double energy = 0;
    for (std::int32_t i = 0; i < len; ++i) {
        energy += static_cast<double>(src[i]) * src[i];
    }
    double bestValue = 0.0;
    std::int32_t bestPeriod = 0;
    for (std::int32_t p = minPeriod; p <= maxPeriod; ++p) {
        double explained = 0; // S
        double noise = 0;     // T
        for (std::int32_t residue = 0; residue < p; ++residue) {
            double sum = 0, squares = 0;
            std::int32_t count = 0;
            for (std::int32_t i = residue; i < len; i += p, ++count) {
                sum += src[i];
                squares += static_cast<double>(src[i]) * src[i];
            }
            const double root = sum * kRootWeights[count];
            explained += root * root;
            noise += squares * kMeanWeights[count];
        }
        if (energy - noise > 0 && explained - noise > 0) {
            const double ratio = (explained - noise) / (energy - noise);
            if (ratio > bestValue) {
                bestValue = ratio;
                bestPeriod = p;
            }
        }
    }
    *value = static_cast<float>(bestValue);
    *period = bestPeriod;
    return kPrimOk;
}
