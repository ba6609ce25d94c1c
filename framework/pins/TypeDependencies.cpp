// The walks over a type group: pins joined by links and by data-type dependencies must agree on
// one stream type. A walk goes up from inputs to the outputs that feed them and down from
// outputs to their linked inputs and to the outputs that carry an input's type. It never enters
// the pin that started it, nor any pin twice in the same direction, so dependency cycles end.

#include "framework/pins/MultiSinkPin.h"
#include "framework/pins/SinkPin.h"
#include "framework/pins/SourcePin.h"
#include "framework/pins/TypeNegotiation.h"

#include <algorithm>
#include <utility>

namespace framework {
namespace {

/// Result of a check that found a pin unable to carry the type (no such interface).
constexpr int32_t kTypeNotCarried = static_cast<int32_t>(0x80004002u);

/// How a walk treats the pins it meets.
struct WalkRules {
    enum Test { Lists, Supports, Accepts };
    Test SinkTest;
    Test SourceTest;
    bool Ordering;     ///< the first pin met at the top orders the list by its own types
    bool Transparency; ///< transparent inputs neither narrow nor pass the walk on
};

/// Source-side narrowing: inputs must accept a type, outputs must list it.
constexpr WalkRules kSourceSide{WalkRules::Accepts, WalkRules::Lists, true, false};
/// Sink-side narrowing: inputs must list a type, outputs must accept it.
constexpr WalkRules kSinkSide{WalkRules::Lists, WalkRules::Accepts, false, true};
/// Check that the inputs list and the outputs implement a type (never starts another walk).
constexpr WalkRules kListedCheck{WalkRules::Lists, WalkRules::Supports, false, false};
/// Check that the inputs implement and the outputs list a type.
constexpr WalkRules kAcceptedCheck{WalkRules::Supports, WalkRules::Lists, false, false};

bool Passes(TOWPin *pin, WalkRules::Test test, const platform::TGUID &id) {
    switch (test) {
    case WalkRules::Lists:
        return pin->StreamTypes().Lists(id);
    case WalkRules::Supports:
        return pin->SupportsStreamType(id);
    case WalkRules::Accepts:
        return pin->AcceptsStreamType(id);
    }
    return false;
}

/// The inputs a source pin's links end at (a converter's input for a converted link).
std::vector<TOWBasicSinkPin *> LinkedInputs(TOWSourcePin *p) {
    std::vector<TOWBasicSinkPin *> inputs;
    for (const TOWPinEntry &e : p->SinkEntries())
        if (auto *sink = dynamic_cast<TOWBasicSinkPin *>(e.ConnectionPin))
            inputs.push_back(sink);
    return inputs;
}

/// One walk: narrows List (a check narrows a list of the one type it checks).
class TypeWalk {
public:
    TypeWalk(const WalkRules &rules, TOWPinTypeRestricted &list, TOWBasicPin *origin)
        : FRules(rules), FList(list), FOrigin(origin) {}

    /// An input reached from below (or the origin itself).
    void UpAtSink(TOWBasicSinkPin *k) {
        if (!Enter(k, kUpAtSink))
            return;
        if (k == FOrigin) {
            for (TOWSourcePin *p : k->DataTypeDependants())
                DownAtSource(p);
            return;
        }
        if (FRules.Transparency && k->IsTransparent())
            return;
        const std::vector<TOWSourcePin *> sources = k->TypeSources();
        for (TOWSourcePin *p : sources)
            UpAtSource(p);
        if (!sources.empty())
            return;
        Order(k);
        AtSink(k);
    }

    /// An output reached from one of its linked inputs or dependants.
    void UpAtSource(TOWSourcePin *p) {
        if (!Enter(p, kUpAtSource))
            return;
        if (p == FOrigin) {
            for (TOWBasicSinkPin *k : LinkedInputs(p))
                AtSink(k);
            return;
        }
        const std::vector<TOWBasicSinkPin *> above = p->DataTypeSources();
        if (above.empty()) {
            Order(p);
            DownAtSource(p);
            return;
        }
        for (TOWBasicSinkPin *k : above)
            UpAtSink(k);
    }

    /// Going down: the output must carry the type, then so must its linked inputs.
    void DownAtSource(TOWSourcePin *p) {
        if (p == FOrigin || !Enter(p, kDownAtSource))
            return;
        Narrow(p, FRules.SourceTest);
        for (TOWBasicSinkPin *k : LinkedInputs(p))
            AtSink(k);
    }

    /// Going down: the input must carry the type, then so must the outputs that carry its type.
    void AtSink(TOWBasicSinkPin *k) {
        if (k == FOrigin || !Enter(k, kAtSink))
            return;
        if (FRules.Transparency && k->IsTransparent())
            return;
        Narrow(k, FRules.SinkTest);
        for (TOWSourcePin *p : k->DataTypeDependants())
            DownAtSource(p);
    }

private:
    enum Step { kUpAtSink, kUpAtSource, kDownAtSource, kAtSink };

    bool Enter(const TOWBasicPin *pin, Step step) {
        return !FList.Types.empty() && FVisited.insert({pin, step}).second;
    }

    void Order(TOWStreamPin *pin) {
        if (FRules.Ordering && !FList.Ordered)
            pin->OrderByOwnTypes(FList);
    }

    void Narrow(TOWPin *pin, WalkRules::Test test) {
        std::erase_if(FList.Types,
                      [&](const TOWPinTypeEntry &e) { return !Passes(pin, test, e.ID); });
    }

    const WalkRules &FRules;
    TOWPinTypeRestricted &FList;
    TOWBasicPin *FOrigin;
    std::set<std::pair<const TOWBasicPin *, Step>> FVisited;
};

/// 0 when the walk started by start leaves ID standing, else the error of a check.
template <class Start>
int32_t CheckType(const WalkRules &rules, const platform::TGUID &id, TOWBasicPin *origin,
                  Start start) {
    TOWPinTypeRestricted list;
    list.AddType(id, nullptr);
    TypeWalk walk(rules, list, origin);
    start(walk);
    return list.Types.empty() ? kTypeNotCarried : 0;
}

void AppendOwnTypes(const TOWPinStreamType &own, TOWPinTypeRestricted &list) {
    for (const TOWPinTypeEntry &entry : own.Types)
        list.AddType(entry.ID, entry.SubmitFunction);
}

} // namespace

void TOWStreamPin::CollectSourceTypes(TOWPinTypeRestricted &List, TOWBasicPin *) {
    AppendOwnTypes(StreamTypes(), List);
}

void TOWStreamPin::CollectSinkTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin) {
    CollectSourceTypes(List, Origin);
}

void TOWStreamPin::CollectFunctionChain(TOWFunctionChains &Chains, size_t Chain) {
    Chains[Chain].push_back(this);
}

void TOWStreamPin::OrderByOwnTypes(TOWPinTypeRestricted &List) {
    if (List.Ordered)
        return;
    size_t front = 0;
    for (const TOWPinTypeEntry &own : StreamTypes().Types)
        for (size_t i = front; i < List.Types.size(); ++i)
            if (List.Types[i].ID == own.ID)
                std::swap(List.Types[i], List.Types[front++]);
    List.Ordered = true;
}

void TOWSourcePin::CollectSourceTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin) {
    TOWStreamPin::CollectSourceTypes(List, Origin);
    TypeWalk walk(kSourceSide, List, Origin);
    for (TOWBasicSinkPin *k : DataTypeSources())
        walk.UpAtSink(k);
}

void TOWSourcePin::CollectSinkTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin) {
    TOWStreamPin::CollectSourceTypes(List, Origin);
    TypeWalk walk(kSinkSide, List, Origin);
    for (TOWBasicSinkPin *k : DataTypeSources())
        walk.UpAtSink(k);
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

void TOWBasicSinkPin::CollectSourceTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin) {
    TOWStreamPin::CollectSourceTypes(List, Origin);
    TypeWalk walk(kSourceSide, List, Origin);
    for (TOWSourcePin *p : DataTypeDependants())
        walk.DownAtSource(p);
}

void TOWBasicSinkPin::CollectSinkTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin) {
    TOWStreamPin::CollectSourceTypes(List, Origin);
    if (IsTransparent())
        return;
    TypeWalk walk(kSinkSide, List, Origin);
    for (TOWSourcePin *p : DataTypeDependants())
        walk.DownAtSource(p);
}

int32_t TOWBasicSinkPin::CheckTypeDownstream(const platform::TGUID &ID) {
    if (DataTypeDependants().empty())
        return 0;
    return CheckType(kAcceptedCheck, ID, this, [this](TypeWalk &walk) { walk.UpAtSink(this); });
}

bool TOWBasicSinkPin::AcceptsStreamType(const platform::TGUID &ID) {
    return SupportsStreamType(ID) && CheckTypeDownstream(ID) == 0;
}

bool TOWBasicSinkPin::IsTransparent() {
    LockSection hold = ReadLock();
    return FIgnoreUpstream || StreamType.GetLength() == 0;
}

void TOWBasicSinkPin::AddDataTypeDependant(TOWSourcePin *ASource) {
    LockSection hold = WriteLock();
    FDataTypeDependants.push_back(ASource);
}

void TOWBasicSinkPin::RemoveDataTypeDependant(TOWSourcePin *ASource) {
    LockSection hold = WriteLock();
    std::erase(FDataTypeDependants, ASource);
}

std::vector<TOWSourcePin *> TOWBasicSinkPin::DataTypeDependants() {
    LockSection hold = ReadLock();
    return FDataTypeDependants;
}

void TOWBasicSinkPin::ForgetDependant(TOWBasicPin *APin) {
    LockSection hold = WriteLock();
    std::erase(FFunctionDependants, APin);
    std::erase(FDataTypeDependants, APin);
}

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
