#pragma once

// The common generator as an audio source: sample format, audio output pin, a mono 16-bit work
// buffer and one multichannel block per clock tick.

#include "audio/buffers/AudioBuffer.h"
#include "audio/buffers/BlockBuffer.h"
#include "audio/format/AudioFormat.h"
#include "audio/generators/BasicCommonGen.h"
#include "audio/pins/AudioPins.h"
#include "audio/pins/StartWaveOperation.h"

namespace audio {

/// A generator of audio blocks: each tick it fills a new audio buffer of the configured format
/// (what goes in, a descendant decides) and sends it down the output pin.
class TALCommonGen : public TSLBasicCommonGen {
    PLATFORM_CLASS(TSLBasicCommonGen)
public:
    explicit TALCommonGen(platform::TComponent *AOwner);
    ~TALCommonGen() override;

    /// The audio output.
    TALOWAudioSourcePin *OutputPin() const { return FOutputPin; }
    /// The sample format of the blocks.
    TALAudioFormat *AudioFormat() const { return FAudioFormat; }
    /// Copies AValue's settings into the owned format.
    void SetAudioFormat(TALAudioFormat *AValue);

protected:
    framework::TOWSourcePin *GetOutputPin() override;
    int32_t GetBufferSize() override;
    double GetSampleRate() override;
    void StartOutput() override;
    void SetupClock() override;
    void GenerateBlock() override;

    /// Every operation arriving at the output pin from down the chain.
    virtual framework::TOWNotifyResult OutputPinOperation(framework::TOWBasicPin *Sender,
                                                          const platform::TGUID *DataTypeID,
                                                          const framework::OperationRef &Operation,
                                                          framework::TOWNotifyState State);
    /// Told the samples per block before a stream starts.
    virtual void UpdateBufferSize(int32_t) {}
    /// Told the sample rate before a stream starts and when down the chain changes it.
    virtual void UpdateSampleRate(double) {}
    /// Fills ABuffer; clearing ASend drops the block, setting AStop stops after it.
    virtual void FillBuffer(Ref<TALAudioBuffer> &ABuffer, bool &ASend, bool &AStop) = 0;

    /// The format's change event: the work buffer follows the block size.
    void AudioFormatChanged(platform::TObject *Sender);
    /// Writes the mono 16-bit samples of AWork into every channel of ABuffer.
    void CopyToChannels(TSLBlockBuffer &AWork, TALAudioBuffer &ABuffer);
    /// A work buffer for ASamples 16-bit samples.
    static Ref<TSLBlockBuffer> NewWorkBuffer(uint64_t ASamples);

    TALOWAudioSourcePin *FOutputPin = nullptr;
    Ref<TSLBlockBuffer> FIntVarBuffer;
    TALAudioFormat *FAudioFormat = nullptr;
};

} // namespace audio
