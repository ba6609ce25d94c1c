#include "framework/stdtypes/RangedPins.h"

namespace framework {

TOWRealRangedSourcePin::TOWRealRangedSourcePin(platform::TComponent *AOwner,
                                               TOWPinNotificationEvent APinNotificationEvent,
                                               IOWLockRef AOwnerLock, IOWLockRef AInputOwnerLock)
    : TOWClockSourcePin(AOwner, nullptr, std::move(AOwnerLock), std::move(AInputOwnerLock)),
      FPinNotificationEvent(APinNotificationEvent) {
    const TOWSubmit submit(this, &TOWRealRangedSourcePin::NotificationRanged);
    AddPinStreamType(kFloatStreamID, submit);
    AddPinStreamType(kRealStreamID, submit);
    AddPinStreamType(kRealRangedStreamID, submit);
}

void TOWRealRangedSourcePin::SetValue(double AValue) {
    if (!SameValue(AValue, FValue))
        SubmitValueRange(AValue, FMin, FMax);
}

void TOWRealRangedSourcePin::SetMin(double AMin) {
    if (!SameValue(AMin, FMin))
        SubmitRange(AMin, FMax);
}

void TOWRealRangedSourcePin::SetMax(double AMax) {
    if (!SameValue(AMax, FMax))
        SubmitRange(FMin, AMax);
}

void TOWRealRangedSourcePin::SubmitValueRange(double AValue, double AMin, double AMax) {
    FValue = AValue;
    FMin = AMin;
    FMax = AMax;
    Notify(platform::MakeRef<TOWSuppliedRealValueRangeOperation>(FValue, FMin, FMax));
}

void TOWRealRangedSourcePin::SubmitRange(double AMin, double AMax) {
    FMin = AMin;
    FMax = AMax;
    Notify(platform::MakeRef<TOWSuppliedRealRangeOperation>(FMin, FMax));
}

TOWNotifyResult TOWRealRangedSourcePin::NotificationRanged(IOWStream *Handler,
                                                           const platform::TGUID *DataTypeID,
                                                           const OperationRef &Operation,
                                                           TOWNotifyState State) {
    TOWNotifyResult result = 0;
    if (SendRealToPeer(Handler, FPinNotificationEvent, FValue, DataTypeID, Operation, State,
                       result))
        return result;
    auto *ranged = StreamAs<IOWRealRangedStream>(Handler);
    if (!ranged)
        return 0;
    if (FPinNotificationEvent)
        return FPinNotificationEvent(ranged, DataTypeID, Operation, State);
    ranged->DispatchData(DataTypeID,
                         State & nsNewLink ? platform::MakeRef<TOWSuppliedRealValueRangeOperation>(
                                                 FValue, FMin, FMax)
                                           : Operation,
                         State);
    return 0;
}

} // namespace framework
