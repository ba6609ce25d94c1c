#pragma once

// Phase arithmetic of the waveform routines.

#include <cstdint>

namespace primitives {

/// 2 pi and pi as the waveform routines compare their float arguments against them.
inline constexpr double kWaveTwoPi = 6.283185307179586;
inline constexpr double kWavePi = 3.141592653589793;

/// True when the float lies in [low, high); false for NaN.
inline bool InHalfOpenRange(float value, double low, double high) {
    return value >= low && value < high;
}

/// The phase after n samples at the relative frequency, reduced to [0, 2 pi) and stored as a
/// float; a result outside the range (also one that rounds up to 2 pi as a float) becomes 0.
float AdvancedPhase(float phase, float relativeFrequency, std::int32_t n);

/// The value truncated toward zero and clamped to the 16-bit range; the value must not be NaN.
template <typename Real> std::int16_t TruncateToInt16(Real value) {
    if (value >= Real(32767))
        return 32767;
    if (value <= Real(-32768))
        return -32768;
    return static_cast<std::int16_t>(static_cast<std::int32_t>(value));
}

} // namespace primitives
