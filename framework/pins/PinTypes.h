#pragma once

#include "framework/operations/NotifyOperation.h"
#include "platform/rtl/Guid.h"
#include "platform/rtl/Method.h"

#include <cstdint>
#include <vector>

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

/// One stream type of a pin with the pin's send function for it.
struct TOWPinTypeEntry {
    platform::TGUID ID;
    TOWSubmit SubmitFunction;
};

/// A pin's stream types in its order of preference.
class TOWPinStreamType {
public:
    /// Replaces the submit of a listed ID in place, or appends the ID.
    void AddType(const platform::TGUID &ID, TOWSubmit SubmitFunction);
    /// Removes the first entry with ID.
    void RemoveType(const platform::TGUID &ID);
    /// Empties the list.
    void ClearTypes() { Types.clear(); }
    /// Exchanges two entries.
    void SwapPosition(int Index1, int Index2);
    /// True when ID is listed.
    bool Lists(const platform::TGUID &ID) const;
    /// Number of entries.
    int GetLength() const { return static_cast<int>(Types.size()); }

    std::vector<TOWPinTypeEntry> Types;
};

/// A candidate list of a negotiation; Ordered once brought into a pin's own order.
class TOWPinTypeRestricted : public TOWPinStreamType {
public:
    bool Ordered = false;
};

} // namespace framework
