#pragma once

// Output pins of single values, which send each new value to their sinks.

#include "framework/stdtypes/ClockPins.h"
#include "framework/stdtypes/PinEvents.h"

#include <cmath>

namespace framework {

/// The writers' ordered compare: a NaN on either side counts as equal, so it is never stored or
/// sent.
template <class T> bool SameValue(T a, T b) {
    return std::isunordered(a, b) || a == b;
}

/// Hands Operation to a real peer, else to a float peer (real values rounded to 32 bits), as a
/// real output does: through Event when assigned, with the current Value on a new link.
/// False when the peer takes neither.
bool SendRealToPeer(IOWStream *Handler, const TOWPinNotificationEvent &Event, double Value,
                    const platform::TGUID *DataTypeID, const OperationRef &Operation,
                    TOWNotifyState State, TOWNotifyResult &Result);

/// An output of 32-bit floats; a new link gets the current value.
class TOWFloatSourcePin : public TOWClockSourcePin {
public:
    explicit TOWFloatSourcePin(platform::TComponent *AOwner,
                               TOWFloatPinNotificationEvent APinNotificationEvent = nullptr,
                               IOWLockRef AOwnerLock = nullptr,
                               IOWLockRef AInputOwnerLock = nullptr);
    float Value() const { return FValue; }
    /// Stores and sends a different value; an equal one (or NaN) does nothing.
    void SetValue(float AValue);

private:
    TOWNotifyResult NotificationFloat(IOWStream *Handler, const platform::TGUID *DataTypeID,
                                      const OperationRef &Operation, TOWNotifyState State);
    TOWFloatPinNotificationEvent FPinNotificationEvent;
    float FValue = 0.0f;
};

/// An output of 64-bit floats; a float peer gets them rounded to 32 bits.
class TOWRealSourcePin : public TOWClockSourcePin {
public:
    explicit TOWRealSourcePin(platform::TComponent *AOwner,
                              TOWPinNotificationEvent APinNotificationEvent = nullptr,
                              IOWLockRef AOwnerLock = nullptr,
                              IOWLockRef AInputOwnerLock = nullptr);
    double Value() const { return FValue; }
    /// Stores and sends a different value; an equal one (or NaN) does nothing.
    void SetValue(double AValue);
    /// Stores and sends the value even when unchanged.
    void SubmitReal(double AValue);

private:
    TOWNotifyResult NotificationReal(IOWStream *Handler, const platform::TGUID *DataTypeID,
                                     const OperationRef &Operation, TOWNotifyState State);
    TOWPinNotificationEvent FPinNotificationEvent;
    double FValue = 0.0;
};

} // namespace framework
