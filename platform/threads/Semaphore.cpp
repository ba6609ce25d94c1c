#include "platform/threads/Semaphore.h"

#include "platform/rtl/Exceptions.h"
#include "platform/threads/TimedWait.h"

namespace platform {

TSemaphore::TSemaphore(int initialCount, int maximumCount)
    : FCount(initialCount), FMaximum(maximumCount) {
    if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount)
        throw ERangeError("Semaphore counts out of range.");
}

bool TSemaphore::Release(int count) {
    {
        std::lock_guard lock(FMutex);
        if (count <= 0 || count > FMaximum - FCount)
            return false;
        FCount += count;
    }
    FChanged.notify_all();
    return true;
}

bool TSemaphore::WaitFor(std::uint32_t milliseconds) {
    std::unique_lock lock(FMutex);
    if (!WaitUntilReady(FChanged, lock, milliseconds, [this] { return FCount > 0; }))
        return false;
    --FCount;
    return true;
}

int TSemaphore::Count() {
    std::lock_guard lock(FMutex);
    return FCount;
}

} // namespace platform
