#pragma once

// A lock-protected queue of operations that waits out a pending stop lock.

#include "framework/locks/Lock.h"
#include "framework/operations/NotifyOperation.h"

#include <deque>

namespace framework {

/// Lock-protected queue of operations. While another thread holds a stop lock on its lock,
/// every call does nothing and answers 0 or nil, so a thread tearing down never waits here.
class TSLOperationList {
public:
    /// A queue on ALock (shared with its owner), or on a lock of its own when ALock is null.
    explicit TSLOperationList(IOWLockRef ALock = nullptr);

    /// Inserts at the front; returns the new count.
    int PushBack(const OperationRef &AValue);
    /// Appends at the end, dropping every older item when SingleItem is set; returns the count.
    int Push(const OperationRef &AValue, bool SingleItem);
    /// Removes and returns the front item; nil when empty.
    OperationRef Pop();
    /// The front item, left in place; nil when empty.
    OperationRef Peek();
    /// Number of queued items.
    int ItemsCount();
    /// Drops every item.
    void Clear();

private:
    IOWLockRef FLock;
    std::deque<OperationRef> FList;
};

} // namespace framework
