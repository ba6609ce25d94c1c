#pragma once

// Converters from audio streams to integer, real and binary streams.

#include "audio/pins/AudioPins.h"
#include "audio/signal/SignalConverters.h"

namespace audio {

/// Channel 0 of a received audio buffer as an integer buffer; raises the interface-cast error
/// for another buffer.
Ref<ISLData> FirstChannelAsIntegers(const Ref<ISLData> &Buffer);
/// Channel 0 of a received audio buffer as a real buffer; raises the interface-cast error for
/// another buffer.
Ref<ISLData> FirstChannelAsReals(const Ref<ISLData> &Buffer);

/// "AL Audio buffer" to "SL integer buffer".
class TOWAudioToIntFormatConverter
    : public TSLOWBufferFormatConverter<TALOWAudioSinkPin, TSLOWIntegerSourcePin,
                                        &FirstChannelAsIntegers> {};
/// "AL Audio buffer" to "SL real buffer".
class TOWAudioToRealFormatConverter
    : public TSLOWBufferFormatConverter<TALOWAudioSinkPin, TSLOWRealSourcePin,
                                        &FirstChannelAsReals> {};
/// "AL Audio buffer" to "SL binary buffer": the audio buffer's whole used block, its wave
/// format header first, shared.
class TOWAudioToBinaryFormatConverter
    : public TSLOWBufferFormatConverter<TALOWAudioSinkPin, TSLOWBinarySourcePin, &BytesOf> {};

} // namespace audio
