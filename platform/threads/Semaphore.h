#pragma once

// The counting semaphore with a maximum count.

#include <atomic>
#include <cstdint>

namespace platform {

class WakeBatch;

/// A counting semaphore with a maximum count. The count is a futex word: a release with nobody
/// waiting makes no system call, and a woken waiter takes its release without a lock. Inside a
/// WakeBatch the waiters are woken when the batch closes.
class TSemaphore {
public:
    /// Starts at `initialCount`; raises ERangeError unless
    /// 0 <= initialCount <= maximumCount and maximumCount > 0.
    TSemaphore(int initialCount, int maximumCount);

    /// Adds `count` releases; false, with the count unchanged, when `count` is not positive or
    /// the maximum would be exceeded.
    bool Release(int count = 1);
    /// Takes one release, waiting up to `milliseconds` (INFINITE: no limit); false on timeout.
    bool WaitFor(std::uint32_t milliseconds);
    /// The releases not yet taken.
    int Count();

private:
    friend class WakeBatch;
    /// Wakes up to `count` sleeping waiters.
    void Wake(int count);
    /// Takes one release when there is one.
    bool TryTake();

    std::atomic<std::int32_t> FCount;
    std::atomic<std::int32_t> FWaiters{0};
    const int FMaximum;
};

} // namespace platform
