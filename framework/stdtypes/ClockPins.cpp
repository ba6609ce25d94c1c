#include "framework/stdtypes/ClockPins.h"

#include "framework/operations/StandardOperations.h"

namespace framework {

TOWNotifyResult DeliverClock(IOWStream *Handler, const platform::TGUID *DataTypeID,
                             const OperationRef &Operation, TOWNotifyState State) {
    if (auto *clock = StreamAs<IOWClockStream>(Handler))
        clock->DispatchData(DataTypeID, Operation, State);
    return 0;
}

TOWClockSourcePin::TOWClockSourcePin(platform::TComponent *AOwner,
                                     TOWClockPinNotificationEvent APinNotificationEvent,
                                     IOWLockRef AOwnerLock, IOWLockRef AInputOwnerLock)
    : TOWSourcePin(AOwner, 0, std::move(AOwnerLock), std::move(AInputOwnerLock)),
      FPinNotificationEvent(APinNotificationEvent) {
    AddPinStreamType(kClockStreamID, TOWSubmit(this, &TOWClockSourcePin::NotificationClock));
}

void TOWClockSourcePin::Clock() {
    Notify(platform::MakeRef<TOWClockOperation>());
}

TOWNotifyResult TOWClockSourcePin::DispatchData(const platform::TGUID *DataTypeID,
                                                const OperationRef &Operation,
                                                TOWNotifyState State) {
    return FPinNotificationEvent ? FPinNotificationEvent(this, DataTypeID, Operation, State) : 0;
}

TOWNotifyResult TOWClockSourcePin::NotificationClock(IOWStream *Handler,
                                                     const platform::TGUID *DataTypeID,
                                                     const OperationRef &Operation,
                                                     TOWNotifyState State) {
    return DeliverClock(Handler, DataTypeID, Operation, State);
}

TOWClockSinkPin::TOWClockSinkPin(platform::TComponent *AOwner, TOWClockEvent AOnClock,
                                 TOWClockPinNotificationEvent AOnPinNotificationEvent,
                                 platform::TObject *ACustomData, IOWLockRef AOwnerLock)
    : TOWSinkPin(AOwner, std::move(AOwnerLock)), FOnClock(AOnClock),
      FOnPinNotificationEvent(AOnPinNotificationEvent) {
    CustomData = ACustomData;
    AddPinStreamType(kClockStreamID, TOWSubmit(this, &TOWClockSinkPin::NotificationClock));
}

TOWNotifyResult TOWClockSinkPin::DispatchData(const platform::TGUID *DataTypeID,
                                              const OperationRef &Operation, TOWNotifyState State) {
    if (FOnPinNotificationEvent)
        FOnPinNotificationEvent(this, DataTypeID, Operation, State);
    if (FOnClock && OperationAs<TOWClockOperation>(Operation))
        FOnClock(this);
    return 0;
}

TOWNotifyResult TOWClockSinkPin::NotificationClock(IOWStream *Handler,
                                                   const platform::TGUID *DataTypeID,
                                                   const OperationRef &Operation,
                                                   TOWNotifyState State) {
    return DeliverClock(Handler, DataTypeID, Operation, State);
}

} // namespace framework
