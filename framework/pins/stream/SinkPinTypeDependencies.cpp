#include "framework/pins/stream/SinkPin.h"

#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/stream/MultiSinkPin.h"
#include "framework/pins/stream/SourcePin.h"

#include <algorithm>
#include <utility>

namespace framework {

std::vector<TOWSourcePin *> TOWSinkPin::TypeSources() {
    LockSection hold = ReadLock();
    if (auto *source = dynamic_cast<TOWSourcePin *>(FRealSourcePin))
        return {source};
    return {};
}

void TOWSinkPin::CollectFunctionChain(TOWFunctionChains &Chains, size_t Chain) {
    TOWStreamPin::CollectFunctionChain(Chains, Chain);
    TOWBasicPin *source;
    {
        LockSection hold = ReadLock();
        source = FConnectionSourcePin;
    }
    if (auto *p = dynamic_cast<TOWSourcePin *>(source))
        p->CollectFunctionChain(Chains, Chain);
}

void TOWSinkPin::RequestTypeRenegotiation(const platform::TGUID &ID, TOWPinSet &Visited) {
    TOWBasicPin *source;
    {
        LockSection hold = ReadLock();
        source = FConnectionSourcePin;
    }
    if (auto *p = dynamic_cast<TOWSourcePin *>(source))
        p->RequestTypeRenegotiation(ID, Visited);
    else
        RenegotiateTypes(ID, Visited);
}

void TOWSinkPin::RenegotiateTypes(const platform::TGUID &ID, TOWPinSet &Visited) {
    if (!Visited.insert(this).second)
        return;
    TOWBasicPin *source;
    {
        LockSection hold = ReadLock();
        source = FConnectionSourcePin;
    }
    // The source is asked without this pin's lock held: links lock source before sink.
    if (auto *p = dynamic_cast<TOWSourcePin *>(source)) {
        const platform::TGUID chosen = ChooseSinkType(this, p, p->GetConnectionID(this));
        LockSection hold = WriteLock();
        if (FConnectionSourcePin == source) {
            FConnectedID = chosen;
            FSubmitFunction = GetSubmitFunction(chosen);
        }
    }
    for (TOWSourcePin *dependant : DataTypeDependants())
        dependant->ReagreeLinks(ID, Visited);
}

} // namespace framework
