#include "framework/threads/ClockGen.h"
#include "framework/threads/ClockTicks.h"
#include "framework/threads/MasterClock.h"
#include "platform/rtl/Exceptions.h"
#include "tests/support/ManualTickSource.h"
#include "tests/support/Owned.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace framework;

namespace {

/// Counts the releases of one clock.
class Counter : public platform::TObject {
public:
    void OnClock() { ++count; }
    std::atomic<int> count{0};
};

/// Waits until the clock threads have handled `expected` releases, then a little longer so
/// that an extra release would show.
bool Settles(const Counter &counter, int expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (counter.count.load() < expected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return counter.count.load() == expected;
}

using ClockPtr = Owned<TSLClockGen>;

ClockPtr MakeClock(int64_t interval, Counter &counter) {
    return ClockPtr(platform::Create<TSLClockGen>(nullptr, interval,
                                                  TSLClockGenEvent(&counter, &Counter::OnClock)));
}

/// The shared 1 ms timer runs on time the test moves: ticks without timing.
class IntervalClock : public testing::Test {
protected:
    /// Moves n ticks, each one handled before the next (the timer waits first, so no tick is
    /// lost to its start).
    void Tick(int n) {
        ASSERT_TRUE(timer.Source().WaitIdle());
        for (int i = 0; i < n; ++i) {
            timer.Source().Advance(1000000);
            ASSERT_TRUE(timer.Source().WaitIdle());
        }
    }
    Watchdog dog{std::chrono::seconds(20), "interval clock"};
    ManualTimerClock timer;
};

} // namespace

// A clock is released once per whole interval its accumulator exceeds (strictly), 1 ms a tick.
TEST_F(IntervalClock, ReleaseCounts) {
    struct Case {
        int64_t interval;
        int ticks;
        int releases;
    } cases[] = {
        {10000, 1, 0},   {10000, 2, 1},   {10000, 5, 4},   {20000, 2, 0},   {20000, 3, 1},
        {232200, 23, 0}, {232200, 24, 1}, {232200, 46, 1}, {232200, 47, 2}, {3333, 1, 3},
    };
    for (const Case &c : cases) {
        Counter counter;
        ClockPtr clock = MakeClock(c.interval, counter);
        Tick(c.ticks);
        EXPECT_TRUE(Settles(counter, c.releases))
            << "interval " << c.interval << ", " << c.ticks << " ticks: " << counter.count;
    }
}

TEST_F(IntervalClock, SeveralClocksRunAtTheirOwnRates) {
    Counter a, b;
    ClockPtr clockA = MakeClock(20000, a);
    ClockPtr clockB = MakeClock(30000, b);
    Tick(12);
    EXPECT_TRUE(Settles(a, 5));
    EXPECT_TRUE(Settles(b, 3));
}

// The shared timer wakes only on ticks that release some clock, and they release each clock as
// often as waking every millisecond would: ten seconds of 23.22 ms and 10 ms side by side.
TEST_F(IntervalClock, TheTimerWakesOnlyForTicksThatReleaseAClock) {
    Counter slow, fast;
    ClockPtr slowClock = MakeClock(232200, slow);
    ClockPtr fastClock = MakeClock(100000, fast);
    int64_t accumulators[2] = {0, 0};
    size_t releaseTicks = 0;
    for (int tick = 0; tick < 10000; ++tick)
        releaseTicks += (AdvanceClockTicks(accumulators[0], 232200, 1) +
                         AdvanceClockTicks(accumulators[1], 100000, 1)) > 0;
    ASSERT_TRUE(timer.Source().WaitIdle());
    const size_t waitsBefore = timer.Source().Waits();
    const int64_t end = timer.Source().Now() + 10000 * 1000000LL;
    while (timer.Source().Now() < end) {
        const int64_t next = std::min(timer.Source().EarliestDeadline(), end);
        timer.Source().Advance(next - timer.Source().Now());
        ASSERT_TRUE(timer.Source().WaitIdle());
    }
    EXPECT_TRUE(Settles(slow, 430));
    EXPECT_TRUE(Settles(fast, 999));
    const size_t wakes = timer.Source().Waits() - waitsBefore;
    EXPECT_GE(wakes, releaseTicks - 1);
    EXPECT_LE(wakes, releaseTicks + 2) << "a wake-up at most for the first tick and a re-plan";
}

TEST_F(IntervalClock, SharedTimerRunsWhileAnyClockExists) {
    Counter counter;
    ClockPtr first = MakeClock(10000, counter);
    const uint32_t generation = TSMediaMasterClock::RunningGeneration();
    EXPECT_NE(generation, 0u);
    ClockPtr second = MakeClock(10000, counter);
    EXPECT_EQ(TSMediaMasterClock::RunningGeneration(), generation) << "one shared timer";
    first.reset();
    EXPECT_EQ(TSMediaMasterClock::RunningGeneration(), generation);
    second.reset();
    EXPECT_EQ(TSMediaMasterClock::RunningGeneration(), 0u) << "the last clock stops it";

    Counter late;
    ClockPtr third = MakeClock(10000, late);
    EXPECT_NE(TSMediaMasterClock::RunningGeneration(), generation) << "a new timer";
    TSMediaMasterClock::ProcessTicks(generation, 5); // late ticks of the stopped timer
    EXPECT_TRUE(Settles(late, 0));
}

TEST_F(IntervalClock, IntervalOfZeroOrLessIsRefused) {
    Counter counter;
    const int live = TSMediaMasterClock::LiveClocks();
    for (int64_t interval : {int64_t{0}, int64_t{-5}})
        EXPECT_THROW(MakeClock(interval, counter), platform::EOWException);
    EXPECT_EQ(TSMediaMasterClock::LiveClocks(), live);
    EXPECT_EQ(TSMediaMasterClock::RunningGeneration(), 0u);
}

namespace {

/// Terminates its own clock from the clock's event.
class SelfStopper : public platform::TObject {
public:
    void OnClock() { clock->Terminate(); }
    TSLClockGen *clock = nullptr;
};

} // namespace

TEST_F(IntervalClock, TerminatingFromItsOwnEventFreesTheClock) {
    SelfStopper stopper;
    stopper.clock = platform::Create<TSLClockGen>(
        nullptr, 10000, TSLClockGenEvent(&stopper, &SelfStopper::OnClock));
    ASSERT_EQ(TSMediaMasterClock::LiveClocks(), 1);
    Tick(1);
    timer.Source().Advance(1000000); // releases the clock, which stops the timer with it
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (TSMediaMasterClock::LiveClocks() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(TSMediaMasterClock::LiveClocks(), 0);
}
