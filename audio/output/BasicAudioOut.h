#pragma once

// The base of the audio outputs: input pin, clock pin, pump claim, enabled state.

#include "audio/format/WaveFormat.h"
#include "audio/pins/AudioPins.h"
#include "audio/signal/SignalOperationEvent.h"
#include "framework/components/LPComponent.h"
#include "framework/components/LPPersistent.h"
#include "framework/stdtypes/ClockPins.h"
#include "framework/stdtypes/StatePins.h"

namespace audio {

/// Base of the audio sinks: an audio input, an enable input, a clock output (one tick per
/// block played), the Enabled switch, the hardware pump settings and the last start format.
class TALBasicAudioOut : public framework::TLPComponent {
    PLATFORM_CLASS(framework::TLPComponent)
public:
    explicit TALBasicAudioOut(platform::TComponent *AOwner);
    ~TALBasicAudioOut() override;
    /// Reads the settings of older versions: "PumpPriority" and "EnableMasterPumping".
    void DefineProperties(platform::TFiler &Filer) override;

    TALOWAudioSinkPin *InputPin() const { return FInputPin; }
    framework::TOWBoolStatePin *EnablePin() const { return FEnablePin; }
    framework::TOWClockSourcePin *ClockOutputPin() const { return FClockOutputPin; }
    /// While False, arriving blocks are not played and start formats are only remembered.
    bool Enabled() const;
    void SetEnabled(bool AValue);
    /// Whether (and with which priority) the output offers to pace the chain itself.
    framework::TLPMasterPumping *MasterPumping() const { return FMasterPumping; }
    void SetMasterPumping(framework::TLPMasterPumping *AValue);

protected:
    /// Told under the write lock when Enabled changed (base: nothing).
    virtual void EnabledChanged() {}
    /// Every operation that reaches the input pin.
    virtual framework::TOWNotifyResult InputPinOperation(framework::TOWBasicPin *Sender,
                                                         const platform::TGUID *DataTypeID,
                                                         const framework::OperationRef &Operation,
                                                         framework::TOWNotifyState State) = 0;
    /// Keeps a copy of the start format (null forgets it).
    void StoreWaveFormat(const TALWaveFormatExtensible *AWaveFormat);
    /// Forgets the start format.
    void ClearWaveFormat();

    TALOWAudioSinkPin *FInputPin;
    framework::TOWBoolStatePin *FEnablePin;
    framework::TOWClockSourcePin *FClockOutputPin;
    bool FEnabled = true;
    framework::TLPMasterPumping *FMasterPumping;
    /// The last start format, or null.
    TALWaveFormatExtensible *FWaveFormat = nullptr;

private:
    void EnablePinChanged(framework::TOWPin *Sender, bool AValue);
    framework::TOWNotifyResult ClockOutputNotification(framework::TOWBasicPin *Sender,
                                                       const platform::TGUID *DataTypeID,
                                                       const framework::OperationRef &Operation,
                                                       framework::TOWNotifyState State);
};

} // namespace audio
