#include "framework/pins/stream/SourcePin.h"

#include "framework/pins/base/PinListeners.h"
#include "framework/pins/links/FormatConverter.h"
#include "framework/pins/links/TypeNegotiation.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace framework {

namespace {

constexpr int kMostNestedNewLinks = 10;

} // namespace

TOWNotifyResult TOWSourcePin::Notify(const OperationRef &Operation) {
    return SendToSinks(nullptr, Operation);
}

TOWNotifyResult TOWSourcePin::SendToSinks(TOWBasicPin *Pin, const OperationRef &Operation) {
    // No lock of the owner is held while receivers run; the input side comes back first.
    std::vector<LockSection> unlocks;
    if (FOwnerLock) {
        if (FInputOwnerLock) {
            unlocks.push_back(FInputOwnerLock->UnlockAll());
            unlocks.push_back(FOwnerLock->UnlockAllLockInOrder(FInputOwnerLock));
        } else {
            unlocks.push_back(FOwnerLock->UnlockAll());
        }
    }
    return DeliverToEntries(FSinkPins, FInDisconnect, Pin, Operation, std::move(unlocks), false);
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
        PinChangedEvent(this);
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
    const TOWPinEntry *entry = FSinkPins.GetItemByPin(Pin);
    if (!entry)
        return;
    const TOWPinEntry copy = *entry;
    NotifyNewLink(copy.RealPin, copy.SubmitFunction);
}

} // namespace framework
