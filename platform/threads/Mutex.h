#pragma once

// The mutex: owned by the thread that acquired it, with timed waits.

#include "platform/threads/ThreadId.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace platform {

/// A mutex owned by the thread that acquired it: the owner may acquire it again (one release per
/// acquisition) and only the owner can release it.
class TMutex {
public:
    /// Acquires the mutex, waiting up to `milliseconds` (INFINITE: no limit); false on timeout.
    bool Acquire(std::uint32_t milliseconds);
    /// Gives up one acquisition; false when the caller does not own the mutex.
    bool Release();
    /// The owning thread, 0 when none.
    TThreadID Owner();

private:
    std::mutex FMutex;
    std::condition_variable FReleased;
    TThreadID FOwner = 0;
    int FDepth = 0;
};

} // namespace platform
