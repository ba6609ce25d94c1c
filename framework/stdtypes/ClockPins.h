#pragma once

// Clock pins: the source and sink that carry a clock's releases.

#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/SourcePin.h"
#include "framework/streams/StreamInterfaces.h"

namespace framework {

/// An event about a pin.
using TOWClockEvent = platform::Method<void(TOWPin *Sender)>;
/// Called with every operation that reaches a clock pin.
using TOWClockPinNotificationEvent =
    platform::Method<TOWNotifyResult(TOWBasicPin *Sender, const platform::TGUID *DataTypeID,
                                     const OperationRef &Operation, TOWNotifyState State)>;

/// Hands an operation to a peer that takes clock ticks; the empty set.
TOWNotifyResult DeliverClock(IOWStream *Handler, const platform::TGUID *DataTypeID,
                             const OperationRef &Operation, TOWNotifyState State);

/// An output of clock ticks (no link limit).
class TOWClockSourcePin : public TOWSourcePin, public IOWClockStream {
public:
    explicit TOWClockSourcePin(platform::TComponent *AOwner,
                               TOWClockPinNotificationEvent APinNotificationEvent = nullptr,
                               IOWLockRef AOwnerLock = nullptr,
                               IOWLockRef AInputOwnerLock = nullptr);
    /// Sends one clock tick to every link.
    void Clock();
    /// Operations coming upstream from the sinks.
    TOWNotifyResult DispatchData(const platform::TGUID *DataTypeID, const OperationRef &Operation,
                                 TOWNotifyState State) override;

protected:
    TOWNotifyResult NotificationClock(IOWStream *Handler, const platform::TGUID *DataTypeID,
                                      const OperationRef &Operation, TOWNotifyState State);

private:
    TOWClockPinNotificationEvent FPinNotificationEvent;
};

/// An input of clock ticks: every clock operation (supplied values included) is one tick.
class TOWClockSinkPin : public TOWSinkPin, public IOWClockStream {
public:
    TOWClockSinkPin(platform::TComponent *AOwner, TOWClockEvent AOnClock = nullptr,
                    TOWClockPinNotificationEvent AOnPinNotificationEvent = nullptr,
                    platform::TObject *ACustomData = nullptr, IOWLockRef AOwnerLock = nullptr);
    TOWNotifyResult DispatchData(const platform::TGUID *DataTypeID, const OperationRef &Operation,
                                 TOWNotifyState State) override;

private:
    TOWNotifyResult NotificationClock(IOWStream *Handler, const platform::TGUID *DataTypeID,
                                      const OperationRef &Operation, TOWNotifyState State);
    TOWClockEvent FOnClock;
    TOWClockPinNotificationEvent FOnPinNotificationEvent;
};

} // namespace framework
