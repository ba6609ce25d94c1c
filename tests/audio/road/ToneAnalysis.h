#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audio::road {

/// A WAV file read back: its format and its interleaved 16-bit frames.
struct WavContent {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    std::vector<int16_t> samples;
};

/// Reads a 16-bit PCM WAV file; false when it cannot be read or is not one.
bool ReadWav(const std::string &path, WavContent &content);

/// Frequency in Hz from the upward zero crossings (interpolated) of `samples` at `rate`.
double MeasureFrequency(const std::vector<int16_t> &samples, double rate);

/// Largest magnitude of the samples.
int Peak(const std::vector<int16_t> &samples);

/// Peak over root mean square.
double CrestFactor(const std::vector<int16_t> &samples);

/// Longest run of consecutive zero samples.
size_t LongestSilence(const std::vector<int16_t> &samples);

} // namespace audio::road
