#pragma once

// The signal generator: a tone, triangle, square or sawtooth, block after block without a seam, at
// the level, frequency and phase its properties give.

#include "audio/generators/CommonGen.h"
#include "audio/generators/Waveforms.h"
#include "framework/stdtypes/StatePins.h"

namespace audio {

/// The waveforms of the signal generator.
PLATFORM_ENUM(TALSignalType, atTone, atTriangle, atSquare, atSawToothUp, atSawToothDown)

/// Produces one of five waveforms, carrying the phase from block to block. Property changes wait
/// for the block in progress and show from the next one.
class TALSignalGen : public TALCommonGen {
    PLATFORM_CLASS(TALCommonGen)
public:
    explicit TALSignalGen(platform::TComponent *AOwner);
    ~TALSignalGen() override;

    /// Frequency in Hz; anything not >= 0 becomes 0.
    double Frequency() const;
    void SetFrequency(double AValue);
    /// Level, 0..32767.
    int32_t Amplitude() const;
    void SetAmplitude(int32_t AValue);
    /// Skew of the triangle in radians, within the generator's +-pi.
    double Asymmetry() const;
    void SetAsymmetry(double AValue);
    /// Start phase in radians; also restarts the running phase.
    float Phase() const;
    void SetPhase(float AValue);
    /// The waveform; a change keeps the running phase.
    TALSignalType SignalType() const;
    void SetSignalType(TALSignalType AValue);
    /// Shares the frequency with linked state pins.
    framework::TOWFloatIntStatePin *FrequencyPin() const { return FFrequencyPin; }

protected:
    void DoStart() override;
    void UpdateSampleRate(double ARate) override;
    void FillBuffer(Ref<TALAudioBuffer> &ABuffer, bool &ASend, bool &AStop) override;

    /// Cycles per sample at the current rate; infinite (no waveform fits) without a rate.
    double RelativeFrequency() const;

    float FIntPhase = 0;
    float FIntPhase1 = 0;
    float FPhase = 0;
    int32_t FAmplitude = 20000;
    double FFrequency = 500.0;
    double FAsymmetry = 0;
    double FIntRate = 0;
    SawtoothState FSawtooth;
    TALSignalType FSignalType = atTone;
    framework::TOWFloatIntStatePin *FFrequencyPin = nullptr;

private:
    void FrequencyPinChanged(framework::TOWPin *Sender, float AValue);
};

} // namespace audio
