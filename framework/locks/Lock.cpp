#include "framework/locks/Lock.h"

#include "framework/locks/LockTrace.h"
#include "platform/threads/ThreadId.h"

#include <algorithm>
#include <mutex>

namespace framework {
namespace {

constexpr uint32_t kLongestRequestWaitMs = 20;
constexpr uint32_t kStopWaitSliceMs = 1000;

/// Base of every section: keeps the lock alive while the hold lasts.
class TOWSimpleLockSection : public IOWLockSection {
protected:
    explicit TOWSimpleLockSection(std::shared_ptr<TOWLock> AOwner) : FOwner(std::move(AOwner)) {}
    std::shared_ptr<TOWLock> FOwner;
};

/// A read or write hold; FLocked tells whether it stands on the mutex.
class TOWSimpleHoldSection final : public TOWSimpleLockSection {
public:
    TOWSimpleHoldSection(std::shared_ptr<TOWLock> AOwner, bool AWrite, IOWLock *ASlave)
        : TOWSimpleLockSection(std::move(AOwner)), FWrite(AWrite) {
        Trace(LockTraceEvent::BeginReadCreate, LockTraceEvent::BeginWriteCreate);
        uint32_t wait = 1;
        for (;;) {
            if (FOwner->TryLock(wait)) {
                FLocked = true;
                break;
            }
            if (FOwner->GrantUnderStop())
                break; // FLocked stays false: granted under another thread's stop
            if (wait < kLongestRequestWaitMs)
                ++wait;
            else if (ASlave && !FUnlockSection)
                FUnlockSection = ASlave->UnlockAll();
        }
        Trace(LockTraceEvent::ReadCreate, LockTraceEvent::WriteCreate);
    }

    ~TOWSimpleHoldSection() override {
        Trace(LockTraceEvent::BeginReadDestroy, LockTraceEvent::BeginWriteDestroy);
        FOwner->ReleaseLock();
        Trace(LockTraceEvent::ReadDestroy, LockTraceEvent::WriteDestroy);
        // FUnlockSection restores the slave's holds after this hold is gone.
    }

    bool Locked() const { return FLocked; }

private:
    void Trace(LockTraceEvent read, LockTraceEvent write) const {
        TraceLockEvent(FOwner.get(), this, FWrite ? write : read, platform::GetCurrentThreadId());
    }

    bool FWrite;
    bool FLocked = false;
    LockSection FUnlockSection;
};

/// A stop hold: other threads' requests fail at once while it lives.
class TOWSimpleStopLockSection final : public TOWSimpleLockSection {
public:
    explicit TOWSimpleStopLockSection(std::shared_ptr<TOWLock> AOwner)
        : TOWSimpleLockSection(std::move(AOwner)) {
        TraceLockEvent(FOwner.get(), this, LockTraceEvent::BeginStopCreate,
                       platform::GetCurrentThreadId());
        FOwner->AcquireStop();
        TraceLockEvent(FOwner.get(), this, LockTraceEvent::StopCreate,
                       platform::GetCurrentThreadId());
    }
    ~TOWSimpleStopLockSection() override {
        TraceLockEvent(FOwner.get(), this, LockTraceEvent::BeginStopDestroy,
                       platform::GetCurrentThreadId());
        FOwner->ReleaseStop();
        TraceLockEvent(FOwner.get(), this, LockTraceEvent::StopDestroy,
                       platform::GetCurrentThreadId());
    }
};

/// Gives up the calling thread's holds; its end takes them back (after AFirstLock if given).
class TOWSimpleUnlockSection final : public TOWSimpleLockSection {
public:
    TOWSimpleUnlockSection(std::shared_ptr<TOWLock> AOwner, IOWLockRef AFirstLock)
        : TOWSimpleLockSection(std::move(AOwner)), FFirstLockIntf(std::move(AFirstLock)) {
        TraceLockEvent(FOwner.get(), this, LockTraceEvent::BeginUnlockCreate,
                       platform::GetCurrentThreadId());
        FCountLocks = FOwner->SaveAndClearHolds();
        TraceLockEvent(FOwner.get(), this, LockTraceEvent::UnlockCreate,
                       platform::GetCurrentThreadId());
    }
    ~TOWSimpleUnlockSection() override {
        TraceLockEvent(FOwner.get(), this, LockTraceEvent::BeginUnlockDestroy,
                       platform::GetCurrentThreadId());
        LockSection first;
        if (FFirstLockIntf)
            first = FFirstLockIntf->WriteLock();
        FOwner->RestoreLocks(FCountLocks);
        first.reset();
        TraceLockEvent(FOwner.get(), this, LockTraceEvent::UnlockDestroy,
                       platform::GetCurrentThreadId());
    }

private:
    IOWLockRef FFirstLockIntf;
    int FCountLocks = 0;
};

} // namespace

std::shared_ptr<TOWLock> TOWLock::Create() {
    std::shared_ptr<TOWLock> lock(new TOWLock());
    TraceLockEvent(lock.get(), nullptr, LockTraceEvent::Create, platform::GetCurrentThreadId());
    return lock;
}

TOWLock::TOWLock() = default;

TOWLock::~TOWLock() {
    TraceLockEvent(this, nullptr, LockTraceEvent::Destroy, platform::GetCurrentThreadId());
}

TOWLock::HoldRecord &TOWLock::RecordOf(uint32_t AThread) {
    auto it = std::find_if(FRecords.begin(), FRecords.end(),
                           [AThread](const HoldRecord &r) { return r.thread == AThread; });
    if (it != FRecords.end())
        return *it;
    return FRecords.emplace_back(HoldRecord{AThread, 0, 0});
}

void TOWLock::DropEmptyRecord(uint32_t AThread) {
    std::erase_if(FRecords, [AThread](const HoldRecord &r) {
        return r.thread == AThread && r.own == 0 && r.granted == 0 && r.stops == 0;
    });
}

bool TOWLock::OtherThreadStops(uint32_t AThread) {
    auto it = std::find_if(FRecords.begin(), FRecords.end(),
                           [AThread](const HoldRecord &r) { return r.thread == AThread; });
    return FInStopCount > (it == FRecords.end() ? 0 : it->stops);
}

bool TOWLock::TryLock(uint32_t AWaitMs) {
    const uint32_t self = platform::GetCurrentThreadId();
    {
        std::lock_guard guard(FIntLockSection);
        if (FOwningThread == self) {
            ++RecordOf(self).own; // recursion never waits
            return true;
        }
        // The thread's own stop does not turn it away: its holds given up for a delivery
        // come back on the mutex.
        if (OtherThreadStops(self))
            return false;
    }
    if (!FLockMutex.Acquire(AWaitMs))
        return false;
    std::lock_guard guard(FIntLockSection);
    FOwningThread = self;
    ++RecordOf(self).own;
    return true;
}

bool TOWLock::GrantUnderStop() {
    std::lock_guard guard(FIntLockSection);
    if (!OtherThreadStops(platform::GetCurrentThreadId()))
        return false;
    ++RecordOf(platform::GetCurrentThreadId()).granted;
    return true;
}

void TOWLock::ReleaseOneHold(uint32_t AThread) {
    HoldRecord &record = RecordOf(AThread);
    if (record.granted > 0)
        --record.granted;
    else if (record.own > 0)
        --record.own;
    if (FOwningThread == AThread && record.own == 0) {
        FOwningThread = 0;
        FLockMutex.Release();
    }
    DropEmptyRecord(AThread);
}

void TOWLock::ReleaseLock() {
    std::lock_guard guard(FIntLockSection);
    ReleaseOneHold(platform::GetCurrentThreadId());
}

void TOWLock::AcquireStop() {
    const uint32_t self = platform::GetCurrentThreadId();
    std::unique_lock guard(FIntLockSection);
    ++FInStopCount;
    ++RecordOf(self).stops;
    if (FOwningThread == self) {
        ++RecordOf(self).own;
        return;
    }
    guard.unlock();
    while (!FLockMutex.Acquire(kStopWaitSliceMs)) {
    }
    guard.lock();
    FOwningThread = self;
    ++RecordOf(self).own;
}

void TOWLock::ReleaseStop() {
    std::lock_guard guard(FIntLockSection);
    --FInStopCount;
    --RecordOf(platform::GetCurrentThreadId()).stops;
    ReleaseOneHold(platform::GetCurrentThreadId());
}

int TOWLock::SaveAndClearHolds() {
    const uint32_t self = platform::GetCurrentThreadId();
    std::lock_guard guard(FIntLockSection);
    HoldRecord &record = RecordOf(self);
    const int saved = record.own + record.granted;
    record.own = record.granted = 0;
    if (FOwningThread == self) {
        FOwningThread = 0;
        FLockMutex.Release();
    }
    DropEmptyRecord(self);
    return saved;
}

void TOWLock::RestoreLocks(int ACount) {
    if (ACount == 0)
        return;
    const uint32_t self = platform::GetCurrentThreadId();
    for (;;) {
        if (TryLock(1)) {
            std::lock_guard guard(FIntLockSection);
            RecordOf(self).own += ACount - 1; // the try added one
            return;
        }
        std::lock_guard guard(FIntLockSection);
        if (OtherThreadStops(self)) {
            RecordOf(self).granted += ACount;
            return;
        }
    }
}

TOWLock::State TOWLock::Snapshot() {
    std::lock_guard guard(FIntLockSection);
    State state{FOwningThread, FInStopCount, 0, 0};
    for (const HoldRecord &r : FRecords) {
        state.ownHolds += r.own;
        state.grantedHolds += r.granted;
    }
    return state;
}

LockSection TOWLock::HoldSection(bool AWrite, IOWLock *ASlave) {
    return std::make_unique<TOWSimpleHoldSection>(shared_from_this(), AWrite, ASlave);
}

LockSection TOWLock::Request(bool AWrite) {
    auto section = std::make_unique<TOWSimpleHoldSection>(shared_from_this(), AWrite, nullptr);
    std::lock_guard guard(FIntLockSection);
    if (section->Locked())
        return section;
    section.reset(); // a hold granted under another thread's stop answers nil
    return nullptr;
}

LockSection TOWLock::ReadLock() {
    return Request(false);
}

LockSection TOWLock::WriteLock() {
    return Request(true);
}

LockSection TOWLock::StopLock() {
    return std::make_unique<TOWSimpleStopLockSection>(shared_from_this());
}

LockSection TOWLock::UnlockAll() {
    return std::make_unique<TOWSimpleUnlockSection>(shared_from_this(), nullptr);
}

LockSection TOWLock::UnlockAllLockInOrder(const IOWLockRef &AFirstLock) {
    return std::make_unique<TOWSimpleUnlockSection>(shared_from_this(), AFirstLock);
}

} // namespace framework
