#include "platform/threads/Semaphore.h"

#include "platform/rtl/Exceptions.h"
#include "platform/threads/Timing.h"
#include "platform/threads/WakeBatch.h"

#include <ctime>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::int64_t kNanosPerMillisecond = 1000000;

static_assert(sizeof(std::atomic<std::int32_t>) == sizeof(std::int32_t) &&
                  std::atomic<std::int32_t>::is_always_lock_free,
              "the count must be a plain futex word");

std::int32_t *Word(std::atomic<std::int32_t> &count) {
    return reinterpret_cast<std::int32_t *>(&count);
}

// Sleeps while the count is still 0, until woken or until `deadline` on the monotonic clock
// (null: no limit).
void SleepWhileEmpty(std::atomic<std::int32_t> &count, const timespec *deadline) {
    syscall(SYS_futex, Word(count), FUTEX_WAIT_BITSET | FUTEX_PRIVATE_FLAG, 0, deadline, nullptr,
            FUTEX_BITSET_MATCH_ANY);
}

} // namespace

TSemaphore::TSemaphore(int initialCount, int maximumCount)
    : FCount(initialCount), FMaximum(maximumCount) {
    if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount)
        throw ERangeError("Semaphore counts out of range.");
}

bool TSemaphore::Release(int count) {
    std::int32_t current = FCount.load();
    do {
        if (count <= 0 || count > FMaximum - current)
            return false;
    } while (!FCount.compare_exchange_weak(current, current + count));
    // Both sides are sequentially consistent: either this sees the waiter, or the waiter sees
    // the release before it sleeps.
    if (FWaiters.load() > 0) {
        if (WakeBatch *batch = WakeBatch::Current())
            batch->Defer(*this, count);
        else
            Wake(count);
    }
    return true;
}

void TSemaphore::Wake(int count) {
    syscall(SYS_futex, Word(FCount), FUTEX_WAKE | FUTEX_PRIVATE_FLAG, count, nullptr, nullptr, 0);
}

bool TSemaphore::TryTake() {
    std::int32_t current = FCount.load();
    while (current > 0)
        if (FCount.compare_exchange_weak(current, current - 1))
            return true;
    return false;
}

bool TSemaphore::WaitFor(std::uint32_t milliseconds) {
    if (TryTake())
        return true;
    if (milliseconds == 0)
        return false;
    const bool timed = milliseconds != INFINITE;
    const std::int64_t until = timed ? MonotonicNanos() + milliseconds * kNanosPerMillisecond : 0;
    const timespec deadline{static_cast<time_t>(until / kNanosPerSecond),
                            static_cast<long>(until % kNanosPerSecond)};
    while (true) {
        FWaiters.fetch_add(1);
        if (FCount.load() == 0)
            SleepWhileEmpty(FCount, timed ? &deadline : nullptr);
        FWaiters.fetch_sub(1);
        if (TryTake())
            return true;
        if (timed && MonotonicNanos() >= until)
            return false;
    }
}

int TSemaphore::Count() {
    return FCount.load();
}

} // namespace platform
