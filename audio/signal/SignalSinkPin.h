#pragma once

// The signal sink pin.

#include "audio/signal/SignalOperationEvent.h"
#include "audio/signal/SignalStreams.h"
#include "framework/pins/stream/SinkPin.h"

namespace audio {

/// The input pin that takes whole buffers from any signal source: every operation that
/// arrives goes to the owner's operation event.
class TSLOWSinkPin : public framework::TOWSinkPin, public virtual IOWSLGenericStream {
public:
    /// A buffer sink pin of AOwner; AOnConnect and AOnDisconnect report link changes.
    TSLOWSinkPin(platform::TComponent *AOwner, framework::IOWLockRef AOwnerLock,
                 TSLOperationEvent AOperationEvent, platform::TNotifyEvent AOnConnect = nullptr,
                 platform::TNotifyEvent AOnDisconnect = nullptr);

    /// An operation from the linked source: handed to the operation event.
    framework::TOWNotifyResult DispatchData(const platform::TGUID *DataTypeID,
                                            const framework::OperationRef &Operation,
                                            framework::TOWNotifyState State) override;
    /// Asks upstream for one block on behalf of Sender, the master pump.
    framework::TOWNotifyResult MasterPump(platform::TObject *Sender);
    /// Notify without its result.
    void BCBNotify(const framework::OperationRef &Operation) { Notify(Operation); }
    /// Raises OnDisconnect before the pin unlinks.
    void BeforeDisconnect() override;

protected:
    /// Raises OnConnect once the link stands.
    void AddLink(framework::TOWBasicPin *OtherPin, framework::TOWBasicPin *NotifyAfterPin) override;
    /// Send function upstream: the operation unchanged to the source's signal interface;
    /// new-link announcements are not passed on.
    virtual framework::TOWNotifyResult
    NotificationUniversal(framework::IOWStream *Handler, const platform::TGUID *DataTypeID,
                          const framework::OperationRef &Operation,
                          framework::TOWNotifyState State);

    TSLOperationEvent FOperationEvent;
    platform::TNotifyEvent FOnConnect;
    platform::TNotifyEvent FOnDisconnect;
};

} // namespace audio
