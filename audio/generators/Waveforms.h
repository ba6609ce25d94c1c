#pragma once

// The five waveforms of the signal generator, one block at a time, each carrying its phase to
// the next block. Samples come from the waveform primitives through their slots.

#include <cstdint>
#include <optional>

namespace audio {

/// The generator's value of pi (a little below the exact one; as a float it lies inside the
/// primitives' asymmetry range).
inline constexpr double kGeneratorPi = 3.141592621;

/// A double as a float; values beyond the float range become infinite (a plain conversion
/// would be undefined there).
float ToSingle(double value);

/// `phase` + pi as a float, less 2 pi when the sum is above 2 pi: the square wave's second phase.
float HalfPeriodAway(double phase);

/// Samples per period at a relative frequency (cycles per sample), rounded half to even; 0 when
/// there is no period that fits (a frequency of 0 or a rate of 0 included).
int32_t SamplesPerCycle(double relativeFrequency);

/// Time between two blocks in units of 100 ns: 9999999 / (rate / block size), rounded half to
/// even; none when the rate or the block size gives no positive interval.
std::optional<int64_t> BlockInterval(double sampleRate, int32_t blockSize);

/// n samples of a cosine of level `amplitude`; silence when the primitive refuses.
void FillTone(int16_t *values, int32_t n, int32_t amplitude, double relativeFrequency,
              float &phase);

/// n samples of a triangle with the given asymmetry; silence when the primitive refuses.
void FillTriangle(int16_t *values, int32_t n, int32_t amplitude, double relativeFrequency,
                  double asymmetry, float &phase);

/// n samples of a square wave: two opposite full-scale ramps half a period apart, added and
/// clipped to +-amplitude. `scratch` holds n samples. Silence when the ramps are refused.
void FillSquare(int16_t *values, int16_t *scratch, int32_t n, int32_t amplitude,
                double relativeFrequency, float &phase, float &phase1);

/// The sawtooth's carried state: its period in samples and the accumulated period error.
struct SawtoothState {
    int32_t samplesPerCycle = 0;
    double rampError = 0;
};

/// `count` samples of a ramp from -magnitude reaching +magnitude at the last sample of every
/// period of samplesPerCycle + 1 samples (a negative magnitude falls). Silence with no period.
void FillSawtooth(int16_t *values, int32_t count, float &phase, double relativeFrequency,
                  double magnitude, SawtoothState &state);

} // namespace audio
