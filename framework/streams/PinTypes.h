#pragma once

// The words every stream between pins is described in: pin kinds, notify states and results,
// the handle a send function receives and the send functions themselves.

#include "framework/operations/NotifyOperation.h"
#include "platform/rtl/Guid.h"
#include "platform/rtl/Method.h"

#include <cstdint>

namespace framework {

class TOWPin;

/// The kind of a pin.
enum TOWPinType : uint8_t { ptSource, ptSink, ptState, ptMultiSink, ptDispatcher };

/// Notify states passed with every delivery (a set).
enum TOWNotifyStateFlag : uint8_t { nsNewLink = 1, nsLastIteration = 2 };
/// Set of TOWNotifyStateFlag.
using TOWNotifyState = uint8_t;

/// Results of a delivery (a set).
enum TOWNotifyResultFlag : uint8_t { nrDataChanged = 1 };
/// Set of TOWNotifyResultFlag.
using TOWNotifyResult = uint8_t;

/// A pin as handed to send functions; pins are not reference-counted.
class IOWStream {
public:
    virtual ~IOWStream() = default;
};

/// A pin's send function for one stream type: hands Operation to the receiving pin Handler.
using TOWSubmit =
    platform::Method<TOWNotifyResult(IOWStream *Handler, const platform::TGUID *DataTypeID,
                                     const OperationRef &Operation, TOWNotifyState State)>;

/// Stateless send function of a stream type: delivers Operation from Sender to Handler.
using TOWGlobalSubmit = TOWNotifyResult (*)(TOWPin *Sender, IOWStream *Handler,
                                            const platform::TGUID *DataTypeID,
                                            const OperationRef &Operation, TOWNotifyState State);

} // namespace framework
