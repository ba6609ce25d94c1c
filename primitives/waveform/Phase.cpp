#include "primitives/waveform/Phase.h"

#include "primitives/core/ScalarMath.h"

namespace primitives {

float AdvancedPhase(float phase, float relativeFrequency, std::int32_t n) {
    const double advanced = phase + kWaveTwoPi * relativeFrequency * n;
    const double reduced = advanced - kWaveTwoPi * PrimFloor(advanced / kWaveTwoPi);
    if (!(reduced >= 0.0 && reduced < kWaveTwoPi))
        return 0.0f;
    const float stored = static_cast<float>(reduced);
    // Phases just below 2 pi round up to the float above it, which the next call would refuse.
    return stored < kWaveTwoPi ? stored : 0.0f;
}

} // namespace primitives
