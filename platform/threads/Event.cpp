#include "platform/threads/Event.h"

#include "platform/threads/TimedWait.h"

#include <algorithm>

namespace platform {

TEvent::TEvent(bool manualReset, bool initialState)
    : FManualReset(manualReset), FSignaled(initialState) {}

void TEvent::SetEvent() {
    // Notified under the lock: a released waiter may free the event as soon as it returns.
    std::lock_guard lock(FMutex);
    // The waiters are released here, not when they next run: a reset cannot take it back.
    if (FManualReset) {
        FSignaled = true;
        for (Waiter *waiter : FWaiters)
            waiter->released = true;
        FWaiters.clear();
    } else if (!FWaiters.empty()) {
        FWaiters.front()->released = true; // the event stays clear
        FWaiters.erase(FWaiters.begin());
    } else {
        FSignaled = true;
    }
    FChanged.notify_all();
}

void TEvent::ResetEvent() {
    std::lock_guard lock(FMutex);
    FSignaled = false;
}

bool TEvent::WaitFor(std::uint32_t milliseconds) {
    std::unique_lock lock(FMutex);
    if (FSignaled) {
        if (!FManualReset)
            FSignaled = false;
        return true;
    }
    if (milliseconds == 0)
        return false;
    Waiter self;
    FWaiters.push_back(&self);
    if (WaitUntilReady(FChanged, lock, milliseconds, [&self] { return self.released; }))
        return true;
    FWaiters.erase(std::find(FWaiters.begin(), FWaiters.end(), &self));
    return false;
}

} // namespace platform
