#include "audio/output/BasicAudioOut.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Reader.h"

#include <algorithm>
#include <cstring>

namespace audio {

PLATFORM_DESCRIBE(TALBasicAudioOut, .Property("ClockOutputPin", &TALBasicAudioOut::ClockOutputPin)
                                        .Property("EnablePin", &TALBasicAudioOut::EnablePin)
                                        .Property("Enabled", &TALBasicAudioOut::Enabled,
                                                  &TALBasicAudioOut::SetEnabled)
                                        .Default(true)
                                        .Property("InputPin", &TALBasicAudioOut::InputPin)
                                        .Property("MasterPumping", &TALBasicAudioOut::MasterPumping,
                                                  &TALBasicAudioOut::SetMasterPumping))

TALBasicAudioOut::TALBasicAudioOut(platform::TComponent *AOwner) : framework::TLPComponent(AOwner) {
    FMasterPumping = new framework::TLPMasterPumping(this, FLock);
    FInputPin = platform::Create<TALOWAudioSinkPin>(
        this, FLock, TSLOperationEvent(this, &TALBasicAudioOut::InputPinOperation));
    FEnablePin = platform::Create<framework::TOWBoolStatePin>(
        this, framework::TOWBoolStatePin::ChangeEvent(this, &TALBasicAudioOut::EnablePinChanged),
        nullptr, FLock);
    FClockOutputPin = platform::Create<framework::TOWClockSourcePin>(
        this,
        framework::TOWClockPinNotificationEvent(this, &TALBasicAudioOut::ClockOutputNotification),
        FLock);
}

TALBasicAudioOut::~TALBasicAudioOut() {
    {
        framework::LockSection stop = FLock->StopLock();
        platform::FreeAndNil(FClockOutputPin);
        platform::FreeAndNil(FInputPin);
        platform::FreeAndNil(FEnablePin);
        delete FMasterPumping;
        FMasterPumping = nullptr;
    }
    ClearWaveFormat();
}

void TALBasicAudioOut::DefineProperties(platform::TFiler &Filer) {
    framework::TLPComponent::DefineProperties(Filer);
    Filer.DefineProperty(
        "PumpPriority",
        [this](platform::TReader &r) { FMasterPumping->FPriority = r.ReadInteger(); }, nullptr,
        false);
    Filer.DefineProperty(
        "EnableMasterPumping",
        [this](platform::TReader &r) { FMasterPumping->FEnabled = r.ReadBoolean(); }, nullptr,
        false);
}

bool TALBasicAudioOut::Enabled() const {
    return FLock->Getter(FEnabled);
}

void TALBasicAudioOut::SetEnabled(bool AValue) {
    FLock->Setter(FEnabled, AValue,
                  framework::TLPPropUpdateFunc(this, &TALBasicAudioOut::EnabledChanged));
}

void TALBasicAudioOut::SetMasterPumping(framework::TLPMasterPumping *AValue) {
    FMasterPumping->Assign(AValue);
}

void TALBasicAudioOut::StoreWaveFormat(const TALWaveFormatExtensible *AWaveFormat) {
    framework::LockSection hold = FLock->WriteLock();
    if (!hold || AWaveFormat == FWaveFormat)
        return;
    ClearWaveFormat();
    if (!AWaveFormat)
        return;
    // The copy is as long as the record says, but never shorter than the extensible record.
    const size_t size = std::max<size_t>(AWaveFormat->Format.cbSize + 18u, 40u);
    auto *copy = static_cast<uint8_t *>(::operator new(size));
    std::fill_n(copy, size, uint8_t(0));
    std::memcpy(copy, AWaveFormat, sizeof(TALWaveFormatExtensible));
    FWaveFormat = reinterpret_cast<TALWaveFormatExtensible *>(copy);
}

void TALBasicAudioOut::ClearWaveFormat() {
    framework::LockSection hold = FLock->WriteLock();
    ::operator delete(FWaveFormat);
    FWaveFormat = nullptr;
}

void TALBasicAudioOut::EnablePinChanged(framework::TOWPin *, bool AValue) {
    SetEnabled(AValue);
}

framework::TOWNotifyResult
TALBasicAudioOut::ClockOutputNotification(framework::TOWBasicPin *, const platform::TGUID *,
                                          const framework::OperationRef &,
                                          framework::TOWNotifyState) {
    return 0;
}

} // namespace audio
