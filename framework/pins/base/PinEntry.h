#pragma once

// One link as a source pin records it: the receiving pin, the linked sink, the agreed type
// and the send function for it.

#include "framework/streams/PinTypes.h"
#include "platform/rtl/Guid.h"

#include <cstdint>

namespace framework {

class TOWBasicPin;

/// One link as a source pin records it.
struct TOWPinEntry {
    TOWBasicPin *ConnectionPin = nullptr; ///< the pin that physically receives
    TOWBasicPin *RealPin = nullptr;       ///< the linked sink
    TOWBasicPin *NotifyAfterPin = nullptr;
    platform::TGUID ConnectedID;
    TOWSubmit SubmitFunction;
    int32_t ModificationLevel = 0;
};

} // namespace framework
