#include "framework/pins/stream/MultiSinkPin.h"

#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/SourcePin.h"

#include <algorithm>
#include <utility>

namespace framework {

std::vector<TOWSourcePin *> TOWMultiSinkPin::TypeSources() {
    std::vector<TOWSourcePin *> sources;
    for (int i = 0; i < GetSourceCount(); ++i)
        if (auto *source = dynamic_cast<TOWSourcePin *>(GetSource(i)))
            sources.push_back(source);
    return sources;
}

void TOWMultiSinkPin::RequestTypeRenegotiation(const platform::TGUID &ID, TOWPinSet &Visited) {
    std::vector<TOWSourcePin *> sources;
    {
        LockSection hold = ReadLock();
        for (const TOWPinEntry &e : FSourcePins)
            if (auto *p = dynamic_cast<TOWSourcePin *>(e.ConnectionPin))
                sources.push_back(p);
    }
    for (TOWSourcePin *p : sources)
        p->RequestTypeRenegotiation(ID, Visited);
    if (sources.empty())
        RenegotiateTypes(ID, Visited);
}

void TOWMultiSinkPin::RenegotiateTypes(const platform::TGUID &, TOWPinSet &Visited) {
    if (!Visited.insert(this).second)
        return;
    std::vector<TOWSourcePin *> sources;
    {
        LockSection hold = ReadLock();
        for (const TOWPinEntry &e : FSourcePins)
            if (auto *p = dynamic_cast<TOWSourcePin *>(e.ConnectionPin))
                sources.push_back(p);
    }
    for (TOWSourcePin *p : sources) {
        const platform::TGUID chosen = ChooseSinkType(this, p, p->GetConnectionID(this));
        LockSection hold = WriteLock();
        if (TOWPinEntry *entry = EntryOf(p)) {
            entry->ConnectedID = chosen;
            entry->SubmitFunction = GetSubmitFunction(chosen);
        }
    }
}

} // namespace framework
