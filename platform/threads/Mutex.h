#pragma once

// The mutex: owned by the thread that acquired it, with timed waits.

#include "platform/threads/ThreadId.h"

#include <cstdint>
#include <memory>

namespace platform {

/// A mutex owned by the thread that acquired it: the owner may acquire it again (one release per
/// acquisition) and only the owner can release it. A thread that ends while it owns the mutex
/// abandons it: the next thread to wait for it acquires it.
class TMutex {
public:
    TMutex();

    /// Acquires the mutex, waiting up to `milliseconds` (INFINITE: no limit); false on timeout.
    bool Acquire(std::uint32_t milliseconds);
    /// Gives up one acquisition; false when the caller does not own the mutex.
    bool Release();
    /// The owning thread, 0 when none.
    TThreadID Owner();

    /// What the mutex holds; shared with the owning thread, which abandons it when it ends.
    struct State;

private:
    std::shared_ptr<State> FState;
};

} // namespace platform
