#include "primitives/waveform/Waveform.h"

#include "primitives/waveform/Phase.h"

using namespace primitives;

namespace {

PrimitiveStatus checkTriangle(std::int16_t *dst, std::int32_t n, std::int16_t magnitude, float f,
                              float asymmetry, const float *phase) {
    if (!phase)
        return kPrimNullPtr;
    if (magnitude <= 0)
        return kPrimTriangleMagnErr;
    if (!InHalfOpenRange(f, 0.0, 0.5))
        return kPrimTriangleFreqErr;
    if (!InHalfOpenRange(asymmetry, -kWavePi, kWavePi))
        return kPrimTriangleAsymErr;
    if (!InHalfOpenRange(*phase, 0.0, kWaveTwoPi))
        return kPrimTrianglePhaseErr;
    if (!dst)
        return kPrimNullPtr;
    return n < 1 ? kPrimSizeErr : kPrimOk;
}

// The running value walks down by the falling step and up by the rising step, reflecting at
// the peaks; a part shorter than one sample turns the reflection into a sawtooth wrap.
struct TriangleWalk {
    long double magnitude;
    long double fallSpan, riseSpan; // A = pi + asymmetry, B = pi - asymmetry
    double fallStep, riseStep;      // rounded to double once
    long double fallWrap, riseWrap;
    long double y;
    double step;

    long double next() {
        const long double moved = y + step;
        const bool rising = step > 0.0;
        if (rising && moved > magnitude) {
            const long double reflected = magnitude - (riseSpan / fallSpan) * (moved - magnitude);
            if (reflected >= -magnitude) {
                step = fallStep;
                return reflected;
            }
            return moved - riseWrap;
        }
        if (!rising && moved < -magnitude) {
            const long double reflected = -magnitude + (fallSpan / riseSpan) * (-magnitude - moved);
            if (reflected <= magnitude) {
                step = riseStep;
                return reflected;
            }
            return moved + fallWrap;
        }
        return moved;
    }
};

TriangleWalk startWalk(std::int16_t magnitude, float f, float asymmetry, float phase) {
    constexpr long double kPi = kWavePi;
    TriangleWalk walk{};
    walk.magnitude = magnitude;
    walk.fallSpan = kPi + asymmetry;
    walk.riseSpan = kPi - asymmetry;
    walk.fallStep = static_cast<double>(-4.0L * kPi * magnitude * f / walk.fallSpan);
    walk.riseStep = static_cast<double>(4.0L * kPi * magnitude * f / walk.riseSpan);
    walk.fallWrap = 4.0L * kPi * magnitude / walk.fallSpan;
    walk.riseWrap = 4.0L * kPi * magnitude / walk.riseSpan;
    if (phase < walk.fallSpan) {
        walk.y = magnitude * (1.0L - 2.0L * phase / walk.fallSpan);
        walk.step = walk.fallStep;
    } else {
        walk.y = magnitude * (2.0L * (phase - walk.fallSpan) / walk.riseSpan - 1.0L);
        walk.step = walk.riseStep;
    }
    return walk;
}

} // namespace

extern "C" PrimitiveStatus ippsTriangle_Direct_16s(std::int16_t *dst, std::int32_t n,
                                                   std::int16_t magnitude, float relativeFrequency,
                                                   float asymmetry, float *phase) {
    const PrimitiveStatus status =
        checkTriangle(dst, n, magnitude, relativeFrequency, asymmetry, phase);
    if (status != kPrimOk)
        return status;
    TriangleWalk walk = startWalk(magnitude, relativeFrequency, asymmetry, *phase);
    *phase = AdvancedPhase(*phase, relativeFrequency, n);
    for (std::int32_t k = 0; k < n; ++k) {
        dst[k] = TruncateToInt16(walk.y);
        walk.y = walk.next();
    }
    return kPrimOk;
}
