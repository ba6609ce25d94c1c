#include "audio/stores/BufferPool.h"
#include "audio/stores/MediaStores.h"
#include "audio/stores/SmartMemoryBuffer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/threads/Timing.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageTarget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace audio {
namespace {

TEST(RoundUpAllocationSize, PowersOfTwoFromFourToTwoToTheThirty) {
    const struct {
        std::uint64_t request, block;
    } cases[] = {{0, 4},       {1, 4},       {4, 4},       {5, 8},
                 {1025, 2048}, {2048, 2048}, {2049, 4096}, {kMaxStoreBytes, kMaxStoreBytes}};
    for (const auto &c : cases)
        EXPECT_EQ(RoundUpAllocationSize(c.request), c.block) << c.request;
}

TEST(SmartMemoryBuffer, RefusesRequestsAboveTheLargestBlock) {
    try {
        TSLSmartMemoryBuffer store(kMaxStoreBytes + 1);
        FAIL() << "no exception";
    } catch (const platform::EOutOfMemory &e) {
        EXPECT_STREQ(e.what(), "Out of memory");
    }
    EXPECT_THROW(TALSmartAudioBuffer(std::uint64_t(1) << 32), platform::EOutOfMemory);
}

TEST(SmartMemoryBuffer, CapacityIsTheRoundedRequest) {
    TSLSmartMemoryBuffer empty(0), odd(1025);
    EXPECT_EQ(empty.AllocatedSize(), 4u);
    EXPECT_EQ(odd.AllocatedSize(), 2048u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(odd.GetRawData()) % 32, 0u);
}

TEST(SmartBuffer, CountsDecideOwnershipAndLifetime) {
    auto *store = new TSLSmartMemoryBuffer(16);
    store->RemoveReff(true); // no transport yet: nothing happens
    EXPECT_EQ(store->CountTransports(), 0);
    store->AddReff(true);
    store->AddReff(false);
    store->AddReff(false);
    EXPECT_TRUE(store->SingleOwner()); // one owner, two transports
    store->AddReff(true);
    EXPECT_FALSE(store->SingleOwner());
    store->RemoveOwnerShip();
    store->RemoveOwnerShip();
    EXPECT_TRUE(store->SingleOwner()); // nobody owns
    EXPECT_EQ(store->CountOwners(), 0);
    EXPECT_EQ(store->CountTransports(), 4);
    for (int i = 0; i < 4; ++i)
        store->RemoveReff(true); // the last one frees it (ASan checks)
}

TEST(SmartBuffer, CloneStartsWithoutBufferNumberAndKeepsDataOnlyWhenAsked) {
    TSLSmartMemoryBuffer store(8);
    std::memcpy(store.GetRawData(), "abcdefgh", 8);
    store.SetBufferNumberAvailable(true);
    store.SetBufferNumber(77);
    std::unique_ptr<TSLSmartBuffer> kept(store.Clone(true));
    EXPECT_FALSE(kept->GetBufferNumberAvailable());
    EXPECT_EQ(kept->GetBufferNumber(), 0);
    EXPECT_EQ(kept->AllocatedSize(), 8u);
    EXPECT_EQ(std::memcmp(kept->GetRawData(), "abcdefgh", 8), 0);
}

// The time the test pools stamp their uses with.
std::int64_t gPoolTestNow = 0;
std::int64_t PoolTestNow() {
    return gPoolTestNow;
}

// A pool of its own per test, on a clock the test sets: the process-wide pool keeps what other
// tests returned.
class PoolTest : public ::testing::Test {
protected:
    PoolTest() { gPoolTestNow = 0; }
    TSLSmartBufferManager pool{PoolTestNow};
};

TEST_F(PoolTest, ZeroBytesGiveNullAndNoList) {
    EXPECT_EQ(pool.Allocate(0), nullptr);
    EXPECT_EQ(pool.ListCount(), 0u);
}

TEST_F(PoolTest, ReturnedBlocksComeBackLastInFirstOut) {
    void *a = pool.Allocate(64);
    void *b = pool.Allocate(64);
    void *other = pool.Allocate(128);
    pool.Deallocate(a, 64);
    pool.Deallocate(b, 64);
    pool.Deallocate(other, 128);
    EXPECT_EQ(pool.ListCount(), 2u); // one list per exact size
    EXPECT_EQ(pool.Allocate(64), b);
    EXPECT_EQ(pool.Allocate(64), a);
    pool.Deallocate(a, 64);
    pool.Deallocate(b, 64);
}

TEST_F(PoolTest, IdleListKeepsEightTicksThenFreesOneBlockPerTick) {
    constexpr int n = 3;
    void *blocks[n];
    for (auto &b : blocks)
        b = pool.Allocate(256);
    for (auto *b : blocks)
        pool.Deallocate(b, 256);
    for (int tick = 1; tick <= n + 8; ++tick) {
        pool.TrimPools();
        const auto state = pool.StateOf(256);
        const std::size_t expected = tick <= 8 ? n : std::size_t(n + 8 - tick);
        if (tick < n + 8) {
            ASSERT_TRUE(state.exists) << tick;
            EXPECT_EQ(state.freeCount, expected) << tick;
        } else {
            EXPECT_FALSE(state.exists) << "list removed on tick n + 8";
        }
    }
}

TEST_F(PoolTest, UseOfASizeRestartsItsCountDown) {
    pool.Deallocate(pool.Allocate(32), 32);
    for (int tick = 0; tick < 5; ++tick)
        pool.TrimPools();
    EXPECT_EQ(pool.StateOf(32).countDown, 4u);
    void *block = pool.Allocate(32);
    EXPECT_EQ(pool.StateOf(32).countDown, 9u); // free blocks before the take + 8
    pool.Deallocate(block, 32);
    EXPECT_EQ(pool.StateOf(32).countDown, 9u); // free blocks after the append + 8
}

TEST_F(PoolTest, TicksRunTogetherKeepTheScheduleCountingOnlyThoseAfterTheLastUse) {
    constexpr std::int64_t tick = std::int64_t(kPoolTrimInterval) * 1000000;
    // Both lists are last used between the grid's fifth and sixth ticks: 1 to 5 do not count.
    const std::int64_t begin = 1000 * tick;
    gPoolTestNow = begin + 5 * tick + tick / 2;
    void *blocks[3];
    for (auto &b : blocks)
        b = pool.Allocate(256);
    for (auto *b : blocks)
        pool.Deallocate(b, 256);
    pool.Deallocate(pool.Allocate(64), 64);
    EXPECT_EQ(pool.BeginTrimTicks(begin), 9 * kPoolTrimInterval) << "ms to the ninth tick";
    const struct {
        int tick;            // of the grid, when the timer wakes
        std::size_t free256; // free blocks of each list; 0 once it is gone
        bool has64;
        unsigned nextMs; // until the next tick that changes a list
    } cases[] = {
        {8, 3, true, 6 * kPoolTrimInterval}, // three idle ticks: nothing freed
        {14, 2, false, kPoolTrimInterval},   // six at once: the ninth idle one frees a block
        {16, 0, false, 0},                   // the 256-byte list goes on its eleventh
    };
    for (const auto &c : cases) {
        EXPECT_EQ(pool.TrimTicksDue(begin + c.tick * tick), c.nextMs) << c.tick;
        EXPECT_EQ(pool.StateOf(256).freeCount, c.free256) << c.tick;
        EXPECT_EQ(pool.StateOf(64).exists, c.has64) << c.tick;
    }
    EXPECT_EQ(pool.ListCount(), 0u);
}

TEST_F(PoolTest, TheTrimTimerIsAskedForWhenAListAppearsWhileItRests) {
    int asked = 0;
    pool.OnTrimNeeded = [&] { ++asked; };
    pool.Deallocate(pool.Allocate(64), 64);
    pool.Deallocate(pool.Allocate(128), 128);
    EXPECT_EQ(asked, 1) << "once for the first list; the timer then runs";
    int ticks = 1;
    while (pool.TrimPools())
        ++ticks;
    EXPECT_EQ(ticks, 9) << "one free block per list: both go on the ninth tick";
    EXPECT_EQ(pool.ListCount(), 0u);
    pool.Deallocate(pool.Allocate(64), 64);
    EXPECT_EQ(asked, 2);
}

TEST_F(PoolTest, ReleaseMemoryLeavesBlocksInUseValid) {
    auto *block = static_cast<char *>(pool.Allocate(16));
    pool.Deallocate(pool.Allocate(16), 16);
    pool.ReleaseMemory();
    EXPECT_EQ(pool.ListCount(), 0u);
    std::memset(block, 1, 16); // still ours
    pool.Deallocate(block, 16);
    EXPECT_EQ(pool.StateOf(16).freeCount, 1u);
}

TEST(ProcessPool, TheMainLoopTimerTrimsAnIdleListThenStops) {
    constexpr std::uint32_t size = 12345; // a size nothing else uses
    // Lists left by earlier tests in this process would keep the timer going for many ticks.
    BufferPool()->ReleaseMemory();
    PoolDeallocate(PoolAllocate(size), size);
    ASSERT_TRUE(BufferPool()->StateOf(size).exists);
    platform::Application->ProcessMessages(); // the timer starts on the main loop
    const std::size_t running = platform::RunningTimerCount();
    // One free block: the list goes on the ninth tick of 200 ms.
    EXPECT_TRUE(platform::Application->ProcessMessagesUntil(
        [&] { return !BufferPool()->StateOf(size).exists; }, 5000));
    // With no list left the timer stops itself: an idle process is not woken.
    EXPECT_TRUE(platform::Application->ProcessMessagesUntil(
        [&] { return BufferPool()->ListCount() == 0; }, 10000));
    EXPECT_EQ(platform::RunningTimerCount(), running - 1);
}

TEST(ProcessPool, ReleasesAfterShutdownGoToTheHeap) {
    void *block = PoolAllocate(48);
    StopBufferPool();
    PoolDeallocate(block, 48); // no pool: freed directly (ASan checks)
    EXPECT_EQ(BufferPool(), nullptr);
    StartBufferPool();
    EXPECT_NE(BufferPool(), nullptr);
}

TEST_F(PoolTest, FourThreadsAllocateFreeAndTrimTogether) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&, t] {
            const std::uint32_t sizes[] = {64, 128, std::uint32_t(256 + t)};
            for (int round = 0; round < 2000; ++round) {
                const std::uint32_t size = sizes[round % 3];
                auto *block = static_cast<std::uint8_t *>(pool.Allocate(size));
                block[0] = std::uint8_t(round);
                block[size - 1] = std::uint8_t(t);
                pool.Deallocate(block, size);
            }
        });
    std::thread trimmer([&] {
        while (!stop.load())
            pool.TrimPools();
    });
    for (auto &w : workers)
        w.join();
    stop = true;
    trimmer.join();
    EXPECT_LE(pool.ListCount(), 6u);
}

} // namespace
} // namespace audio
