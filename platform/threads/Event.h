#pragma once

// Events: manual-reset and auto-reset signals that threads wait for.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

/// A signal that threads wait for: a manual-reset event stays set until reset; an auto-reset
/// event lets exactly one waiter through and resets itself. A set releases the threads waiting
/// at that moment even when a reset follows before they run.
class TEvent {
public:
    /// `manualReset`: stays set for every waiter; `initialState`: starts set.
    explicit TEvent(bool manualReset = true, bool initialState = false);

    /// Sets the event, releasing the waiters it admits.
    void SetEvent();
    /// Clears the event.
    void ResetEvent();
    /// Waits up to `milliseconds` (INFINITE: no limit); true when the event was set.
    bool WaitFor(std::uint32_t milliseconds);

private:
    /// One waiting thread; a set marks it released.
    struct Waiter {
        bool released = false;
    };

    std::mutex FMutex;
    std::condition_variable FChanged;
    const bool FManualReset;
    bool FSignaled;
    std::vector<Waiter *> FWaiters; // in the order they began to wait
};

} // namespace platform
