#include "framework/locks/DestroyLock.h"
#include "framework/locks/OWObject.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace framework;

TEST(DestroyLock, WaitsForOtherThreadsAndTurnsNewcomersAway) {
    Watchdog dog(std::chrono::seconds(20), "DestroyLockTest");
    TOWObject owner;
    auto lock = TOWDestroyLock::Create(&owner);
    std::promise<void> inside;
    std::promise<void> leave;
    auto user = std::async(std::launch::async, [&] {
        LockSection s = lock->Lock();
        inside.set_value();
        leave.get_future().wait();
    });
    inside.get_future().wait();
    std::atomic<bool> destroyed{false};
    auto destroyer = std::async(std::launch::async, [&] {
        LockSection d = lock->DestroyLock();
        destroyed = true;
        EXPECT_TRUE(lock->Lock()) << "the destroying thread may still enter";
    });
    while (lock->Destroying() == 0)
        std::this_thread::yield();
    EXPECT_EQ(lock->Lock(), nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(destroyed.load());
    leave.set_value();
    user.get();
    destroyer.get();
    EXPECT_TRUE(destroyed.load());
    EXPECT_EQ(lock->Destroying(), 0);
    EXPECT_EQ(lock->LockCount(), 0);
    EXPECT_TRUE(lock->Lock());
}

// A thread destroying an object it is itself inside (a receiver unlinking the pin that delivers
// to it) must not wait for its own entries.
TEST(DestroyLock, DestroyingThreadPassesItsOwnEntries) {
    Watchdog dog(std::chrono::seconds(20), "DestroyLockTest");
    TOWObject owner;
    auto lock = TOWDestroyLock::Create(&owner);
    LockSection entered = lock->Lock();
    {
        LockSection d = lock->DestroyLock();
        EXPECT_EQ(lock->Destroying(), 1);
        {
            LockSection lifted = lock->DestroyUnlockLock();
            EXPECT_EQ(lock->Destroying(), 0);
        }
        EXPECT_EQ(lock->Destroying(), 1);
    }
    EXPECT_EQ(lock->Destroying(), 0);
    entered.reset();
    EXPECT_EQ(lock->LockCount(), 0);
}

TEST(DestroyLock, GivesUpTheOwnersHoldsWhileWaiting) {
    Watchdog dog(std::chrono::seconds(20), "DestroyLockTest");
    TOWObject owner;
    auto lock = TOWDestroyLock::Create(&owner);
    std::promise<void> inside;
    auto user = std::async(std::launch::async, [&] {
        LockSection s = lock->Lock();
        inside.set_value();
        // Needs the owner's lock before it can leave.
        LockSection w = owner.WriteLock();
    });
    inside.get_future().wait();
    LockSection ownerHold = owner.WriteLock();
    LockSection d = lock->DestroyLock();
    user.get();
    EXPECT_EQ(owner.IntLock()->Snapshot().ownHolds, 1) << "owner holds restored";
}
