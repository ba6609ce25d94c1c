#include "audio/pins/AudioPins.h"

#include "audio/signal/SignalOperations.h"

#include <mutex>

namespace audio {

TALOWAudioSourcePin::TALOWAudioSourcePin(platform::TComponent *AOwner,
                                         framework::IOWLockRef AOwnerLock,
                                         framework::IOWLockRef AInputOwnerLock,
                                         TSLOperationEvent AOperationEvent)
    : TSLOWSourcePin(AOwner, std::move(AOwnerLock), std::move(AInputOwnerLock), AOperationEvent,
                     -1) {
    AddPinStreamType(kALAudioStreamID,
                     framework::TOWSubmit(this, &TALOWAudioSourcePin::NotificationBuffer));
}

void TALOWAudioSourcePin::AddLink(framework::TOWBasicPin *OtherPin,
                                  framework::TOWBasicPin *NotifyAfterPin) {
    TSLOWSourcePin::AddLink(OtherPin, NotifyAfterPin);
    framework::OperationRef resume;
    {
        std::lock_guard guard(FLPDataSection);
        resume = FResumeOperation;
    }
    if (resume)
        SendToSinkOnly(OtherPin, resume);
}

void TALOWAudioSourcePin::RememberOperation(const framework::OperationRef &Operation) {
    TSLOWSourcePin::RememberOperation(Operation);
    if (framework::OperationAs<TOWSLResumeOperation>(Operation))
        FResumeOperation = Operation;
    else if (framework::OperationAs<framework::TOWStopOperation>(Operation))
        FResumeOperation = nullptr;
}

TALOWAudioSinkPin::TALOWAudioSinkPin(platform::TComponent *AOwner, framework::IOWLockRef AOwnerLock,
                                     TSLOperationEvent AOperationEvent)
    : TSLOWSinkPin(AOwner, std::move(AOwnerLock), AOperationEvent) {
    AddPinStreamType(kALAudioStreamID,
                     framework::TOWSubmit(this, &TALOWAudioSinkPin::NotificationUniversal));
}

} // namespace audio
