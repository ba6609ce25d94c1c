#include "platform/threads/Event.h"

#include "platform/threads/TimedWait.h"

namespace platform {

TEvent::TEvent(bool manualReset, bool initialState)
    : FManualReset(manualReset), FSignaled(initialState) {}

void TEvent::SetEvent() {
    std::lock_guard lock(FMutex);
    FSignaled = true;
    if (FManualReset)
        FChanged.notify_all();
    else
        FChanged.notify_one();
}

void TEvent::ResetEvent() {
    std::lock_guard lock(FMutex);
    FSignaled = false;
}

bool TEvent::WaitFor(std::uint32_t milliseconds) {
    std::unique_lock lock(FMutex);
    if (!WaitUntilReady(FChanged, lock, milliseconds, [this] { return FSignaled; }))
        return false;
    if (!FManualReset)
        FSignaled = false;
    return true;
}

} // namespace platform
