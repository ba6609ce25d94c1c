#pragma once

// Measures of a run of 16-bit samples that tests of generated and played sound compare with
// what they expect: peak, RMS, crest factor, frequency, silence.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace measure {

/// Largest magnitude of the samples.
int Peak(const std::vector<int16_t> &samples);

/// Root mean square of the samples; 0 for none.
double Rms(const std::vector<int16_t> &samples);

/// Peak over root mean square; 0 for none or silence.
double CrestFactor(const std::vector<int16_t> &samples);

/// Zero samples in a row that make a gap (a device that ran dry), not a tone passing zero.
constexpr size_t kGapSamples = 3;

/// Frequency in Hz from the upward zero crossings (interpolated) of `samples` at `rate`,
/// measured across the stretches between gaps; 0 with fewer than two crossings in each.
double Frequency(const std::vector<int16_t> &samples, double rate);

/// Longest run of consecutive zero samples.
size_t LongestSilence(const std::vector<int16_t> &samples);

} // namespace measure
