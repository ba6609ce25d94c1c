#pragma once

// Semaphore wake-ups held back until a burst of releases is over.

#include <array>
#include <cstddef>

namespace platform {

class TSemaphore;

/// While one is open on a thread, the semaphores released there wake their sleeping waiters only
/// when it closes: a burst of releases wakes a waiter once, for all of them, and never lets it
/// run between two of them. The counts change at once. The semaphores must outlive the batch,
/// and the thread must not wait for a waiter it released while the batch is open.
class WakeBatch {
public:
    /// Opens a batch on this thread; inside an open one it adds to that one.
    WakeBatch();
    /// Wakes the waiters owed, when this is the outermost batch.
    ~WakeBatch();
    WakeBatch(const WakeBatch &) = delete;
    WakeBatch &operator=(const WakeBatch &) = delete;

    /// The batch open on this thread, or null.
    static WakeBatch *Current();
    /// Notes that `semaphore` owes `count` waiters a wake-up (at once when too many are owed).
    void Defer(TSemaphore &semaphore, int count);

private:
    struct Owed {
        TSemaphore *semaphore;
        int count;
    };
    static constexpr std::size_t kMostOwed = 8;

    bool outermost_;
    std::array<Owed, kMostOwed> owed_{};
    std::size_t owedCount_ = 0;
};

} // namespace platform
