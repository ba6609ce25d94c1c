#pragma once

// How the channels of two audio buffers meet by speaker position.

#include "audio/format/WaveFormat.h"

#include <cstdint>
#include <vector>

namespace audio {

/// How the channels of two buffers meet by speaker position.
struct ChannelPairs {
    /// (from channel, to channel) for each position in both masks.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    /// Channels of the receiving buffer whose position the other buffer lacks.
    std::vector<std::uint32_t> unmatched;
};

/// Walks the speaker positions 0 to 17 counting each buffer's channel index (its mask bits
/// below the position), until there are as many pairs as either buffer has channels. Indices
/// beyond a buffer's channel count (a mask with more bits than channels) are left out.
ChannelPairs PairChannels(TALSpeakers fromMask, std::uint32_t fromChannels, TALSpeakers toMask,
                          std::uint32_t toChannels);

} // namespace audio
