#include "framework/locks/Lock.h"
#include "framework/locks/LockTrace.h"
#include "platform/threads/ThreadId.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <iterator>
#include <string>
#include <thread>

using namespace framework;

using Clock = std::chrono::steady_clock;

namespace {

/// Runs f on a new thread and waits for it.
template <typename F> auto OnOtherThread(F f) {
    return std::async(std::launch::async, f).get();
}

/// Blocks a thread until the test opens the gate.
struct Gate {
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
};

/// True when another thread gets a real hold on the lock (the watchdog ends a wait forever).
bool OtherThreadGetsLock(const std::shared_ptr<TOWLock> &lock) {
    return OnOtherThread([lock] { return lock->WriteLock() != nullptr; });
}

void ExpectIdle(const std::shared_ptr<TOWLock> &lock) {
    const TOWLock::State s = lock->Snapshot();
    EXPECT_EQ(s.owningThread, 0u);
    EXPECT_EQ(s.inStopCount, 0);
    EXPECT_EQ(s.ownHolds, 0);
    EXPECT_EQ(s.grantedHolds, 0);
}

} // namespace

TEST(Lock, RecursiveHoldsReleaseTheMutexOnlyAfterTheLast) {
    Watchdog dog(std::chrono::seconds(20), "lock");
    auto lock = TOWLock::Create();
    LockSection outer = lock->WriteLock();
    LockSection inner = lock->ReadLock();
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(lock->Snapshot().ownHolds, 2);
    EXPECT_EQ(lock->Snapshot().owningThread, platform::GetCurrentThreadId());
    inner.reset();
    EXPECT_EQ(lock->Snapshot().owningThread, platform::GetCurrentThreadId());
    outer.reset();
    ExpectIdle(lock);
    EXPECT_TRUE(OtherThreadGetsLock(lock));
}

TEST(Lock, SecondThreadWaitsForTheFirst) {
    Watchdog dog(std::chrono::seconds(20), "lock");
    auto lock = TOWLock::Create();
    std::atomic<bool> released{false};
    LockSection held = lock->WriteLock();
    auto waiter = std::async(std::launch::async, [&] {
        LockSection s = lock->WriteLock();
        return released.load();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    released = true;
    held.reset();
    EXPECT_TRUE(waiter.get());
    ExpectIdle(lock);
}

TEST(Lock, StopLockTurnsOtherThreadsAwayWithoutWaiting) {
    Watchdog dog(std::chrono::seconds(20), "lock");
    auto lock = TOWLock::Create();
    LockSection stop = lock->StopLock();
    EXPECT_EQ(lock->Snapshot().inStopCount, 1);
    OnOtherThread([&] {
        EXPECT_EQ(lock->ReadLock(), nullptr);
        EXPECT_EQ(lock->WriteLock(), nullptr);
        EXPECT_EQ(lock->Snapshot().grantedHolds, 0);
        LockSection granted = lock->HoldSection(true, nullptr);
        ASSERT_TRUE(granted);
        EXPECT_EQ(lock->Snapshot().grantedHolds, 1);
    });
    EXPECT_EQ(lock->Snapshot().grantedHolds, 0);
    // The stop holder's own requests and a second stop never wait.
    LockSection again = lock->WriteLock();
    LockSection stop2 = lock->StopLock();
    EXPECT_TRUE(again && stop2);
    stop2.reset();
    again.reset();
    stop.reset();
    ExpectIdle(lock);
}

TEST(Lock, StopRequestWaitsForTheHolderThenHolds) {
    Watchdog dog(std::chrono::seconds(20), "lock");
    auto lock = TOWLock::Create();
    Gate release;
    std::promise<void> holding;
    auto holder = std::async(std::launch::async, [&] {
        LockSection s = lock->WriteLock();
        holding.set_value();
        release.opened.wait();
    });
    holding.get_future().wait();
    auto stopper = std::async(std::launch::async, [&] {
        LockSection stop = lock->StopLock();
        return lock->Snapshot().owningThread == platform::GetCurrentThreadId();
    });
    // While the stop is being acquired, newcomers are turned away at once.
    while (lock->Snapshot().inStopCount == 0)
        std::this_thread::yield();
    EXPECT_EQ(lock->WriteLock(), nullptr);
    release.open.set_value();
    holder.get();
    EXPECT_TRUE(stopper.get());
    ExpectIdle(lock);
}

TEST(Lock, UnlockAllByAThreadHoldingNothingChangesNothing) {
    Watchdog dog(std::chrono::seconds(20), "lock");
    auto lock = TOWLock::Create();
    LockSection held = lock->WriteLock();
    OnOtherThread([&] {
        LockSection none = lock->UnlockAll();
        EXPECT_EQ(lock->Snapshot().ownHolds, 1);
        none.reset();
        EXPECT_EQ(lock->Snapshot().ownHolds, 1);
    });
    held.reset();
    ExpectIdle(lock);
}

TEST(Lock, UnlockAllGivesUpRecursiveHoldsAndRestoresThem) {
    Watchdog dog(std::chrono::seconds(20), "lock");
    auto lock = TOWLock::Create();
    LockSection a = lock->WriteLock();
    LockSection b = lock->WriteLock();
    {
        LockSection unlocked = lock->UnlockAll();
        ExpectIdle(lock);
        EXPECT_TRUE(OtherThreadGetsLock(lock));
    }
    EXPECT_EQ(lock->Snapshot().ownHolds, 2);
    b.reset();
    EXPECT_EQ(lock->Snapshot().owningThread, platform::GetCurrentThreadId());
    a.reset();
    ExpectIdle(lock);
}

// A delivery made under the thread's own stop gives its holds up and takes them back on the
// mutex: later requests of that thread still hold, and other threads stay out until the end.
TEST(Lock, UnlockAllUnderTheThreadsOwnStopRestoresOnTheMutex) {
    Watchdog dog(std::chrono::seconds(20), "lock");
    auto lock = TOWLock::Create();
    LockSection held = lock->WriteLock();
    LockSection stop = lock->StopLock();
    lock->UnlockAll().reset();
    EXPECT_EQ(lock->Snapshot().owningThread, platform::GetCurrentThreadId());
    EXPECT_NE(lock->ReadLock(), nullptr);
    stop.reset();
    EXPECT_EQ(lock->Snapshot().owningThread, platform::GetCurrentThreadId());
    EXPECT_EQ(lock->Snapshot().grantedHolds, 0);
    held.reset();
    ExpectIdle(lock);
    EXPECT_TRUE(OtherThreadGetsLock(lock));
}

// An unlock-all by an uninvolved thread must not take the holds another thread was granted
// during a stop; afterwards every count returns to zero and the mutex is free.
TEST(Lock, UnlockAllNeverTakesOtherThreadsGrantedHolds) {
    Watchdog dog(std::chrono::seconds(20), "lock");
    auto lock = TOWLock::Create();
    LockSection stop = lock->StopLock();
    Gate release;
    std::promise<void> granted;
    auto grantee = std::async(std::launch::async, [&] {
        LockSection s = lock->HoldSection(false, nullptr);
        granted.set_value();
        release.opened.wait();
    });
    granted.get_future().wait();
    OnOtherThread([&] {
        LockSection none = lock->UnlockAll();
        EXPECT_EQ(lock->Snapshot().grantedHolds, 1);
    });
    EXPECT_EQ(lock->Snapshot().grantedHolds, 1);
    release.open.set_value();
    grantee.get();
    stop.reset();
    ExpectIdle(lock);
    EXPECT_TRUE(OtherThreadGetsLock(lock));
}

// The owner gives up its holds while another thread waits for a stop; its restore is then
// counted as granted under that stop and must never wait for the mutex.
TEST(Lock, RestoreUnderAnotherThreadsStopIsGrantedWithoutWaiting) {
    Watchdog dog(std::chrono::seconds(20), "lock");
    auto lock = TOWLock::Create();
    LockSection held = lock->WriteLock();
    Gate endStop;
    std::promise<void> stopHeld;
    auto stopper = std::async(std::launch::async, [&] {
        LockSection stop = lock->StopLock();
        stopHeld.set_value();
        endStop.opened.wait();
    });
    while (lock->Snapshot().inStopCount == 0)
        std::this_thread::yield();
    {
        LockSection unlocked = lock->UnlockAll();
        stopHeld.get_future().wait();
    }
    EXPECT_EQ(lock->Snapshot().grantedHolds, 1);
    endStop.open.set_value();
    stopper.get();
    held.reset();
    ExpectIdle(lock);
}

TEST(Lock, UnlockAllLockInOrderTakesTheFirstLockBeforeRestoring) {
    Watchdog dog(std::chrono::seconds(20), "lock");
    auto a = TOWLock::Create();
    auto b = TOWLock::Create();
    Gate releaseA;
    std::promise<void> aHeldElsewhere;
    std::atomic<uint32_t> restorer{0};
    LockSection hold = a->WriteLock();
    LockSection unlocked = a->UnlockAllLockInOrder(b);
    auto other = std::async(std::launch::async, [&] {
        LockSection s = a->WriteLock();
        aHeldElsewhere.set_value();
        releaseA.opened.wait();
    });
    aHeldElsewhere.get_future().wait();
    restorer = platform::GetCurrentThreadId();
    std::thread releaseLater([&] {
        // The restoring thread holds B while it waits to take A back.
        while (b->Snapshot().owningThread != restorer.load())
            std::this_thread::yield();
        EXPECT_NE(a->Snapshot().owningThread, restorer.load());
        releaseA.open.set_value();
    });
    unlocked.reset();
    releaseLater.join();
    other.get();
    EXPECT_EQ(a->Snapshot().owningThread, platform::GetCurrentThreadId());
    EXPECT_EQ(b->Snapshot().owningThread, 0u);
    hold.reset();
    ExpectIdle(a);
    ExpectIdle(b);
}

// A pin's request names its component's lock as slave: after the first failed 20 ms wait
// (about 210 ms in all) it gives up its thread's component holds, which breaks the cycle
// "one thread holds the component and waits for the pin, the other the reverse".
TEST(Lock, SlaveLockIsGivenUpAfterAbout210MsAndRestored) {
    Watchdog dog(std::chrono::seconds(20), "lock");
    auto pin = TOWLock::Create();
    auto component = TOWLock::Create();
    std::promise<void> pinHeld;
    Clock::time_point componentReached;
    auto other = std::async(std::launch::async, [&] {
        LockSection p = pin->WriteLock();
        pinHeld.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        LockSection c = component->WriteLock();
        componentReached = Clock::now();
    });
    LockSection c = component->WriteLock();
    pinHeld.get_future().wait();
    const auto start = Clock::now();
    {
        LockSection p = pin->HoldSection(true, component.get());
        EXPECT_EQ(component->Snapshot().owningThread, 0u) << "component holds given up";
    }
    other.get();
    EXPECT_GE(componentReached - start, std::chrono::milliseconds(180));
    EXPECT_EQ(component->Snapshot().owningThread, platform::GetCurrentThreadId())
        << "holds restored";
    EXPECT_EQ(component->Snapshot().ownHolds, 1);
    c.reset();
    ExpectIdle(component);
    ExpectIdle(pin);
}

TEST(Semaphore, IncrementBeyondTheMaximumFails) {
    TOWSemaphore semaphore(0, 2);
    EXPECT_TRUE(semaphore.Increment(2));
    EXPECT_FALSE(semaphore.Increment(1));
    EXPECT_EQ(semaphore.Count(), 2);
    EXPECT_TRUE(semaphore.Decrement(0));
    EXPECT_TRUE(semaphore.Decrement(0));
    EXPECT_FALSE(semaphore.Decrement(1));
}

TEST(LockTrace, EventNamesArePaddedToEighteen) {
    const char *const names[] = {
        "None",
        "Error",
        "Create",
        "Destroy",
        "BeginWriteCreate",
        "WriteCreate",
        "BeginWriteDestroy",
        "WriteDestroy",
        "BeginReadCreate",
        "ReadCreate",
        "BeginReadDestroy",
        "ReadDestroy",
        "BeginStopCreate",
        "StopCreate",
        "BeginStopDestroy",
        "StopDestroy",
        "BeginUnlockCreate",
        "UnlockCreate",
        "BeginUnlockDestroy",
        "UnlockDestroy",
    };
    for (size_t code = 0; code < std::size(names); ++code) {
        std::string expected = names[code];
        expected.resize(18, ' ');
        EXPECT_EQ(LockTraceEventName(static_cast<LockTraceEvent>(code)), expected) << code;
    }
}
