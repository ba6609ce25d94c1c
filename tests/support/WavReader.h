#pragma once

// Reading back a 16-bit PCM WAV file that a tone was captured to.

#include <cstdint>
#include <string>
#include <vector>

namespace measure {

/// A WAV file read back: its format and its interleaved 16-bit frames.
struct WavContent {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    std::vector<int16_t> samples;
};

/// Reads a 16-bit PCM WAV file; false when it cannot be read, is not one, or its sizes disagree
/// with its length (a file cut short or never finished).
bool ReadWav(const std::string &path, WavContent &content);

} // namespace measure
