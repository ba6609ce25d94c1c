#include "audio/generators/Waveforms.h"

#include "binders/Slots.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace audio {
namespace {

constexpr double kTwoPi = 2 * kGeneratorPi;
constexpr double kLargestPeriod = 2147483647.0;

void Silence(int16_t *values, int32_t n) {
    std::fill_n(values, std::max(n, 0), int16_t{0});
}

void Ramp(int16_t *values, int32_t n, double offset, float slope) {
    if (n > 0)
        slots::ramp::ippsVectorRamp_16s(values, n, ToSingle(offset), slope);
}

} // namespace

// Out-of-range values handed to a primitive this way are refused by it.
float ToSingle(double value) {
    if (value > FLT_MAX)
        return HUGE_VALF;
    if (value < -FLT_MAX)
        return -HUGE_VALF;
    return static_cast<float>(value);
}

float HalfPeriodAway(double phase) {
    double shifted = phase + kGeneratorPi;
    if (shifted > kTwoPi)
        shifted -= kTwoPi;
    return ToSingle(shifted);
}

int32_t SamplesPerCycle(double relativeFrequency) {
    if (!(relativeFrequency > 0))
        return 0;
    const double period = std::nearbyint(1.0 / relativeFrequency);
    return period <= kLargestPeriod ? static_cast<int32_t>(period) : 0;
}

std::optional<int64_t> BlockInterval(double sampleRate, int32_t blockSize) {
    if (!(sampleRate > 0) || blockSize <= 0)
        return std::nullopt;
    const long double interval =
        std::nearbyint(9999999.0L / (static_cast<long double>(sampleRate) / blockSize));
    if (!(interval >= 1) || interval > 1e18L)
        return std::nullopt;
    return static_cast<int64_t>(interval);
}

void FillTone(int16_t *values, int32_t n, int32_t amplitude, double relativeFrequency,
              float &phase) {
    if (slots::waveAndFilter::ippsTone_Direct_16s(values, n, static_cast<int16_t>(amplitude),
                                                  ToSingle(relativeFrequency), &phase,
                                                  0) != kPrimOk)
        Silence(values, n);
}

void FillTriangle(int16_t *values, int32_t n, int32_t amplitude, double relativeFrequency,
                  double asymmetry, float &phase) {
    if (slots::waveAndFilter::ippsTriangle_Direct_16s(values, n, static_cast<int16_t>(amplitude),
                                                      ToSingle(relativeFrequency),
                                                      ToSingle(asymmetry), &phase) != kPrimOk)
        Silence(values, n);
}

void FillSquare(int16_t *values, int16_t *scratch, int32_t n, int32_t amplitude,
                double relativeFrequency, float &phase, float &phase1) {
    const float r = ToSingle(relativeFrequency);
    const float pi = static_cast<float>(kGeneratorPi);
    const PrimitiveStatus falling =
        slots::waveAndFilter::ippsTriangle_Direct_16s(values, n, 32767, r, pi, &phase);
    const PrimitiveStatus rising =
        slots::waveAndFilter::ippsTriangle_Direct_16s(scratch, n, 32767, r, -pi, &phase1);
    // Refused ramps would leave nothing defined to add.
    if (falling != kPrimOk || rising != kPrimOk) {
        Silence(values, n);
        return;
    }
    slots::waveAndFilter::ippsAdd_16s_I(scratch, values, n);
    const auto level = static_cast<int16_t>(amplitude);
    slots::waveAndFilter::ippsThreshold_LTValGTVal_16s_I(
        values, n, static_cast<int16_t>(-level), static_cast<int16_t>(-level), level, level);
}

void FillSawtooth(int16_t *values, int32_t count, float &phase, double relativeFrequency,
                  double magnitude, SawtoothState &state) {
    const int32_t period = state.samplesPerCycle;
    if (period < 1 || count <= 0) {
        Silence(values, count);
        return;
    }
    const double top = std::floor(magnitude);
    // The start of a resumed run is placed with the exact slope; only the ramps take a float.
    const double slope = 2 * magnitude / period;
    const float rampSlope = ToSingle(slope);
    // Where in its period the carried phase stands; a phase outside one period is held to it.
    const double position = std::nearbyint(0.5 * phase / kGeneratorPi / relativeFrequency);
    const int32_t pos =
        position >= 0 ? static_cast<int32_t>(std::min(position, double(period))) : 0;
    int64_t first = int64_t{period} - pos;
    const bool cut = first + 1 > count;
    if (cut)
        first = count - 1;
    state.rampError += period - 1.0 / relativeFrequency;

    int64_t written = 0;
    if (pos > 0 || cut) {
        int64_t k = 0;
        // The length correction stays inside the block; a cut run takes none (it would leave
        // the block's end unwritten), and only what was applied leaves the error.
        if (std::fabs(state.rampError) >= 1.0 && !cut)
            k = std::clamp(static_cast<int64_t>(std::trunc(state.rampError)), -first,
                           int64_t{count} - 1 - first);
        state.rampError -= static_cast<double>(k);
        first += k;
        Ramp(values, static_cast<int32_t>(first + 1), (pos - k) * slope - magnitude, rampSlope);
        if (!cut)
            values[first] = static_cast<int16_t>(top);
        written = first + 1;
    }
    const int64_t periods = (count - written) / (int64_t{period} + 1);
    for (int64_t i = 0; i < periods; ++i) {
        Ramp(values + written, period + 1, -magnitude, rampSlope);
        written += period + 1;
        values[written - 1] = static_cast<int16_t>(top);
    }
    int64_t tail = 0;
    if (!cut) {
        tail = count - written;
        Ramp(values + written, static_cast<int32_t>(tail), -magnitude, rampSlope);
    } else {
        tail = pos + count;
    }
    phase = ToSingle(kTwoPi * static_cast<double>(tail) / period);
}

} // namespace audio
