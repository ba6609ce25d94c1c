#include "framework/stdtypes/ValueSourcePins.h"

#include "framework/operations/StandardOperations.h"

#include <cmath>

namespace framework {
TOWFloatSourcePin::TOWFloatSourcePin(platform::TComponent *AOwner,
                                     TOWFloatPinNotificationEvent APinNotificationEvent,
                                     IOWLockRef AOwnerLock, IOWLockRef AInputOwnerLock)
    : TOWClockSourcePin(AOwner, nullptr, std::move(AOwnerLock), std::move(AInputOwnerLock)),
      FPinNotificationEvent(APinNotificationEvent) {
    AddPinStreamType(kFloatStreamID, TOWSubmit(this, &TOWFloatSourcePin::NotificationFloat));
}

void TOWFloatSourcePin::SetValue(float AValue) {
    if (SameValue(AValue, FValue))
        return;
    FValue = AValue;
    Notify(platform::MakeRef<TOWSuppliedSingleOperation>(FValue));
}

TOWNotifyResult TOWFloatSourcePin::NotificationFloat(IOWStream *Handler,
                                                     const platform::TGUID *DataTypeID,
                                                     const OperationRef &Operation,
                                                     TOWNotifyState State) {
    auto *peer = StreamAs<IOWFloatStream>(Handler);
    if (!peer)
        return 0;
    if (FPinNotificationEvent)
        return FPinNotificationEvent(peer, DataTypeID, Operation, State);
    peer->DispatchData(DataTypeID,
                       State & nsNewLink ? platform::MakeRef<TOWSuppliedSingleOperation>(FValue)
                                         : Operation,
                       State);
    return 0;
}

TOWRealSourcePin::TOWRealSourcePin(platform::TComponent *AOwner,
                                   TOWPinNotificationEvent APinNotificationEvent,
                                   IOWLockRef AOwnerLock, IOWLockRef AInputOwnerLock)
    : TOWClockSourcePin(AOwner, nullptr, std::move(AOwnerLock), std::move(AInputOwnerLock)),
      FPinNotificationEvent(APinNotificationEvent) {
    AddPinStreamType(kFloatStreamID, TOWSubmit(this, &TOWRealSourcePin::NotificationReal));
    AddPinStreamType(kRealStreamID, TOWSubmit(this, &TOWRealSourcePin::NotificationReal));
}

void TOWRealSourcePin::SetValue(double AValue) {
    if (!SameValue(AValue, FValue))
        SubmitReal(AValue);
}

void TOWRealSourcePin::SubmitReal(double AValue) {
    FValue = AValue;
    Notify(platform::MakeRef<TOWSuppliedRealOperation>(FValue));
}

TOWNotifyResult TOWRealSourcePin::NotificationReal(IOWStream *Handler,
                                                   const platform::TGUID *DataTypeID,
                                                   const OperationRef &Operation,
                                                   TOWNotifyState State) {
    TOWNotifyResult result = 0;
    SendRealToPeer(Handler, FPinNotificationEvent, FValue, DataTypeID, Operation, State, result);
    return result;
}

bool SendRealToPeer(IOWStream *Handler, const TOWPinNotificationEvent &Event, double Value,
                    const platform::TGUID *DataTypeID, const OperationRef &Operation,
                    TOWNotifyState State, TOWNotifyResult &Result) {
    Result = 0;
    if (auto *real = StreamAs<IOWRealStream>(Handler)) {
        if (Event)
            Result = Event(real, DataTypeID, Operation, State);
        else
            real->DispatchData(
                DataTypeID,
                State & nsNewLink ? platform::MakeRef<TOWSuppliedRealOperation>(Value) : Operation,
                State);
        return true;
    }
    auto *single = StreamAs<IOWFloatStream>(Handler);
    if (!single)
        return false;
    if (Event) {
        Result = Event(single, DataTypeID, Operation, State);
        return true;
    }
    OperationRef delivered = Operation;
    if (State & nsNewLink)
        delivered = platform::MakeRef<TOWSuppliedSingleOperation>(static_cast<float>(Value));
    else if (const auto *value = OperationAs<TOWSuppliedRealOperation>(Operation))
        delivered = platform::MakeRef<TOWSuppliedSingleOperation>(static_cast<float>(value->Value));
    single->DispatchData(DataTypeID, delivered, State);
    return true;
}

} // namespace framework
