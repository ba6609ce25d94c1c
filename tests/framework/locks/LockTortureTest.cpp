#include "framework/locks/Lock.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <random>
#include <thread>
#include <vector>

using namespace framework;

// Threads take random holds, stops, unlock-alls and restores; in the end every count is back to
// zero and a fresh thread gets the lock at once.
TEST(LockTorture, RandomHoldsStopsAndUnlockAllsLeaveNothingBehind) {
    Watchdog dog(std::chrono::seconds(60), "lock torture");
    auto lock = TOWLock::Create();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    auto worker = [&](unsigned seed) {
        std::mt19937 random(seed);
        std::vector<LockSection> held;
        long operations = 0;
        while (std::chrono::steady_clock::now() < end) {
            const int choice = static_cast<int>(random() % 8);
            if (held.size() >= 4 || choice == 0 || choice == 1) {
                if (!held.empty())
                    held.pop_back();
                continue;
            }
            switch (choice) {
            case 2:
                held.push_back(lock->ReadLock());
                break;
            case 3:
                held.push_back(lock->WriteLock());
                break;
            case 4:
                held.push_back(lock->HoldSection(true, nullptr));
                break;
            case 5:
                held.push_back(lock->StopLock());
                break;
            case 6:
                held.push_back(lock->UnlockAll());
                break;
            default:
                std::this_thread::yield();
                break;
            }
            ++operations;
        }
        while (!held.empty())
            held.pop_back();
        return operations;
    };
    std::vector<std::future<long>> workers;
    for (unsigned seed = 1; seed <= 4; ++seed)
        workers.push_back(std::async(std::launch::async, worker, seed));
    long total = 0;
    for (auto &w : workers)
        total += w.get();
    EXPECT_GT(total, 0);

    const TOWLock::State s = lock->Snapshot();
    EXPECT_EQ(s.owningThread, 0u);
    EXPECT_EQ(s.inStopCount, 0);
    EXPECT_EQ(s.ownHolds, 0);
    EXPECT_EQ(s.grantedHolds, 0);
    auto fresh = std::async(std::launch::async, [&] { return lock->WriteLock() != nullptr; });
    ASSERT_EQ(fresh.wait_for(std::chrono::seconds(1)), std::future_status::ready);
    EXPECT_TRUE(fresh.get());
}
