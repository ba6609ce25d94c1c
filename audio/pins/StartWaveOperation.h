#pragma once

// The start operation that carries a wave format, and the default format.

#include "audio/format/WaveFormat.h"
#include "audio/signal/SignalOperations.h"

namespace audio {

/// Announces an audio stream with its wave format; the output opens its device with it,
/// paused when Paused.
class TOWStartWaveOperation : public TOWStartSampleRateOperation {
public:
    /// Carries the 40 bytes at AWaveFormat (nil: the default format) at their sample rate.
    explicit TOWStartWaveOperation(const TALWaveFormatExtensible *AWaveFormat,
                                   bool APaused = false);
    /// At ABufferRate, made from a plain wave format header (nil: the default format): the
    /// valid bits are the container bits, the mask has the lowest nChannels (mod 32) bits set.
    TOWStartWaveOperation(float ABufferRate, const tWAVEFORMATEX *AWaveFormat, bool APaused);

    TALWaveFormatExtensible WaveFormat;
    bool Paused;
};

/// The format both constructors take for nil: 2 channels of 16 bits at 11024 samples per
/// second, front left and right.
TALWaveFormatExtensible DefaultStartWaveFormat();

} // namespace audio
