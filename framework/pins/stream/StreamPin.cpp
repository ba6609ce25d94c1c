#include "framework/pins/stream/StreamPin.h"

#include "framework/pins/base/PinListeners.h"
#include "framework/pins/links/FormatConverter.h"
#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/stream/MultiSinkPin.h"
#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/SourcePin.h"
#include "framework/pins/stream/TypeWalk.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <utility>

namespace framework {

namespace {

constexpr int kMostNestedDeliveries = 200;
constexpr int32_t kLevelStep = 4;
constexpr int32_t kLevelCeiling = 10000;

TOWPinEntry *LiveEntry(std::vector<TOWPinEntry> &entries, TOWBasicPin *realPin) {
    for (TOWPinEntry &entry : entries)
        if (entry.RealPin == realPin)
            return &entry;
    return nullptr;
}

/// A converter serving several links gets the operation once, through the first of them.
void FeedSharedConvertersOnce(std::vector<TOWPinEntry> &snapshot) {
    for (size_t i = snapshot.size(); i-- > 0;) {
        TOWPinEntry &e = snapshot[i];
        if (!e.SubmitFunction || e.ConnectionPin == e.RealPin)
            continue;
        for (size_t j = 0; j < i; ++j)
            if (snapshot[j].ConnectionPin == e.ConnectionPin) {
                e.SubmitFunction = nullptr;
                break;
            }
    }
}

} // namespace

TOWNotifyResult TOWStreamPin::DeliverToEntries(std::vector<TOWPinEntry> &Entries,
                                               const bool &InDisconnect, TOWBasicPin *Pin,
                                               const OperationRef &Operation,
                                               std::vector<LockSection> HeldUnlocks,
                                               bool UnlockOwnerPerSubmit) {
    bool counted = false;
    std::vector<ConverterRef> heldConverters;
    auto endDelivery = [&] {
        HeldUnlocks.clear(); // the holds come back in the order they were given up
        {
            LockSection hold = WriteLock();
            if (!InDisconnect)
                AgeAndSortEntries(Entries);
            if (counted)
                --FInSending;
        }
        LockSection unlocked = UnlockAll();
        heldConverters.clear();
    };

    TOWNotifyResult result = 0;
    try {
        LockSection hold = ReadLock();
        std::vector<TOWPinEntry> snapshot = Entries;
        // The converters serving the links outlive this delivery even if a link goes.
        for (const TOWPinEntry &e : snapshot)
            if (auto *converter = dynamic_cast<TOWFormatConverter *>(
                    e.ConnectionPin ? e.ConnectionPin->PinOwner() : nullptr))
                heldConverters.emplace_back(converter);
        FeedSharedConvertersOnce(snapshot);
        if (FInSending > kMostNestedDeliveries) {
            hold.reset();
            throw platform::EOWException(kDependsOnItself);
        }
        ++FInSending;
        counted = true;
        result = TOWPin::Notify(Operation);

        LockSection inside;
        for (size_t i = 0; i < snapshot.size(); ++i) {
            const TOWPinEntry &e = snapshot[i];
            if ((Pin && e.RealPin != Pin) || !e.SubmitFunction)
                continue;
            hold.reset();
            LockSection entered = FDestroyLock->Lock();
            if (!entered) {
                hold = ReadLock(); // another thread destroys the pin: skip the link
                continue;
            }
            inside = std::move(entered);
            {
                // A link removed since the snapshot may have taken its sink away; while this
                // thread is inside, no further link can go.
                LockSection check = ReadLock();
                const TOWPinEntry *live = LiveEntry(Entries, e.RealPin);
                if (!live || live->ConnectionPin != e.ConnectionPin) {
                    check.reset();
                    hold = ReadLock();
                    continue;
                }
            }
            const TOWNotifyState state = i + 1 == snapshot.size() ? nsLastIteration : 0;
            TOWNotifyResult linkResult;
            {
                LockSection ownerUnlocked;
                if (UnlockOwnerPerSubmit && FOwnerLock)
                    ownerUnlocked = FOwnerLock->UnlockAll();
                linkResult = e.SubmitFunction(e.ConnectionPin, &e.ConnectedID, Operation, state);
            }
            hold = ReadLock();
            if (linkResult & nrDataChanged)
                if (TOWPinEntry *live = LiveEntry(Entries, e.RealPin);
                    live && live->ModificationLevel < kLevelCeiling)
                    live->ModificationLevel += kLevelStep;
        }
    } catch (...) {
        endDelivery();
        throw;
    }
    endDelivery();
    return result;
}

void TOWStreamPin::AgeAndSortEntries(std::vector<TOWPinEntry> &Entries) {
    for (TOWPinEntry &entry : Entries)
        if (entry.ModificationLevel > 0)
            --entry.ModificationLevel;
    std::stable_sort(Entries.begin(), Entries.end(),
                     [](const TOWPinEntry &a, const TOWPinEntry &b) {
                         return a.ModificationLevel < b.ModificationLevel;
                     });
    // One pass: an entry whose after-pin lies behind it moves to directly after it.
    const size_t n = Entries.size();
    for (size_t i = 0; i < n; ++i) {
        TOWBasicPin *after = Entries[i].NotifyAfterPin;
        if (!after)
            continue;
        for (size_t j = i + 1; j < n; ++j)
            if (Entries[j].RealPin == after) {
                const TOWPinEntry moved = Entries[i];
                Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(i));
                Entries.insert(Entries.begin() + static_cast<std::ptrdiff_t>(j), moved);
                break;
            }
    }
}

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

} // namespace framework
