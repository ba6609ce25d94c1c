#include "platform/timer/MultimediaTimer.h"
#include "platform/threads/Event.h"
#include "platform/threads/Timing.h"
#include "tests/support/ManualTickSource.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/Watchdog.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace platform;

constexpr std::int64_t kMillisecond = 1000000;

std::atomic<int> g_ticks{0};

void CountTick(std::uint32_t, std::uint32_t, std::uintptr_t, std::uintptr_t, std::uintptr_t) {
    ++g_ticks;
}

class MultimediaTimerTest : public testing::Test {
protected:
    void SetUp() override { g_ticks = 0; }

    // Moves time on and returns the ticks that ran meanwhile.
    int TicksAfter(std::int64_t nanoseconds) {
        const int before = g_ticks.load();
        Clock.Source().Advance(nanoseconds);
        EXPECT_TRUE(Clock.Source().WaitIdle());
        return g_ticks.load() - before;
    }

    Watchdog FGuard{std::chrono::seconds(30), "multimedia timer test"};
    ManualTimerClock Clock;
};

TEST_F(MultimediaTimerTest, EveryElapsedMillisecondIsOneTickAndStallsCatchUpAtMost200) {
    const MMRESULT id = timeSetEvent(1, 0, CountTick, 0, TIME_PERIODIC);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(Clock.Source().WaitIdle());
    EXPECT_EQ(g_ticks.load(), 0);
    EXPECT_EQ(TicksAfter(kMillisecond), 1);
    EXPECT_EQ(TicksAfter(5 * kMillisecond), 5);
    EXPECT_EQ(TicksAfter(kMillisecond / 2), 0);
    EXPECT_EQ(TicksAfter(kMillisecond / 2), 1); // the grid holds across partial steps
    EXPECT_EQ(TicksAfter(1000 * kMillisecond), 200);
    EXPECT_EQ(TicksAfter(kMillisecond), 1); // back on the grid after the stall
    EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
    Clock.Source().Advance(10 * kMillisecond);
    EXPECT_EQ(g_ticks.load(), 208);
    EXPECT_EQ(timeKillEvent(id), MMSYSERR_INVALPARAM);
}

TEST_F(MultimediaTimerTest, LongerPeriodsTickOncePerPeriod) {
    const MMRESULT id = timeSetEvent(7, 0, CountTick, 0, TIME_PERIODIC);
    ASSERT_TRUE(Clock.Source().WaitIdle());
    EXPECT_EQ(TicksAfter(6 * kMillisecond), 0);
    EXPECT_EQ(TicksAfter(kMillisecond), 1);
    EXPECT_EQ(TicksAfter(70 * kMillisecond), 10);
    timeKillEvent(id);
}

// A held clock lets no period elapse however long the hold lasts, as long as any hold is left,
// and the periods after it keep their spacing: nothing is caught up.
TEST_F(MultimediaTimerTest, AHeldClockStandsStillAndGoesOnWhereItStood) {
    const MMRESULT id = timeSetEvent(2, 0, CountTick, 0, TIME_PERIODIC);
    ASSERT_TRUE(Clock.Source().WaitIdle());
    EXPECT_EQ(TicksAfter(3 * kMillisecond), 1); // 1 ms to the next period
    timeHoldClock();
    timeHoldClock();
    ASSERT_TRUE(Clock.Source().WaitIdle());
    EXPECT_EQ(TicksAfter(60000 * kMillisecond), 0);
    timeReleaseClock();
    EXPECT_EQ(TicksAfter(60000 * kMillisecond), 0) << "one hold is left";
    timeReleaseClock();
    ASSERT_TRUE(Clock.Source().WaitIdle());
    EXPECT_EQ(TicksAfter(kMillisecond / 2), 0);
    EXPECT_EQ(TicksAfter(kMillisecond / 2), 1);
    EXPECT_EQ(TicksAfter(4 * kMillisecond), 2);
    timeKillEvent(id);
}

TEST_F(MultimediaTimerTest, RejectsWhatItCannotRun) {
    const struct {
        std::uint32_t delay;
        LPTIMECALLBACK callback;
        std::uint32_t flags;
    } cases[] = {
        {0, CountTick, TIME_PERIODIC},          // no period
        {1, nullptr, TIME_PERIODIC},            // nothing to call
        {1, CountTick, 0},                      // one-shot timers are not provided
        {1000001, CountTick, TIME_PERIODIC},    // beyond the longest period of the timer
        {1, CountTick, TIME_PERIODIC | 0x0010}, // the callback names an event to set
        {1, CountTick, TIME_PERIODIC | 0x0020}, // or one to pulse: not provided
    };
    for (const auto &c : cases)
        EXPECT_EQ(timeSetEvent(c.delay, 0, c.callback, 0, c.flags), 0u) << c.delay << c.flags;
    EXPECT_EQ(timeKillEvent(0), MMSYSERR_INVALPARAM);
    const MMRESULT longest = timeSetEvent(1000000, 0, CountTick, 0, TIME_PERIODIC);
    EXPECT_NE(longest, 0u);
    EXPECT_EQ(timeKillEvent(longest), TIMERR_NOERROR);
}

struct Batches {
    std::mutex mutex;
    std::vector<std::uint32_t> periods; // one entry per call
    std::atomic<std::uint32_t> wait{1}; // what each call answers
    std::vector<std::uint32_t> Taken() {
        std::lock_guard lock(mutex);
        return periods;
    }
};

std::uint32_t RecordBatch(std::uint32_t, std::uint32_t periods, std::uintptr_t user) {
    auto *batches = reinterpret_cast<Batches *>(user);
    std::lock_guard lock(batches->mutex);
    batches->periods.push_back(periods);
    return batches->wait.load();
}

TEST_F(MultimediaTimerTest, ADeadlineTimerSleepsThroughQuietPeriodsAndHandsThemOverAtOnce) {
    Batches batches;
    batches.wait = 10;
    const MMRESULT id =
        timeSetDeadlineEvent(1, RecordBatch, reinterpret_cast<std::uintptr_t>(&batches),
                             TIME_PERIODIC | TIME_KILL_SYNCHRONOUS);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(Clock.Source().WaitIdle());
    EXPECT_EQ(TicksAfter(0), 0);
    Clock.Source().Advance(kMillisecond); // the first call comes one period after the start
    ASSERT_TRUE(Clock.Source().WaitIdle());
    EXPECT_EQ(batches.Taken(), std::vector<std::uint32_t>{1});
    EXPECT_EQ(Clock.Source().EarliestDeadline(), 11 * kMillisecond) << "asked for ten periods";
    const std::size_t waits = Clock.Source().Waits();
    Clock.Source().Advance(9 * kMillisecond);
    ASSERT_TRUE(Clock.Source().WaitIdle());
    EXPECT_EQ(Clock.Source().Waits(), waits) << "no wake-up before the tick asked for";
    Clock.Source().Advance(kMillisecond);
    ASSERT_TRUE(Clock.Source().WaitIdle());
    EXPECT_EQ(batches.Taken(), (std::vector<std::uint32_t>{1, 10}));

    // A re-plan hands over what elapsed so far, on the caller's thread, and moves the wake-up.
    batches.wait = 3;
    Clock.Source().Advance(4 * kMillisecond);
    EXPECT_EQ(timeReplanEvent(id), TIMERR_NOERROR);
    EXPECT_EQ(batches.Taken(), (std::vector<std::uint32_t>{1, 10, 4}));
    EXPECT_TRUE(WaitUntil([&] { return Clock.Source().EarliestDeadline() == 18 * kMillisecond; }));

    // A stall beyond the planned tick is caught up as a timer waking every period would.
    Clock.Source().Advance(500 * kMillisecond);
    ASSERT_TRUE(Clock.Source().WaitIdle());
    EXPECT_EQ(batches.Taken().back(), 2u + 200u);
    EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
    EXPECT_EQ(timeReplanEvent(id), MMSYSERR_INVALPARAM);
}

TEST_F(MultimediaTimerTest, OnlyDeadlineTimersTakeAReplan) {
    const MMRESULT id = timeSetEvent(1, 0, CountTick, 0, TIME_PERIODIC);
    EXPECT_EQ(timeReplanEvent(id), MMSYSERR_INVALPARAM);
    EXPECT_EQ(timeSetDeadlineEvent(1, nullptr, 0, TIME_PERIODIC), 0u);
    EXPECT_EQ(timeSetDeadlineEvent(0, RecordBatch, 0, TIME_PERIODIC), 0u);
    timeKillEvent(id);
}

struct SelfKill {
    std::atomic<MMRESULT> id{0};
    std::atomic<MMRESULT> result{~0u};
    std::atomic<int> calls{0};
};

void KillFromCallback(std::uint32_t timerId, std::uint32_t, std::uintptr_t user, std::uintptr_t,
                      std::uintptr_t) {
    auto *self = reinterpret_cast<SelfKill *>(user);
    ++self->calls;
    self->result = timeKillEvent(timerId);
}

TEST_F(MultimediaTimerTest, ACallbackMayKillItsOwnTimer) {
    SelfKill self;
    self.id = timeSetEvent(1, 0, KillFromCallback, reinterpret_cast<std::uintptr_t>(&self),
                           TIME_PERIODIC | TIME_KILL_SYNCHRONOUS);
    ASSERT_TRUE(Clock.Source().WaitIdle());
    Clock.Source().Advance(5 * kMillisecond); // five ticks due, only the first runs
    ASSERT_TRUE(WaitUntil([&] { return self.result.load() != ~0u; }));
    EXPECT_EQ(self.result.load(), TIMERR_NOERROR);
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // room for a wrong second call
    EXPECT_EQ(self.calls.load(), 1);
}

struct BlockingCallback {
    TEvent entered{true, false};
    TEvent release{true, false};
};

void BlockUntilReleased(std::uint32_t, std::uint32_t, std::uintptr_t user, std::uintptr_t,
                        std::uintptr_t) {
    auto *blocking = reinterpret_cast<BlockingCallback *>(user);
    blocking->entered.SetEvent();
    blocking->release.WaitFor(INFINITE);
}

TEST_F(MultimediaTimerTest, ASynchronousKillWaitsForTheRunningCallbackAndAPlainOneDoesNot) {
    // Static: a callback a plain kill did not wait for may still be leaving when the test ends.
    static BlockingCallback blockings[2];
    for (const bool synchronous : {true, false}) {
        BlockingCallback &blocking = blockings[synchronous ? 0 : 1];
        blocking.entered.ResetEvent();
        blocking.release.ResetEvent();
        const MMRESULT id =
            timeSetEvent(1, 0, BlockUntilReleased, reinterpret_cast<std::uintptr_t>(&blocking),
                         TIME_PERIODIC | (synchronous ? TIME_KILL_SYNCHRONOUS : 0));
        ASSERT_TRUE(Clock.Source().WaitIdle());
        Clock.Source().Advance(kMillisecond);
        ASSERT_TRUE(blocking.entered.WaitFor(10000));
        std::atomic<bool> killed{false};
        std::thread killer([&] {
            timeKillEvent(id);
            killed = true;
        });
        if (synchronous) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            EXPECT_FALSE(killed.load());
        } else {
            EXPECT_TRUE(WaitUntil([&] { return killed.load(); }));
        }
        blocking.release.SetEvent();
        killer.join();
        EXPECT_TRUE(killed.load());
    }
}

} // namespace
