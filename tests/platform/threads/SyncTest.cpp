#include "platform/rtl/Exceptions.h"
#include "platform/threads/CriticalSection.h"
#include "platform/threads/Event.h"
#include "platform/threads/Mutex.h"
#include "platform/threads/Semaphore.h"
#include "platform/threads/ThreadId.h"
#include "platform/threads/Timing.h"
#include "platform/threads/WakeBatch.h"
#include "tests/support/ThreadStats.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/Watchdog.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using platform::INFINITE;

class SyncTest : public testing::Test {
    Watchdog FGuard{std::chrono::seconds(30), "synchronisation test"};
};

TEST_F(SyncTest, SemaphoreReleaseRespectsTheMaximum) {
    const struct {
        int initial, maximum, release;
        bool accepted;
        int countAfter;
    } cases[] = {
        {0, 10, 1, true, 1},  {0, 10, 10, true, 10}, {0, 10, 11, false, 0}, {5, 10, 6, false, 5},
        {5, 10, 5, true, 10}, {0, 10, 0, false, 0},  {0, 10, -1, false, 0}, {10, 10, 1, false, 10},
    };
    for (const auto &c : cases) {
        platform::TSemaphore semaphore(c.initial, c.maximum);
        EXPECT_EQ(semaphore.Release(c.release), c.accepted) << c.initial << "+" << c.release;
        EXPECT_EQ(semaphore.Count(), c.countAfter) << c.initial << "+" << c.release;
    }
}

TEST_F(SyncTest, SemaphoreRejectsImpossibleCounts) {
    const int cases[][2] = {{-1, 10}, {11, 10}, {0, 0}, {0, -5}};
    for (const auto &c : cases)
        EXPECT_THROW(platform::TSemaphore(c[0], c[1]), platform::ERangeError)
            << c[0] << "/" << c[1];
}

TEST_F(SyncTest, SemaphoreWaitTakesOneReleaseOrTimesOut) {
    platform::TSemaphore semaphore(2, 10);
    EXPECT_TRUE(semaphore.WaitFor(0));
    EXPECT_TRUE(semaphore.WaitFor(0));
    EXPECT_FALSE(semaphore.WaitFor(0));
    const std::uint32_t before = platform::GetTickCount();
    EXPECT_FALSE(semaphore.WaitFor(30));
    EXPECT_GE(platform::GetTickCount() - before, 30u);
}

TEST_F(SyncTest, SemaphoreWakesEachWaiterOncePerRelease) {
    platform::TSemaphore semaphore(0, 100);
    std::atomic<int> taken{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i)
        waiters.emplace_back([&] {
            for (int k = 0; k < 25; ++k)
                if (semaphore.WaitFor(INFINITE))
                    ++taken;
        });
    for (int i = 0; i < 100; ++i)
        while (!semaphore.Release(1))
            std::this_thread::yield();
    for (auto &waiter : waiters)
        waiter.join();
    EXPECT_EQ(taken.load(), 100);
    EXPECT_EQ(semaphore.Count(), 0);
}

// A burst of releases in a batch, nested ones included, is counted at once but wakes the
// sleeping waiter only when the outermost batch closes.
TEST_F(SyncTest, SemaphoreReleasesInAWakeBatchWakeTheWaiterWhenItCloses) {
    platform::TSemaphore semaphore(0, 10);
    std::atomic<int64_t> waiterId{0};
    std::atomic<int> taken{0};
    std::thread waiter([&] {
        waiterId = platform::GetCurrentThreadId();
        for (int k = 0; k < 3; ++k)
            if (semaphore.WaitFor(INFINITE))
                ++taken;
    });
    ASSERT_TRUE(
        WaitUntil([&] { return waiterId != 0 && ProcessThreads()[waiterId.load()].state == 'S'; }));
    {
        platform::WakeBatch outer;
        {
            platform::WakeBatch inner;
            EXPECT_TRUE(semaphore.Release(2));
        }
        EXPECT_TRUE(semaphore.Release(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(taken.load(), 0);
        EXPECT_EQ(semaphore.Count(), 3);
    }
    waiter.join();
    EXPECT_EQ(taken.load(), 3);
    EXPECT_EQ(platform::WakeBatch::Current(), nullptr);
}

TEST_F(SyncTest, ManualResetEventReleasesEveryWaiterUntilReset) {
    platform::TEvent event(true, false);
    EXPECT_FALSE(event.WaitFor(0));
    std::atomic<int> through{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i)
        waiters.emplace_back([&] {
            if (event.WaitFor(INFINITE))
                ++through;
        });
    event.SetEvent();
    for (auto &waiter : waiters)
        waiter.join();
    EXPECT_EQ(through.load(), 3);
    EXPECT_TRUE(event.WaitFor(0));
    event.ResetEvent();
    EXPECT_FALSE(event.WaitFor(10));
}

TEST_F(SyncTest, AutoResetEventAdmitsOneWaiterPerSet) {
    platform::TEvent event(false, true);
    EXPECT_TRUE(event.WaitFor(0));
    EXPECT_FALSE(event.WaitFor(0));
    event.SetEvent();
    event.SetEvent(); // setting a set event counts once
    EXPECT_TRUE(event.WaitFor(0));
    EXPECT_FALSE(event.WaitFor(0));
}

// A set releases the threads waiting at that moment even when a reset follows before they run:
// all of them for a manual-reset event, one per set for an auto-reset one.
TEST_F(SyncTest, ASetReleasesItsWaitersEvenWhenAResetFollowsAtOnce) {
    constexpr int kWaiters = 3;
    for (const bool manual : {true, false}) {
        platform::TEvent event(manual, false);
        std::atomic<int> through{0};
        std::vector<std::atomic<int64_t>> ids(kWaiters);
        std::vector<std::thread> waiters;
        for (int i = 0; i < kWaiters; ++i)
            waiters.emplace_back([&, i] {
                ids[i] = platform::GetCurrentThreadId();
                if (event.WaitFor(5000))
                    ++through;
            });
        ASSERT_TRUE(WaitUntil([&] {
            const auto threads = ProcessThreads();
            return std::all_of(ids.begin(), ids.end(), [&](const std::atomic<int64_t> &id) {
                const auto found = threads.find(id.load());
                return id != 0 && found != threads.end() && found->second.state == 'S';
            });
        }));
        for (int set = 0; set < (manual ? 1 : kWaiters); ++set) {
            event.SetEvent();
            event.ResetEvent();
        }
        for (auto &waiter : waiters)
            waiter.join();
        EXPECT_EQ(through.load(), kWaiters) << (manual ? "manual" : "auto");
        EXPECT_FALSE(event.WaitFor(0)) << (manual ? "manual" : "auto");
    }
}

TEST_F(SyncTest, MutexBelongsToItsOwnerAndCountsAcquisitions) {
    platform::TMutex mutex;
    EXPECT_FALSE(mutex.Release()); // nobody owns it
    ASSERT_TRUE(mutex.Acquire(INFINITE));
    ASSERT_TRUE(mutex.Acquire(0)); // the owner acquires again without waiting
    EXPECT_EQ(mutex.Owner(), platform::GetCurrentThreadId());

    std::atomic<bool> otherAcquired{true}, otherReleased{true};
    std::thread([&] {
        otherReleased = mutex.Release();
        otherAcquired = mutex.Acquire(20);
    }).join();
    EXPECT_FALSE(otherReleased.load());
    EXPECT_FALSE(otherAcquired.load());

    EXPECT_TRUE(mutex.Release());
    EXPECT_EQ(mutex.Owner(), platform::GetCurrentThreadId()); // one acquisition left
    EXPECT_TRUE(mutex.Release());
    EXPECT_EQ(mutex.Owner(), 0u);
    std::thread([&] {
        otherAcquired = mutex.Acquire(INFINITE);
        otherReleased = mutex.Release();
    }).join();
    EXPECT_TRUE(otherAcquired.load());
    EXPECT_TRUE(otherReleased.load());
}

TEST_F(SyncTest, MutexWaiterGetsItWhenTheOwnerReleases) {
    platform::TMutex mutex;
    ASSERT_TRUE(mutex.Acquire(INFINITE));
    std::atomic<bool> acquired{false};
    std::thread waiter([&] {
        acquired = mutex.Acquire(INFINITE);
        mutex.Release();
    });
    platform::Sleep(10);
    EXPECT_FALSE(acquired.load());
    mutex.Release();
    waiter.join();
    EXPECT_TRUE(acquired.load());
}

// A thread that ends while it owns the mutex abandons it: a thread already waiting acquires it,
// and so does one that comes later, each with one acquisition of its own.
TEST_F(SyncTest, AMutexLeftOwnedByAnEndedThreadGoesToTheNextWaiter) {
    platform::TMutex mutex;
    platform::TEvent ownerMayEnd(true, false);
    std::thread owner([&] {
        EXPECT_TRUE(mutex.Acquire(INFINITE));
        EXPECT_TRUE(mutex.Acquire(INFINITE));
        ownerMayEnd.WaitFor(INFINITE);
    });
    std::atomic<int64_t> waiterId{0};
    std::atomic<bool> acquired{false};
    std::atomic<platform::TThreadID> ownerSeen{0};
    std::thread waiter([&] {
        while (mutex.Owner() == 0)
            std::this_thread::yield();
        waiterId = platform::GetCurrentThreadId();
        acquired = mutex.Acquire(5000);
        ownerSeen = mutex.Owner();
        if (acquired) {
            EXPECT_TRUE(mutex.Release());
        }
    });
    ASSERT_TRUE(
        WaitUntil([&] { return waiterId != 0 && ProcessThreads()[waiterId.load()].state == 'S'; }));
    ownerMayEnd.SetEvent();
    owner.join();
    waiter.join();
    EXPECT_TRUE(acquired.load());
    EXPECT_EQ(ownerSeen.load(), static_cast<platform::TThreadID>(waiterId.load()));
    EXPECT_EQ(mutex.Owner(), 0u);

    std::thread([&] { EXPECT_TRUE(mutex.Acquire(INFINITE)); }).join();
    EXPECT_TRUE(mutex.Acquire(0));
    EXPECT_EQ(mutex.Owner(), platform::GetCurrentThreadId());
    EXPECT_TRUE(mutex.Release());
    EXPECT_EQ(mutex.Owner(), 0u);
}

TEST_F(SyncTest, CriticalSectionIsRecursiveAndExcludesOthers) {
    platform::TCriticalSection section;
    section.Enter();
    EXPECT_TRUE(section.TryEnter());
    std::atomic<bool> otherEntered{true};
    std::thread([&] { otherEntered = section.TryEnter(); }).join();
    EXPECT_FALSE(otherEntered.load());
    section.Leave();
    section.Leave();
    std::thread([&] {
        otherEntered = section.TryEnter();
        if (otherEntered)
            section.Leave();
    }).join();
    EXPECT_TRUE(otherEntered.load());
}

TEST_F(SyncTest, SleepAdvancesTheTickCount) {
    const std::uint32_t before = platform::GetTickCount();
    platform::Sleep(25);
    EXPECT_GE(platform::GetTickCount() - before, 25u);
    platform::Sleep(0); // only yields
}

} // namespace
