#include "audio/pins/AudioConverters.h"

#include "audio/buffers/AudioBuffer.h"
#include "audio/buffers/IntegerBuffer.h"
#include "audio/buffers/RealBuffer.h"

namespace audio {

Ref<ISLData> FirstChannelAsIntegers(const Ref<ISLData> &Buffer) {
    Ref<TSLIntegerBuffer> channel;
    TALAudioBuffer::CreateUniversal(Buffer)->ChannelToInteger(0, channel);
    return channel;
}

Ref<ISLData> FirstChannelAsReals(const Ref<ISLData> &Buffer) {
    Ref<TSLRealBuffer> channel;
    TALAudioBuffer::CreateUniversal(Buffer)->ChannelToReal(0, channel);
    return channel;
}

} // namespace audio
