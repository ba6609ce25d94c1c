#pragma once

// The audio source and sink pins.

#include "audio/pins/AudioStream.h"
#include "audio/signal/SignalSinkPin.h"
#include "audio/signal/SignalSourcePin.h"

namespace audio {

/// The output pin of an audio generator: any number of sinks; a sink linked while the stream
/// runs gets its start and, after a pause, the last resume.
class TALOWAudioSourcePin : public TSLOWSourcePin, public virtual IOWALAudioStream {
public:
    TALOWAudioSourcePin(platform::TComponent *AOwner, framework::IOWLockRef AOwnerLock = nullptr,
                        framework::IOWLockRef AInputOwnerLock = nullptr,
                        TSLOperationEvent AOperationEvent = nullptr);

    /// As the buffer source pin, then sends the held resume to the new sink alone.
    void AddLink(framework::TOWBasicPin *OtherPin, framework::TOWBasicPin *NotifyAfterPin) override;

protected:
    /// Also holds the last resume until the next stop.
    void RememberOperation(const framework::OperationRef &Operation) override;

    framework::OperationRef FResumeOperation;
};

/// The input pin of an audio output.
class TALOWAudioSinkPin : public TSLOWSinkPin, public virtual IOWALAudioStream {
public:
    TALOWAudioSinkPin(platform::TComponent *AOwner, framework::IOWLockRef AOwnerLock = nullptr,
                      TSLOperationEvent AOperationEvent = nullptr);
};

} // namespace audio
