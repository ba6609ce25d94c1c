#pragma once

// A wait on a condition with a timeout on the monotonic clock.

#include "platform/threads/Timing.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace platform {

/// Waits on `changed` until `ready()` holds or `milliseconds` pass on the monotonic clock
/// (INFINITE: no limit); true when `ready()` holds at the end.
template <class Ready>
bool WaitUntilReady(std::condition_variable &changed, std::unique_lock<std::mutex> &lock,
                    std::uint32_t milliseconds, Ready ready) {
    if (milliseconds == INFINITE) {
        changed.wait(lock, ready);
        return true;
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    return changed.wait_until(lock, deadline, ready);
}

} // namespace platform
