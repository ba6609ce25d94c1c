#include "platform/threads/Mutex.h"

#include "platform/threads/TimedWait.h"

namespace platform {

bool TMutex::Acquire(std::uint32_t milliseconds) {
    const TThreadID caller = GetCurrentThreadId();
    std::unique_lock lock(FMutex);
    if (!WaitUntilReady(FReleased, lock, milliseconds,
                        [&] { return FOwner == 0 || FOwner == caller; }))
        return false;
    FOwner = caller;
    ++FDepth;
    return true;
}

bool TMutex::Release() {
    {
        std::lock_guard lock(FMutex);
        if (FOwner != GetCurrentThreadId())
            return false;
        if (--FDepth > 0)
            return true;
        FOwner = 0;
    }
    FReleased.notify_all();
    return true;
}

TThreadID TMutex::Owner() {
    std::lock_guard lock(FMutex);
    return FOwner;
}

} // namespace platform
