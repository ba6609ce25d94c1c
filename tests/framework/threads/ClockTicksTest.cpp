#include "framework/threads/ClockTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace framework;

namespace {

constexpr int64_t kTenSecondsOfTicks = 10000;

/// The tick numbers at which each clock is released, one entry per release.
using Releases = std::vector<std::vector<int64_t>>;

/// Ticks handed over one at a time: the timer wakes every millisecond.
Releases EveryMillisecond(const std::vector<int64_t> &intervals) {
    Releases releases(intervals.size());
    std::vector<int64_t> accumulators(intervals.size(), 0);
    for (int64_t tick = 1; tick <= kTenSecondsOfTicks; ++tick)
        for (size_t i = 0; i < intervals.size(); ++i)
            for (int64_t n = AdvanceClockTicks(accumulators[i], intervals[i], 1); n > 0; --n)
                releases[i].push_back(tick);
    return releases;
}

/// Ticks handed over in batches: the timer sleeps until the next tick some clock is due on, or
/// (with `lateness`) wakes up to that many ticks after it, as a loaded machine would.
Releases ByDeadline(const std::vector<int64_t> &intervals, int64_t lateness = 0) {
    Releases releases(intervals.size());
    std::vector<int64_t> accumulators(intervals.size(), 0);
    std::mt19937 random(7);
    int64_t tick = 0;
    while (tick < kTenSecondsOfTicks) {
        int64_t wait = INT64_MAX;
        for (size_t i = 0; i < intervals.size(); ++i)
            wait = std::min(wait, TicksUntilRelease(accumulators[i], intervals[i]));
        if (lateness > 0)
            wait += int64_t(random() % uint32_t(lateness + 1));
        wait = std::min(wait, kTenSecondsOfTicks - tick);
        tick += wait;
        for (size_t i = 0; i < intervals.size(); ++i)
            for (int64_t n = AdvanceClockTicks(accumulators[i], intervals[i], wait); n > 0; --n)
                releases[i].push_back(tick);
    }
    return releases;
}

} // namespace

// Waking only for due ticks releases each clock on exactly the ticks a wake every millisecond
// does: 23.22 ms and 10 ms side by side over ten seconds.
TEST(ClockTicks, DeadlineWakesReleaseOnTheTicksOfMillisecondWakes) {
    const std::vector<int64_t> intervals{232200, 100000};
    const Releases expected = EveryMillisecond(intervals);
    EXPECT_EQ(expected[0].size(), 430u);
    EXPECT_EQ(expected[0][0], 24); // the first release of a 23.22 ms clock, then 47, 70
    EXPECT_EQ(expected[0][2], 70);
    EXPECT_EQ(expected[1][0], 11); // strictly greater: 10 ms is released on the 11th tick
    EXPECT_EQ(ByDeadline(intervals), expected);
}

// Late wakes hand several ticks over at once: the releases still come out in the same number,
// each no earlier than its own tick, and the accumulators end where per-tick ones do.
TEST(ClockTicks, LateWakesReleaseAsManyAndNoneEarly) {
    const std::vector<int64_t> intervals{232200, 100000, 3333, 10000, 20000};
    const Releases perTick = EveryMillisecond(intervals);
    const Releases late = ByDeadline(intervals, 40);
    for (size_t i = 0; i < intervals.size(); ++i) {
        ASSERT_EQ(late[i].size(), perTick[i].size()) << intervals[i];
        for (size_t r = 0; r < late[i].size(); ++r)
            ASSERT_GE(late[i][r], perTick[i][r]) << intervals[i] << " release " << r;
    }
}

TEST(ClockTicks, TicksUntilReleaseFollowsTheStrictComparison) {
    const struct {
        int64_t accumulator, interval, ticks;
    } cases[] = {
        {0, 10000, 2},      // exactly one tick's worth must be exceeded
        {0, 232200, 24},    // the worked example: the 24th tick
        {7800, 232200, 23}, // 0.78 ms left over: the 47th tick overall
        {0, 20000, 3},      // 2 ms: the third tick, not the second
        {0, 3333, 1},       // shorter than a tick: every tick
        {5000, 4000, 1},    // already over (never left so): at once
    };
    for (const auto &c : cases)
        EXPECT_EQ(TicksUntilRelease(c.accumulator, c.interval), c.ticks)
            << c.accumulator << "/" << c.interval;
}
