#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace framework {

/// Re-entrant critical section: the thread that holds it may enter again.
class TOWCriticalSection {
public:
    /// Enters the section, waiting while another thread holds it.
    void Enter() { FSection.lock(); }
    /// Leaves one entry of the calling thread.
    void Leave() { FSection.unlock(); }

    // Lets std::lock_guard / std::unique_lock hold the section.
    void lock() { Enter(); }
    void unlock() { Leave(); }

private:
    std::recursive_mutex FSection;
};

/// Mutex owned by one thread at a time, with a timed wait; only the owner releases it.
class TOWMutex {
public:
    /// Waits up to Milliseconds; False only when the wait timed out.
    bool Acquire(uint32_t Milliseconds) {
        std::unique_lock guard(FMutex);
        if (!FFree.wait_for(guard, std::chrono::milliseconds(Milliseconds),
                            [this] { return !FOwned; }))
            return false;
        FOwned = true;
        return true;
    }
    /// Gives the mutex back; the calling thread must own it.
    bool Release() {
        {
            std::lock_guard guard(FMutex);
            FOwned = false;
        }
        FFree.notify_one();
        return true;
    }

private:
    std::mutex FMutex;
    std::condition_variable FFree;
    bool FOwned = false;
};

/// Counting semaphore with a maximum count and a timed wait.
class TOWSemaphore {
public:
    /// A semaphore holding AInitialCount releases, never more than AMaximumCount.
    TOWSemaphore(int AInitialCount, int AMaximumCount)
        : FCount(AInitialCount), FMaximum(AMaximumCount) {}

    /// Releases ACount times; False (count unchanged) when the maximum would be exceeded.
    bool Increment(int ACount = 1) {
        {
            std::lock_guard guard(FMutex);
            if (ACount <= 0 || FCount > FMaximum - ACount)
                return false;
            FCount += ACount;
        }
        FSignal.notify_all();
        return true;
    }

    /// Waits up to AMilliseconds for a release; True only when one was taken.
    bool Decrement(uint32_t AMilliseconds) {
        std::unique_lock guard(FMutex);
        if (!FSignal.wait_for(guard, std::chrono::milliseconds(AMilliseconds),
                              [this] { return FCount > 0; }))
            return false;
        --FCount;
        return true;
    }

    /// Waits without limit for a release.
    void DecrementInfinite() {
        std::unique_lock guard(FMutex);
        FSignal.wait(guard, [this] { return FCount > 0; });
        --FCount;
    }

    /// Pending releases, for diagnostics and tests.
    int Count() {
        std::lock_guard guard(FMutex);
        return FCount;
    }

private:
    std::mutex FMutex;
    std::condition_variable FSignal;
    int FCount;
    const int FMaximum;
};

} // namespace framework
