#pragma once

// The counting semaphore with a maximum count.

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace platform {

/// A counting semaphore with a maximum count.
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
    std::mutex FMutex;
    std::condition_variable FChanged;
    int FCount;
    const int FMaximum;
};

} // namespace platform
