#pragma once

// The events of the typed pins: value changes, range changes and the notification events that
// answer for a pin on a link in place of its default delivery.

#include "framework/streams/StreamInterfaces.h"
#include "platform/rtl/Method.h"

#include <cstdint>

namespace framework {

class TOWPin;

/// Called instead of the default delivery of a typed pin, with the peer's stream interface.
template <class Stream>
using TOWStreamNotificationEvent =
    platform::Method<TOWNotifyResult(Stream *Handler, const platform::TGUID *DataTypeID,
                                     const OperationRef &Operation, TOWNotifyState State)>;

/// Answers for a float output on a link to a float peer.
using TOWFloatPinNotificationEvent = TOWStreamNotificationEvent<IOWFloatStream>;
/// Answers for a pin on a link to an integer peer.
using TOWIntegerPinNotificationEvent = TOWStreamNotificationEvent<IOWIntegerStream>;
/// Answers for a Boolean state pin on a link to a Boolean peer.
using TOWBoolPinNotificationEvent = TOWStreamNotificationEvent<IOWBoolStream>;
/// Answers for a real output on a link to any value peer.
using TOWPinNotificationEvent = TOWStreamNotificationEvent<IOWDataStream>;

/// A pin received or took a new value.
template <class V> using TOWValueChangeEvent = platform::Method<void(TOWPin *Sender, V AValue)>;
/// A Boolean value changed.
using TOWBoolChangeEvent = TOWValueChangeEvent<bool>;
/// A 32-bit integer value changed.
using TOWIntegerChangeEvent = TOWValueChangeEvent<int32_t>;
/// A 64-bit integer value changed.
using TOWInt64ChangeEvent = TOWValueChangeEvent<int64_t>;
/// A 32-bit float value changed.
using TOWFloatChangeEvent = TOWValueChangeEvent<float>;
/// A 64-bit float value changed.
using TOWRealChangeEvent = TOWValueChangeEvent<double>;
/// A date and time (days as a 64-bit float) changed.
using TOWDateTimeChangeEvent = TOWValueChangeEvent<double>;

/// A value arrived, with its range when RangesFilled, else with the range last received.
template <class V>
using TOWValueRangeChangeEvent =
    platform::Method<void(TOWPin *Sender, V AValue, V AMin, V AMax, bool RangesFilled)>;
/// A range arrived without a value.
template <class V>
using TOWRangeChangeEvent = platform::Method<void(TOWPin *Sender, V AMin, V AMax)>;
/// A 32-bit integer with its range arrived.
using TOWIntValueRangeChangeEvent = TOWValueRangeChangeEvent<int32_t>;
/// A 64-bit integer with its range arrived.
using TOWInt64ValueRangeChangeEvent = TOWValueRangeChangeEvent<int64_t>;
/// A 32-bit integer range arrived.
using TOWIntRangeChangeEvent = TOWRangeChangeEvent<int32_t>;
/// A 64-bit integer range arrived.
using TOWInt64RangeChangeEvent = TOWRangeChangeEvent<int64_t>;

} // namespace framework
