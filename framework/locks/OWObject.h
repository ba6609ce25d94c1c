#pragma once

// The lock-carrying base of pins, pin lists and dispatchers.

#include "framework/locks/Lock.h"
#include "platform/rtl/Persistent.h"

namespace framework {

/// Lock-carrying base of pins, pin lists and dispatchers: each has a lock of its own.
class TOWObject : public platform::TPersistent {
public:
    TOWObject();

    /// A read hold on the object's lock, handed back even when granted under a stop.
    virtual LockSection ReadLock();
    /// A write hold on the object's lock, handed back even when granted under a stop.
    virtual LockSection WriteLock();
    /// Gives up the calling thread's holds on the object's lock while the section lives.
    virtual LockSection UnlockAll();

    /// The object's own lock.
    const std::shared_ptr<TOWLock> &IntLock() const { return FIntLock; }

protected:
    std::shared_ptr<TOWLock> FIntLock;
    TOWCriticalSection FIntLockSection;
};

} // namespace framework
