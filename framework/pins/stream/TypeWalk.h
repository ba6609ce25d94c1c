#pragma once

// The walk over a group of pins that must agree on a stream type: it narrows a candidate list
// to the types every pin of the group can carry.

#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/SourcePin.h"

#include <set>
#include <utility>
#include <vector>

namespace framework {

inline void AppendOwnTypes(const TOWPinStreamType &own, TOWPinTypeRestricted &list) {
    for (const TOWPinTypeEntry &entry : own.Types)
        list.AddType(entry.ID, entry.SubmitFunction);
}

/// Result of a check that found a pin unable to carry the type (no such interface).
inline constexpr int32_t kTypeNotCarried = static_cast<int32_t>(0x80004002u);

/// How a walk treats the pins it meets.
struct WalkRules {
    enum Test { Lists, Supports, Accepts };
    Test SinkTest;
    Test SourceTest;
    bool Ordering;     ///< the first pin met at the top orders the list by its own types
    bool Transparency; ///< transparent inputs neither narrow nor pass the walk on
};

/// Source-side narrowing: inputs must accept a type, outputs must list it.
inline constexpr WalkRules kSourceSide{WalkRules::Accepts, WalkRules::Lists, true, false};

/// Sink-side narrowing: inputs must list a type, outputs must accept it.
inline constexpr WalkRules kSinkSide{WalkRules::Lists, WalkRules::Accepts, false, true};

/// Check that the inputs list and the outputs implement a type (never starts another walk).
inline constexpr WalkRules kListedCheck{WalkRules::Lists, WalkRules::Supports, false, false};

inline bool Passes(TOWPin *pin, WalkRules::Test test, const platform::TGUID &id) {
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
inline std::vector<TOWBasicSinkPin *> LinkedInputs(TOWSourcePin *p) {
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

/// Lists pin's own types in List, then narrows them by a walk on the side rules name that enters
/// the pin's type group at each of entries (through enter); the walk ends at Origin.
template <class Entry>
void CollectGroupTypes(TOWStreamPin &pin, const WalkRules &rules, TOWPinTypeRestricted &List,
                       TOWBasicPin *Origin, const std::vector<Entry *> &entries,
                       void (TypeWalk::*enter)(Entry *)) {
    AppendOwnTypes(pin.StreamTypes(), List);
    TypeWalk walk(rules, List, Origin);
    for (Entry *entry : entries)
        (walk.*enter)(entry);
}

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

/// Check that the inputs implement and the outputs list a type.
inline constexpr WalkRules kAcceptedCheck{WalkRules::Supports, WalkRules::Lists, false, false};

} // namespace framework
