#include "audio/generators/SignalGen.h"

#include "platform/rtl/ClassBuilder.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace audio {

using framework::LockSection;

PLATFORM_DESCRIBE(TALSignalGen,
                  .Property("Amplitude", &TALSignalGen::Amplitude, &TALSignalGen::SetAmplitude)
                      .Property("Asymmetry", &TALSignalGen::Asymmetry, &TALSignalGen::SetAsymmetry)
                      .Property("Frequency", &TALSignalGen::Frequency, &TALSignalGen::SetFrequency)
                      .Property("FrequencyPin", &TALSignalGen::FrequencyPin)
                      .Property("Phase", &TALSignalGen::Phase, &TALSignalGen::SetPhase)
                      .Property("SignalType", &TALSignalGen::SignalType,
                                &TALSignalGen::SetSignalType)
                      .Default(atTone))

TALSignalGen::TALSignalGen(platform::TComponent *AOwner) : TALCommonGen(AOwner) {
    FFrequencyPin = platform::Create<framework::TOWFloatIntStatePin>(
        this, framework::TOWFloatIntStatePin::ChangeEvent(this, &TALSignalGen::FrequencyPinChanged),
        nullptr, FLock);
}

TALSignalGen::~TALSignalGen() {
    platform::Free(FFrequencyPin);
}

double TALSignalGen::Frequency() const {
    return FLock->Getter(FFrequency);
}

void TALSignalGen::SetFrequency(double AValue) {
    const double value = AValue >= 0 ? AValue : 0.0;
    LockSection hold = FLock->WriteLock();
    if (FLock->Setter(FFrequency, value))
        FFrequencyPin->SetValue(ToSingle(value));
}

void TALSignalGen::FrequencyPinChanged(framework::TOWPin *, float AValue) {
    SetFrequency(AValue);
}

int32_t TALSignalGen::Amplitude() const {
    return FLock->Getter(FAmplitude);
}

void TALSignalGen::SetAmplitude(int32_t AValue) {
    FLock->SetterMinMax(FAmplitude, AValue, 0, 32767);
}

double TALSignalGen::Asymmetry() const {
    return FLock->Getter(FAsymmetry);
}

void TALSignalGen::SetAsymmetry(double AValue) {
    FLock->SetterMinMax(FAsymmetry, AValue, -kGeneratorPi, kGeneratorPi);
}

float TALSignalGen::Phase() const {
    return FLock->Getter(FPhase);
}

void TALSignalGen::SetPhase(float AValue) {
    LockSection hold = FLock->WriteLock();
    if (!FLock->Setter(FPhase, AValue))
        return;
    FIntPhase = AValue;
    FIntPhase1 = HalfPeriodAway(AValue);
}

TALSignalType TALSignalGen::SignalType() const {
    return FLock->Getter(FSignalType);
}

void TALSignalGen::SetSignalType(TALSignalType AValue) {
    LockSection hold = FLock->WriteLock();
    if (FLock->Setter(FSignalType, AValue))
        FIntPhase1 = HalfPeriodAway(FIntPhase);
}

void TALSignalGen::DoStart() {
    LockSection hold = FLock->WriteLock();
    if (!hold)
        return;
    FSawtooth.rampError = 0;
    FIntPhase = FPhase;
    FIntPhase1 = HalfPeriodAway(FPhase);
    TALCommonGen::DoStart();
}

double TALSignalGen::RelativeFrequency() const {
    return FIntRate > 0 ? FFrequency / FIntRate : std::numeric_limits<double>::infinity();
}

void TALSignalGen::UpdateSampleRate(double ARate) {
    LockSection hold = FLock->WriteLock();
    if (FLock->SetterMin(FIntRate, ARate, 0.0))
        FSawtooth.samplesPerCycle = SamplesPerCycle(RelativeFrequency());
}

void TALSignalGen::FillBuffer(Ref<TALAudioBuffer> &ABuffer, bool &, bool &) {
    const double r = RelativeFrequency();
    FSawtooth.samplesPerCycle = SamplesPerCycle(r);
    const uint32_t n = ABuffer->GetSize();
    if (FIntVarBuffer->GetSize() != 2 * uint64_t{n})
        FIntVarBuffer = NewWorkBuffer(n);
    auto *values = reinterpret_cast<int16_t *>(FIntVarBuffer->Write());
    const auto count = static_cast<int32_t>(n);
    switch (FSignalType) {
    case atTone:
        FillTone(values, count, FAmplitude, r, FIntPhase);
        break;
    case atTriangle:
        FillTriangle(values, count, FAmplitude, r, FAsymmetry, FIntPhase);
        break;
    case atSquare: {
        Ref<TSLBlockBuffer> scratch = NewWorkBuffer(n);
        FillSquare(values, reinterpret_cast<int16_t *>(scratch->Write()), count, FAmplitude, r,
                   FIntPhase, FIntPhase1);
        break;
    }
    case atSawToothUp:
        FillSawtooth(values, count, FIntPhase, r, std::abs(FAmplitude), FSawtooth);
        break;
    case atSawToothDown:
        FillSawtooth(values, count, FIntPhase, r, -std::abs(FAmplitude), FSawtooth);
        break;
    }
    CopyToChannels(*FIntVarBuffer, *ABuffer);
}

} // namespace audio
