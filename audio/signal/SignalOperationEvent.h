#pragma once

// The event type a signal pin hands its operations to.

#include "framework/pins/base/BasicPin.h"

namespace audio {

/// How a component receives every operation that arrives at one of its signal or audio pins.
using TSLOperationEvent = platform::Method<framework::TOWNotifyResult(
    framework::TOWBasicPin *Sender, const platform::TGUID *DataTypeID,
    const framework::OperationRef &Operation, framework::TOWNotifyState State)>;

} // namespace audio
