#pragma once

// The critical section, mutex and semaphore the lock layer names, over the platform's.

#include "platform/threads/CriticalSection.h"
#include "platform/threads/Mutex.h"
#include "platform/threads/Semaphore.h"

#include <cstdint>

namespace framework {

/// Re-entrant critical section: the thread that holds it may enter again.
class TOWCriticalSection {
public:
    /// Enters the section, waiting while another thread holds it.
    void Enter() { FSection.Enter(); }
    /// Leaves one entry of the calling thread.
    void Leave() { FSection.Leave(); }

    // Lets std::lock_guard / std::unique_lock hold the section.
    void lock() { Enter(); }
    void unlock() { Leave(); }

private:
    platform::TCriticalSection FSection;
};

/// Mutex owned by one thread at a time, with a timed wait; only the owner releases it.
class TOWMutex {
public:
    /// Waits up to Milliseconds; False only when the wait timed out.
    bool Acquire(uint32_t Milliseconds) { return FHandle.Acquire(Milliseconds); }
    /// Gives the mutex back; True when the caller owned it.
    bool Release() { return FHandle.Release(); }

private:
    platform::TMutex FHandle;
};

/// Counting semaphore with a maximum count and a timed wait.
class TOWSemaphore {
public:
    /// A semaphore holding AInitialCount releases, never more than AMaximumCount.
    TOWSemaphore(int AInitialCount, int AMaximumCount) : FHandle(AInitialCount, AMaximumCount) {}
    /// Releases ACount times; False (count unchanged) when the maximum would be exceeded.
    bool Increment(int ACount = 1) { return FHandle.Release(ACount); }
    /// Waits up to AMilliseconds for a release; True only when one was taken.
    bool Decrement(uint32_t AMilliseconds) { return FHandle.WaitFor(AMilliseconds); }
    /// Pending releases, for diagnostics and tests.
    int Count() { return FHandle.Count(); }

private:
    platform::TSemaphore FHandle;
};

} // namespace framework
