#include "framework/pins/stream/SourcePin.h"

#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/stream/MultiSinkPin.h"
#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/TypeWalk.h"

#include <algorithm>
#include <utility>

namespace framework {

void TOWSourcePin::CollectSourceTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin) {
    CollectGroupTypes(*this, kSourceSide, List, Origin, DataTypeSources(), &TypeWalk::UpAtSink);
}

void TOWSourcePin::CollectSinkTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin) {
    CollectGroupTypes(*this, kSinkSide, List, Origin, DataTypeSources(), &TypeWalk::UpAtSink);
}

int32_t TOWSourcePin::CheckTypeUpstream(const platform::TGUID &ID) {
    const std::vector<TOWBasicSinkPin *> above = DataTypeSources();
    if (above.empty())
        return 0;
    return CheckType(kListedCheck, ID, this, [&above](TypeWalk &walk) {
        for (TOWBasicSinkPin *k : above)
            walk.UpAtSink(k);
    });
}

bool TOWSourcePin::AcceptsStreamType(const platform::TGUID &ID) {
    return SupportsStreamType(ID) && CheckTypeUpstream(ID) == 0;
}

void TOWSourcePin::CollectFunctionChain(TOWFunctionChains &Chains, size_t Chain) {
    const bool collected = std::any_of(Chains.begin(), Chains.end(), [this](const auto &chain) {
        return std::find(chain.begin(), chain.end(), this) != chain.end();
    });
    if (collected)
        return; // a functional cycle
    TOWStreamPin::CollectFunctionChain(Chains, Chain);
    bool first = true;
    for (TOWBasicSinkPin *k : FunctionSources()) {
        size_t branch = Chain;
        if (!first) {
            Chains.emplace_back();
            branch = Chains.size() - 1;
        }
        first = false;
        k->CollectFunctionChain(Chains, branch);
    }
}

void TOWSourcePin::RequestTypeRenegotiation(const platform::TGUID &ID, TOWPinSet &Visited) {
    if (!Visited.insert(this).second)
        return;
    const std::vector<TOWBasicSinkPin *> above = DataTypeSources();
    if (above.empty()) {
        ReagreeLinks(ID, Visited);
        return;
    }
    for (TOWBasicSinkPin *k : above)
        k->RequestTypeRenegotiation(ID, Visited);
}

void TOWSourcePin::ReagreeLinks(const platform::TGUID &ID, TOWPinSet &Visited) {
    LockSection hold = WriteLock();
    std::vector<TOWBasicPin *> linked;
    for (const TOWPinEntry &e : FSinkPins)
        linked.push_back(e.RealPin);
    // Announcing a link gives up this pin's locks, so each link is looked up afresh.
    for (TOWBasicPin *sink : linked) {
        TOWPinEntry *entry = FSinkPins.GetItemByPin(sink);
        if (!entry)
            continue;
        TOWBasicPin *input = entry->ConnectionPin;
        if (entry->ConnectedID != ID) {
            entry->ConnectedID = NegotiateLinkType(this, input, true, false).ID;
            entry->SubmitFunction = GetSubmitFunction(entry->ConnectedID);
            NotifyNewLink(sink, entry->SubmitFunction);
        }
        if (auto *k = dynamic_cast<TOWBasicSinkPin *>(input))
            k->RenegotiateTypes(ID, Visited);
    }
}

} // namespace framework
