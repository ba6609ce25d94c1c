#pragma once

// The destroy lock: keeps an object alive while other threads are inside it.

#include "framework/locks/Lock.h"

#include <atomic>
#include <memory>
#include <vector>

namespace framework {

class TOWObject;

/// Keeps an object alive while threads are inside it, and lets one thread wait for the others
/// to leave before it destroys the object. Entries are counted per thread, so a thread that
/// destroys an object it is itself inside (a receiver unlinking the pin that delivers to it)
/// waits only for the other threads.
class TOWDestroyLock : public std::enable_shared_from_this<TOWDestroyLock> {
public:
    /// A destroy lock guarding AOwner (not owned).
    static std::shared_ptr<TOWDestroyLock> Create(TOWObject *AOwner);

    /// Enters the object; nil when another thread is destroying it (leave the object alone).
    LockSection Lock();
    /// Announces destruction and waits until no other thread is inside; while the section
    /// lives only the destroying thread can enter.
    LockSection DestroyLock();
    /// Lifts the destroy state until the section ends.
    LockSection DestroyUnlockLock();

    /// Entries of all threads, for diagnostics and tests.
    int LockCount() const { return FLockCounter.load(); }
    /// Destroy requests in force, for diagnostics and tests.
    int Destroying() const { return FDestroying.load(); }

    // Steps used by the sections.
    void Leave();
    void EndDestroy();
    void AddDestroying(int ACount) { FDestroying += ACount; }

private:
    explicit TOWDestroyLock(TOWObject *AOwner) : FOwner(AOwner) {}
    int OtherThreadsInside(uint32_t AThread);

    struct Entry {
        uint32_t thread;
        int count;
    };
    std::atomic<int> FLockCounter{0};
    std::atomic<int> FDestroying{0};
    TOWObject *FOwner;
    TOWCriticalSection FSection;
    uint32_t FThreadID = 0;
    std::vector<Entry> FEntries;
};

/// Shared reference to a destroy lock.
using IOWDestroyLockRef = std::shared_ptr<TOWDestroyLock>;

} // namespace framework
