#include "primitives/waveform/Waveform.h"

#include "primitives/core/ScalarMath.h"
#include "primitives/waveform/Phase.h"

using namespace primitives;

namespace {

PrimitiveStatus checkTone(std::int16_t *dst, std::int32_t n, std::int16_t magnitude, float f,
                          const float *phase) {
    if (!phase)
        return kPrimNullPtr;
    if (magnitude <= 0)
        return kPrimToneMagnErr;
    if (!InHalfOpenRange(f, 0.0, 0.5))
        return kPrimToneFreqErr;
    if (!InHalfOpenRange(*phase, 0.0, kWaveTwoPi))
        return kPrimTonePhaseErr;
    if (!dst)
        return kPrimNullPtr;
    return n < 1 ? kPrimSizeErr : kPrimOk;
}

} // namespace

// Two interleaved recurrences with step 2w, each value from the ones two and four places back.
extern "C" PrimitiveStatus ippsTone_Direct_16s(std::int16_t *dst, std::int32_t n,
                                               std::int16_t magnitude, float relativeFrequency,
                                               float *phase, std::int32_t /*hint*/) {
    const PrimitiveStatus status = checkTone(dst, n, magnitude, relativeFrequency, phase);
    if (status != kPrimOk)
        return status;
    const double start = *phase;
    *phase = AdvancedPhase(*phase, relativeFrequency, n);

    const double w = kWaveTwoPi * relativeFrequency;
    const double t = 2.0 * PrimCos(w);
    const double step = t * t - 2.0;
    double y[4];
    y[0] = magnitude * PrimCos(start);
    y[1] = magnitude * PrimCos(start + w);
    y[2] = t * y[1] - y[0];
    y[3] = t * y[2] - y[1];
    for (std::int32_t k = 0; k < n; ++k) {
        const int slot = k & 3;
        if (k >= 4)
            y[slot] = step * y[(k - 2) & 3] - y[slot];
        dst[k] = TruncateToInt16(y[slot]);
    }
    return kPrimOk;
}
