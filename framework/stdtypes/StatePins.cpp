#include "framework/stdtypes/StatePins.h"
#include "framework/pins/state/StatePin.h"

#include <cmath>
#include <limits>

namespace framework {

int32_t RoundToInt32Saturated(double AValue) {
    if (std::isnan(AValue))
        return 0;
    const double rounded = std::nearbyint(AValue);
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

TOWBoolStatePin::TOWBoolStatePin(platform::TComponent *AOwner, ChangeEvent AOnDataChange,
                                 platform::TObject *ACustomData, IOWLockRef AOwnerLock)
    : TOWStatePin(AOwner, std::move(AOwnerLock)), FOnDataChange(AOnDataChange) {
    CustomData = ACustomData;
    AddPinStreamType(kBoolStreamID, TOWSubmit(this, &TOWBoolStatePin::NotificationBool));
}

void TOWBoolStatePin::SetValue(bool AValue) {
    if (AValue == FValue)
        return;
    FValue = AValue;
    Notify(platform::MakeRef<TOWSuppliedBoolOperation>(FValue));
}

TOWNotifyResult TOWBoolStatePin::DispatchData(const platform::TGUID *,
                                              const OperationRef &Operation, TOWNotifyState) {
    if (const auto *value = OperationAs<TOWSuppliedBoolOperation>(Operation)) {
        FValue = value->Value;
        if (FOnDataChange)
            FOnDataChange(this, FValue);
    }
    return 0;
}

TOWNotifyResult TOWBoolStatePin::NotificationBool(IOWStream *Handler,
                                                  const platform::TGUID *DataTypeID,
                                                  const OperationRef &Operation,
                                                  TOWNotifyState State) {
    // Every member follows a value that passes through it.
    if (const auto *value = OperationAs<TOWSuppliedBoolOperation>(Operation))
        FValue = value->Value;
    auto *peer = StreamAs<IOWBoolStream>(Handler);
    if (!peer)
        return 0;
    if (PinNotificationEvent)
        return PinNotificationEvent(peer, DataTypeID, Operation, State);
    return peer->DispatchData(
        DataTypeID,
        State & nsNewLink ? platform::MakeRef<TOWSuppliedBoolOperation>(FValue) : Operation, State);
}

TOWFloatIntStatePin::TOWFloatIntStatePin(platform::TComponent *AOwner, ChangeEvent AOnDataChange,
                                         platform::TObject *ACustomData, IOWLockRef AOwnerLock)
    : TOWStatePin(AOwner, std::move(AOwnerLock)), FOnDataChange(AOnDataChange) {
    CustomData = ACustomData;
    const TOWSubmit submit(this, &TOWFloatIntStatePin::NotificationFloatInt);
    AddPinStreamType(kFloatStreamID, submit);
    AddPinStreamType(kIntegerStreamID, submit);
}

void TOWFloatIntStatePin::SetValue(float AValue) {
    if (std::isunordered(AValue, FValue) || AValue == FValue)
        return;
    FValue = AValue;
    Notify(platform::MakeRef<TOWSuppliedMulticastOperation>());
}

TOWNotifyResult TOWFloatIntStatePin::DispatchData(const platform::TGUID *,
                                                  const OperationRef &Operation, TOWNotifyState) {
    if (const auto *integer = OperationAs<TOWSuppliedIntegerOperation>(Operation))
        FValue = static_cast<float>(integer->Value);
    else if (const auto *single = OperationAs<TOWSuppliedSingleOperation>(Operation))
        FValue = single->Value;
    else
        return 0;
    if (FOnDataChange)
        FOnDataChange(this, FValue);
    return 0;
}

TOWNotifyResult TOWFloatIntStatePin::NotificationFloatInt(IOWStream *Handler,
                                                          const platform::TGUID *DataTypeID,
                                                          const OperationRef &Operation,
                                                          TOWNotifyState State) {
    const bool fresh =
        (State & nsNewLink) || OperationAs<TOWSuppliedMulticastOperation>(Operation) != nullptr;
    if (auto *single = StreamAs<IOWFloatStream>(Handler)) {
        if (FloatPinNotificationEvent)
            return FloatPinNotificationEvent(single, DataTypeID, Operation, State);
        return single->DispatchData(
            DataTypeID, fresh ? platform::MakeRef<TOWSuppliedSingleOperation>(FValue) : Operation,
            State);
    }
    if (auto *integer = StreamAs<IOWIntegerStream>(Handler)) {
        if (IntegerPinNotificationEvent)
            return IntegerPinNotificationEvent(integer, DataTypeID, Operation, State);
        return integer->DispatchData(
            DataTypeID,
            fresh ? platform::MakeRef<TOWSuppliedIntegerOperation>(RoundToInt32Saturated(FValue))
                  : Operation,
            State);
    }
    return 0;
}

} // namespace framework
