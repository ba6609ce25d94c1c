#pragma once

// The base of source and sink pins: type negotiation over a group of linked pins and delivery
// to the entries of a link list.

#include "framework/pins/base/Pin.h"
#include "framework/pins/base/PinEntry.h"
#include "framework/pins/stream/StreamPin.h"

#include <set>
#include <vector>

namespace framework {

/// The pins a walk over links and dependencies has already entered.
using TOWPinSet = std::set<const TOWBasicPin *>;
/// Chains of pins joined by functional dependencies (see CollectFunctionChain).
using TOWFunctionChains = std::vector<std::vector<TOWBasicPin *>>;

/// Base of source and sink pins.
class TOWStreamPin : public TOWPin {
public:
    using TOWPin::TOWPin;
    /// Appends the pin's own (type, send function) pairs to List, narrowed to the types every
    /// pin of its type group can carry; a walk ends at Origin.
    virtual void CollectSourceTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin);
    /// The same, for the sink side of a negotiation (sinks must list, sources accept).
    virtual void CollectSinkTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin);
    /// 0 when every pin of the type group downstream of this one can take ID, else an error.
    virtual int32_t CheckTypeDownstream(const platform::TGUID &) { return 0; }
    /// 0 when every pin of the type group upstream of this one lists ID, else an error.
    virtual int32_t CheckTypeUpstream(const platform::TGUID &) { return 0; }
    /// Adds the pin to chain Chain of Chains and follows the functional dependencies upward;
    /// each further branch starts a chain of its own. A pin already collected ends its branch.
    virtual void CollectFunctionChain(TOWFunctionChains &Chains, size_t Chain);
    /// Moves the types of List that this pin lists to the front, in this pin's order, and marks
    /// List ordered (nothing when it is already).
    void OrderByOwnTypes(TOWPinTypeRestricted &List);

protected:
    /// Why a delivery or a new link nested too deep: a loop of pins without a functional
    /// dependency to break it.
    static constexpr const char *kDependsOnItself =
        "The pin depends on itself. Please protect with functional dependency.";

    /// Delivers Operation to every entry (or only Pin's) from a snapshot, under the nesting
    /// limit. The holds in HeldUnlocks come back first when the delivery ends; with
    /// UnlockOwnerPerSubmit the owner lock's holds are given up around each submit instead.
    TOWNotifyResult DeliverToEntries(std::vector<TOWPinEntry> &Entries, const bool &InDisconnect,
                                     TOWBasicPin *Pin, const OperationRef &Operation,
                                     std::vector<LockSection> HeldUnlocks,
                                     bool UnlockOwnerPerSubmit);
    /// Ages the levels by one, sorts by level, then moves each entry behind its after-pin.
    static void AgeAndSortEntries(std::vector<TOWPinEntry> &Entries);
};

} // namespace framework
