#include "audio/format/AudioFormat.h"

#include "platform/rtl/ClassBuilder.h"

namespace audio {

PLATFORM_DESCRIBE(TALAudioFormatBasic,
                  .Property("Channels", &TALAudioFormatBasic::GetChannels,
                            &TALAudioFormatBasic::SetChannels)
                      .Default(2u)
                      .Property("Bits", &TALAudioFormatBasic::GetBits,
                                &TALAudioFormatBasic::SetBits)
                      .Default(16u)
                      .Property("SampleRate", &TALAudioFormatBasic::GetSampleRate,
                                &TALAudioFormatBasic::SetSampleRate)
                      .Default(11025u)
                      .Property("ChannelMask", &TALAudioFormatBasic::GetSpeakers,
                                &TALAudioFormatBasic::SetSpeakers)
                      .TypeName("TALSpeakers")
                      .Default(TALSpeakerSet{spFrontLeft, spFrontRight}))
PLATFORM_DESCRIBE(TALAudioFormat, .Property("BufferSize", &TALAudioFormat::GetBufferSize,
                                            &TALAudioFormat::SetBufferSize)
                                      .Default(1024u))

namespace {

constexpr std::uint16_t kFewestChannels = 1, kMostChannels = 32;
constexpr std::uint16_t kFewestBits = 1, kMostBits = 32;

} // namespace

TALAudioFormatBasic::TALAudioFormatBasic(platform::TPersistent *AOwnerProperty,
                                         const framework::ILPLock &ALock,
                                         platform::TNotifyEvent AOnChange)
    : TLPPersistentNotify(AOwnerProperty, ALock, AOnChange) {
    SetChannels(2);
    SetBits(16);
    SetSampleRate(11025);
    SetChannelMask(TALSpeakers(1) << spFrontLeft | TALSpeakers(1) << spFrontRight);
}

void TALAudioFormatBasic::SetChannels(std::uint32_t AValue) {
    FLock->SetterMinMax(FChannels, std::uint16_t(AValue), kFewestChannels, kMostChannels,
                        framework::TLPPropUpdateFunc(this, &TALAudioFormatBasic::UpdateWaveFormat));
}

void TALAudioFormatBasic::SetBits(std::uint32_t AValue) {
    FLock->SetterMinMax(FBits, std::uint16_t(AValue), kFewestBits, kMostBits,
                        framework::TLPPropUpdateFunc(this, &TALAudioFormatBasic::UpdateWaveFormat));
}

void TALAudioFormatBasic::SetSampleRate(std::uint32_t AValue) {
    FLock->Setter(FSampleRate, AValue,
                  framework::TLPPropUpdateFunc(this, &TALAudioFormatBasic::UpdateWaveFormat));
}

void TALAudioFormatBasic::SetChannelMask(TALSpeakers AValue) {
    FLock->Setter(FChannelMask, AValue,
                  framework::TLPPropUpdateFunc(this, &TALAudioFormatBasic::UpdateWaveFormat));
}

PALWaveFormatExtensible TALAudioFormatBasic::GetWaveFormat() {
    framework::LockSection hold = FLock->ReadLock();
    return &FWaveFormat;
}

void TALAudioFormatBasic::UpdateWaveFormat() {
    FWaveFormat = MakeWaveFormat(FSampleRate, FBits, FChannels, FChannelMask);
}

TALAudioFormat::TALAudioFormat(platform::TPersistent *AOwnerProperty,
                               const framework::ILPLock &ALock, platform::TNotifyEvent AOnChange)
    : TALAudioFormatBasic(AOwnerProperty, ALock, AOnChange) {}

void TALAudioFormat::SetBufferSize(std::uint32_t AValue) {
    FLock->SetterMin(FBufferSize, AValue, 1u);
}

} // namespace audio
