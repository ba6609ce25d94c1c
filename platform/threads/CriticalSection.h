#pragma once

// The critical section: a recursive lock.

#include <mutex>

namespace platform {

/// A recursive lock: the holding thread may enter again and leaves once per entry.
class TCriticalSection {
public:
    /// Waits until the section is free or already held by the caller, then holds it once more.
    void Enter() { FMutex.lock(); }
    /// Holds the section when that needs no wait; true when it is held.
    bool TryEnter() { return FMutex.try_lock(); }
    /// Gives up one hold; only the holding thread may call it.
    void Leave() { FMutex.unlock(); }

private:
    std::recursive_mutex FMutex;
};

} // namespace platform
