#include "framework/operations/NotifyOperation.h"
#include "framework/pins/SourcePin.h"
#include "framework/pins/TypeNegotiation.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace framework {
namespace {

constexpr int kMostNestedDeliveries = 200;
constexpr int kMostNestedNewLinks = 10;
constexpr int32_t kLevelStep = 4;
constexpr int32_t kLevelCeiling = 10000;
constexpr const char *kDependsOnItself =
    "The pin depends on itself. Please protect with functional dependency.";

} // namespace

TOWNotifyResult TOWSourcePin::Notify(const OperationRef &Operation) {
    return SendToSinks(nullptr, Operation);
}

TOWNotifyResult TOWSourcePin::SendToSinks(TOWBasicPin *Pin, const OperationRef &Operation) {
    // No lock of the owner is held while receivers run; the input side comes back first.
    LockSection inputUnlocked, ownerUnlocked;
    if (FOwnerLock) {
        if (FInputOwnerLock) {
            inputUnlocked = FInputOwnerLock->UnlockAll();
            ownerUnlocked = FOwnerLock->UnlockAllLockInOrder(FInputOwnerLock);
        } else {
            ownerUnlocked = FOwnerLock->UnlockAll();
        }
    }
    bool counted = false;
    std::vector<ConverterRef> heldConverters;
    auto endDelivery = [&] {
        inputUnlocked.reset();
        ownerUnlocked.reset();
        LockSection hold = WriteLock();
        if (!FInDisconnect)
            AgeAndSortSinkEntries();
        if (counted)
            --FInSending;
        hold.reset();
        LockSection unlocked = UnlockAll();
        heldConverters.clear();
    };

    TOWNotifyResult result = 0;
    try {
        LockSection hold = ReadLock();
        std::vector<TOWPinEntry> snapshot = FSinkPins;
        // The converters serving the links outlive this delivery even if a link goes.
        for (const TOWPinEntry &e : snapshot)
            if (auto *converter = dynamic_cast<TOWFormatConverter *>(
                    e.ConnectionPin ? e.ConnectionPin->PinOwner() : nullptr))
                heldConverters.emplace_back(converter);
        // A converter serving several links gets the operation once, through the first.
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
        if (FInSending > kMostNestedDeliveries) {
            hold.reset();
            throw platform::EOWException(kDependsOnItself);
        }
        ++FInSending;
        counted = true;
        result = TOWStreamPin::Notify(Operation);

        LockSection inside;
        for (size_t i = 0; i < snapshot.size(); ++i) {
            const TOWPinEntry &e = snapshot[i];
            if (Pin && e.RealPin != Pin)
                continue;
            if (!e.SubmitFunction)
                continue;
            hold.reset();
            LockSection entered = FDestroyLock->Lock();
            if (entered) {
                inside = std::move(entered);
                const TOWNotifyState state = i + 1 == snapshot.size() ? nsLastIteration : 0;
                const TOWNotifyResult linkResult =
                    e.SubmitFunction(e.ConnectionPin, &e.ConnectedID, Operation, state);
                hold = ReadLock();
                if (linkResult & nrDataChanged)
                    if (TOWPinEntry *live = EntryOf(e.RealPin);
                        live && live->ModificationLevel < kLevelCeiling)
                        live->ModificationLevel += kLevelStep;
            } else {
                hold = ReadLock();
            }
        }
    } catch (...) {
        endDelivery();
        throw;
    }
    endDelivery();
    return result;
}

void TOWSourcePin::AgeAndSortSinkEntries() {
    LockSection hold = WriteLock();
    for (TOWPinEntry &entry : FSinkPins)
        if (entry.ModificationLevel > 0)
            --entry.ModificationLevel;
    std::stable_sort(FSinkPins.begin(), FSinkPins.end(),
                     [](const TOWPinEntry &a, const TOWPinEntry &b) {
                         return a.ModificationLevel < b.ModificationLevel;
                     });
    // One pass: an entry whose after-pin lies behind it moves to directly after it.
    const size_t n = FSinkPins.size();
    for (size_t i = 0; i < n; ++i) {
        TOWBasicPin *after = FSinkPins[i].NotifyAfterPin;
        if (!after)
            continue;
        for (size_t j = i + 1; j < n; ++j)
            if (FSinkPins[j].RealPin == after) {
                TOWPinEntry moved = FSinkPins[i];
                FSinkPins.erase(FSinkPins.begin() + static_cast<std::ptrdiff_t>(i));
                FSinkPins.insert(FSinkPins.begin() + static_cast<std::ptrdiff_t>(j), moved);
                break;
            }
    }
}

void TOWSourcePin::NotifyNewLink(TOWBasicPin *Sink, const TOWSubmit &SubmitFunction) {
    if (!SubmitFunction)
        return;
    platform::TGUID id;
    {
        LockSection hold = WriteLock();
        if (FInSending > kMostNestedNewLinks)
            throw platform::EOWException(kDependsOnItself);
        ++FInSending;
        id = NegotiateLinkType(this, Sink, true, false).ID;
    }
    auto lower = [this] {
        LockSection hold = WriteLock();
        --FInSending;
    };
    try {
        LockSection unlocked = UnlockAll();
        if (LockSection entered = FDestroyLock->Lock()) {
            LockSection ownerUnlocked;
            if (FOwnerLock)
                ownerUnlocked = FOwnerLock->UnlockAllLockInOrder(FInputOwnerLock);
            const OperationRef operation = platform::MakeRef<TOWNotifyOperation>();
            SubmitFunction(Sink, &id, operation, nsNewLink | nsLastIteration);
        }
    } catch (...) {
        lower();
        throw;
    }
    lower();
}

void TOWSourcePin::NotifyNewLinkTo(TOWBasicPin *Pin) {
    LockSection hold = WriteLock();
    const TOWPinEntry *entry = EntryOf(Pin);
    if (!entry)
        return;
    const TOWPinEntry copy = *entry;
    NotifyNewLink(copy.RealPin, copy.SubmitFunction);
}

} // namespace framework
