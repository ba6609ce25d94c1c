#pragma once

// State pins of a Boolean and of a number.

#include "framework/operations/StandardOperations.h"
#include "framework/pins/base/Pin.h"
#include "framework/pins/state/StatePin.h"
#include "framework/stdtypes/PinEvents.h"
#include "framework/streams/StreamInterfaces.h"

namespace framework {

/// A Boolean shared by the members of a state dispatcher.
class TOWBoolStatePin : public TOWStatePin, public IOWBoolStream {
public:
    using ChangeEvent = TOWBoolChangeEvent;
    explicit TOWBoolStatePin(platform::TComponent *AOwner, ChangeEvent AOnDataChange = nullptr,
                             platform::TObject *ACustomData = nullptr,
                             IOWLockRef AOwnerLock = nullptr);
    bool Value() const { return FValue; }
    /// Stores and sends a different value to the other members.
    void SetValue(bool AValue);
    TOWNotifyResult DispatchData(const platform::TGUID *DataTypeID, const OperationRef &Operation,
                                 TOWNotifyState State) override;

    /// When set, answers for the pin on each link to a Boolean peer.
    TOWBoolPinNotificationEvent PinNotificationEvent;

private:
    TOWNotifyResult NotificationBool(IOWStream *Handler, const platform::TGUID *DataTypeID,
                                     const OperationRef &Operation, TOWNotifyState State);
    ChangeEvent FOnDataChange;
    bool FValue = false;
};

/// A float shared by the members of a state dispatcher; integer members get it rounded.
class TOWFloatIntStatePin : public TOWStatePin, public IOWFloatStream, public IOWIntegerStream {
public:
    using ChangeEvent = TOWFloatChangeEvent;
    explicit TOWFloatIntStatePin(platform::TComponent *AOwner, ChangeEvent AOnDataChange = nullptr,
                                 platform::TObject *ACustomData = nullptr,
                                 IOWLockRef AOwnerLock = nullptr);
    float Value() const { return FValue; }
    /// Stores a different value and tells the other members (each in its own type).
    void SetValue(float AValue);
    TOWNotifyResult DispatchData(const platform::TGUID *DataTypeID, const OperationRef &Operation,
                                 TOWNotifyState State) override;

    /// When set, answers for the pin on each link to a float peer.
    TOWFloatPinNotificationEvent FloatPinNotificationEvent;
    /// When set, answers for the pin on each link to an integer peer.
    TOWIntegerPinNotificationEvent IntegerPinNotificationEvent;

private:
    TOWNotifyResult NotificationFloatInt(IOWStream *Handler, const platform::TGUID *DataTypeID,
                                         const OperationRef &Operation, TOWNotifyState State);
    ChangeEvent FOnDataChange;
    float FValue = 0.0f;
};

/// Rounds to the nearest 32-bit integer, halves to even; saturates out-of-range values and
/// maps NaN to 0 (a plain conversion would be undefined there).
int32_t RoundToInt32Saturated(double AValue);

} // namespace framework
