#pragma once

// The framework's lock: read and write holds, master and slave locks, stop locks and the holds that
// give them up.

#include "framework/locks/OsLocks.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace framework {

class TOWLock;

/// A hold on a lock: the hold lasts exactly as long as this object.
class IOWLockSection {
public:
    virtual ~IOWLockSection() = default;
};

/// A hold handed back by a lock request; empty (nil) when nothing is held. Holds are released
/// on the thread that took them, so a section has one owner and moves, never copies.
using LockSection = std::unique_ptr<IOWLockSection>;

class IOWLock;
/// Shared reference to a lock; a lock lives while any owner or section refers to it.
using IOWLockRef = std::shared_ptr<IOWLock>;

/// Recursive owner lock with stop locks and unlock-all; every framework object locks through it.
class IOWLock {
public:
    virtual ~IOWLock() = default;
    /// Exclusive hold (read flavour); nil when another thread's stop lock is in force.
    virtual LockSection ReadLock() = 0;
    /// Exclusive hold (write flavour); nil when another thread's stop lock is in force.
    virtual LockSection WriteLock() = 0;
    /// Priority hold: while it lives, other threads' requests do not wait.
    virtual LockSection StopLock() = 0;
    /// Gives up all the calling thread's holds until the section ends, then takes them back.
    virtual LockSection UnlockAll() = 0;
    /// As UnlockAll, but takes AFirstLock's write lock before the holds come back.
    virtual LockSection UnlockAllLockInOrder(const IOWLockRef &AFirstLock) = 0;
    /// The lock object behind this interface.
    virtual TOWLock &Instance() = 0;
};

/// The one lock type of the framework: a recursive, thread-owned mutex with per-thread hold
/// records. A thread's record counts its holds standing on the mutex and the holds it was
/// granted without the mutex while another thread's stop lock was in force.
class TOWLock final : public IOWLock, public std::enable_shared_from_this<TOWLock> {
public:
    /// Makes a new, unowned lock.
    static std::shared_ptr<TOWLock> Create();
    ~TOWLock() override;

    LockSection ReadLock() override;
    LockSection WriteLock() override;
    LockSection StopLock() override;
    LockSection UnlockAll() override;
    LockSection UnlockAllLockInOrder(const IOWLockRef &AFirstLock) override;
    TOWLock &Instance() override { return *this; }

    /// A read or write hold that is handed back even when it was only granted under another
    /// thread's stop; the request gives up the calling thread's holds on ASlave (once) after
    /// a failed 20 ms wait and takes them back when the section ends.
    LockSection HoldSection(bool AWrite, IOWLock *ASlave);

    /// The section that guards the counters. It is never held while waiting, so threads that
    /// run without a hold (under another thread's stop) use it to copy or store values safely.
    TOWCriticalSection &InternalSection() { return FIntLockSection; }

    /// Summary of the counters, for diagnostics and tests.
    struct State {
        uint32_t owningThread;
        int inStopCount;
        int ownHolds;     ///< holds standing on the mutex, all threads
        int grantedHolds; ///< holds granted during a stop, all threads
    };
    /// The counters as they are now.
    State Snapshot();

    // Steps used by the sections.
    bool TryLock(uint32_t AWaitMs);
    bool GrantUnderStop();
    void ReleaseLock();
    void AcquireStop();
    void ReleaseStop();
    int SaveAndClearHolds();
    void RestoreLocks(int ACount);

private:
    TOWLock();

    struct HoldRecord {
        uint32_t thread;
        int own;
        int granted;
        int stops = 0; ///< stop locks of this thread in force
    };
    /// True while a stop lock of a thread other than AThread is in force (internal section held).
    bool OtherThreadStops(uint32_t AThread);
    LockSection Request(bool AWrite);
    HoldRecord &RecordOf(uint32_t AThread);
    void DropEmptyRecord(uint32_t AThread);
    void ReleaseOneHold(uint32_t AThread);

    TOWCriticalSection FIntLockSection;
    std::vector<HoldRecord> FRecords;
    std::atomic<int> FInStopCount{0};
    uint32_t FOwningThread = 0;
    TOWMutex FLockMutex;
};

} // namespace framework
