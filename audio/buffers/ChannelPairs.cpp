#include "audio/buffers/ChannelPairs.h"

namespace audio {

ChannelPairs PairChannels(TALSpeakers fromMask, std::uint32_t fromChannels, TALSpeakers toMask,
                          std::uint32_t toChannels) {
    ChannelPairs result;
    std::uint32_t from = 0, to = 0;
    for (int p = 0; p < kSpeakerCount; ++p) {
        const bool inFrom = fromMask >> p & 1, inTo = toMask >> p & 1;
        if (inFrom && inTo && from < fromChannels && to < toChannels)
            result.pairs.emplace_back(from, to);
        else if (inTo && !inFrom && to < toChannels)
            result.unmatched.push_back(to);
        from += inFrom;
        to += inTo;
        if (result.pairs.size() >= fromChannels && result.pairs.size() >= toChannels)
            break;
    }
    return result;
}

} // namespace audio
