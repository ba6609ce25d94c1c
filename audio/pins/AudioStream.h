#pragma once

// The audio stream interface.

#include "audio/signal/SignalStreams.h"

namespace audio {

/// Takes audio buffers (multichannel PCM with their wave format).
class IOWALAudioStream : public virtual IOWSLChannelStream {};

/// "AL Audio buffer": the identifier of IOWALAudioStream.
inline constexpr platform::TGUID kALAudioStreamID =
    platform::TGUID::Parse("{1D5BD085-492E-4979-8F76-9C97D5C3C5B6}");

} // namespace audio
