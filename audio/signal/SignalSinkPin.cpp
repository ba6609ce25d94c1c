#include "audio/signal/SignalSinkPin.h"

#include "framework/operations/StandardOperations.h"

namespace audio {

using framework::OperationRef;
using framework::TOWNotifyResult;
using framework::TOWNotifyState;

TSLOWSinkPin::TSLOWSinkPin(platform::TComponent *AOwner, framework::IOWLockRef AOwnerLock,
                           TSLOperationEvent AOperationEvent, platform::TNotifyEvent AOnConnect,
                           platform::TNotifyEvent AOnDisconnect)
    : TOWSinkPin(AOwner, std::move(AOwnerLock)), FOperationEvent(AOperationEvent),
      FOnConnect(AOnConnect), FOnDisconnect(AOnDisconnect) {
    FIgnoreUpstream = true;
    AddPinStreamType(kSLUniversalStreamID,
                     framework::TOWSubmit(this, &TSLOWSinkPin::NotificationUniversal));
}

TOWNotifyResult TSLOWSinkPin::DispatchData(const platform::TGUID *DataTypeID,
                                           const OperationRef &Operation, TOWNotifyState State) {
    return FOperationEvent ? FOperationEvent(this, DataTypeID, Operation, State) : 0;
}

TOWNotifyResult TSLOWSinkPin::MasterPump(platform::TObject *Sender) {
    return Notify(platform::MakeRef<framework::TOWMasterPumpOperation>(Sender));
}

void TSLOWSinkPin::BeforeDisconnect() {
    TOWSinkPin::BeforeDisconnect();
    if (FOnDisconnect)
        FOnDisconnect(this);
}

void TSLOWSinkPin::AddLink(framework::TOWBasicPin *OtherPin,
                           framework::TOWBasicPin *NotifyAfterPin) {
    TOWSinkPin::AddLink(OtherPin, NotifyAfterPin);
    if (FOnConnect)
        FOnConnect(this);
}

TOWNotifyResult TSLOWSinkPin::NotificationUniversal(framework::IOWStream *Handler,
                                                    const platform::TGUID *DataTypeID,
                                                    const OperationRef &Operation,
                                                    TOWNotifyState State) {
    if (State & framework::nsNewLink)
        return 0;
    auto *signal = framework::StreamAs<IOWSLGenericStream>(Handler);
    return signal ? signal->DispatchData(DataTypeID, Operation, State) : 0;
}

} // namespace audio
