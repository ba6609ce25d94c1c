#pragma once

// The audio format components: rate, sample width, channels and speaker set, with change
// notification.

#include "audio/format/WaveFormat.h"
#include "framework/components/LPPersistent.h"
#include "platform/rtl/Set.h"
#include "platform/rtl/TypeInfo.h"

namespace audio {

PLATFORM_DESCRIBE_ENUM(TALSpeaker, spFrontLeft, spFrontRight, spFrontCenter, spSubwoofer,
                       spBackLeft, spBackRight, spFrontLeftOfCenter, spFrontRightOfCenter,
                       spBackCenter, spSideLeft, spSideRight, spTopCenter, spTopFrontLeft,
                       spTopFrontCenter, spTopFrontRight, spTopBackLeft, spTopBackCenter,
                       spTopBackRight)

/// Speaker positions as a published set (stored as its names).
using TALSpeakerSet = platform::TSet<TALSpeaker>;

/// The published sample format of a generator: channels, valid bits, rate and speaker mask,
/// kept as the wave format record the audio components exchange. It shares its owner's lock.
class TALAudioFormatBasic : public framework::TLPPersistentNotify {
    PLATFORM_CLASS(framework::TLPPersistentNotify)
public:
    /// 2 channels, 16 bits, 11025 samples per second, front left and right; each of these
    /// is set through its setter, so AOnChange already hears them.
    TALAudioFormatBasic(platform::TPersistent *AOwnerProperty, const framework::ILPLock &ALock,
                        platform::TNotifyEvent AOnChange = nullptr);

    std::uint32_t GetChannels() const { return FLock->Getter(FChannels); }
    /// Taken modulo 65536, then held to 1..32.
    void SetChannels(std::uint32_t AValue);
    std::uint32_t GetBits() const { return FLock->Getter(FBits); }
    /// Valid bits per sample: taken modulo 65536, then held to 1..32.
    void SetBits(std::uint32_t AValue);
    std::uint32_t GetSampleRate() const { return FLock->Getter(FSampleRate); }
    void SetSampleRate(std::uint32_t AValue);
    TALSpeakers GetChannelMask() const { return FLock->Getter(FChannelMask); }
    void SetChannelMask(TALSpeakers AValue);

    /// The record, read under the lock; the caller copies what it needs.
    PALWaveFormatExtensible GetWaveFormat();

protected:
    /// Re-derives the record from the four values (under the lock, after a change).
    void UpdateWaveFormat();

    TALWaveFormatExtensible FWaveFormat{};

private:
    TALSpeakerSet GetSpeakers() const { return TALSpeakerSet::FromBits(GetChannelMask()); }
    void SetSpeakers(TALSpeakerSet AValue) { SetChannelMask(TALSpeakers(AValue.Bits())); }

    std::uint16_t FChannels = 0;
    std::uint16_t FBits = 0;
    std::uint32_t FSampleRate = 0;
    TALSpeakers FChannelMask = 0;
};

/// The sample format with the block length of a generator.
class TALAudioFormat : public TALAudioFormatBasic {
    PLATFORM_CLASS(TALAudioFormatBasic)
public:
    /// As the basic format, with blocks of 1024 samples.
    TALAudioFormat(platform::TPersistent *AOwnerProperty, const framework::ILPLock &ALock,
                   platform::TNotifyEvent AOnChange = nullptr);

    /// Samples per channel in one block.
    std::uint32_t GetBufferSize() const { return FLock->Getter(FBufferSize); }
    /// At least 1.
    void SetBufferSize(std::uint32_t AValue);

private:
    std::uint32_t FBufferSize = 1024;
};

} // namespace audio
