#include "platform/timer/TickPlan.h"

#include <gtest/gtest.h>

namespace {

using platform::PlanTicks;

TEST(TickPlan, CountsEveryElapsedPeriodAndKeepsTheGrid) {
    constexpr std::int64_t ms = 1000000;
    const struct {
        std::int64_t deadline, wakeAt, now;
        std::uint32_t ticks;
        std::int64_t next;
    } cases[] = {
        {10 * ms, 10 * ms, 9 * ms, 0, 10 * ms},           // early wake-up: nothing due
        {10 * ms, 10 * ms, 10 * ms, 1, 11 * ms},          // exactly on time
        {10 * ms, 10 * ms, 10 * ms + 999999, 1, 11 * ms}, // late within the period
        {10 * ms, 10 * ms, 14 * ms + 1, 5, 15 * ms},      // four periods late: every one counted
        {10 * ms, 10 * ms, 209 * ms, 200, 210 * ms},      // 200 due: all caught up
        {10 * ms, 10 * ms, 210 * ms, 200, 211 * ms},      // 201 due: capped, grid kept
        {10 * ms, 10 * ms, 5010 * ms, 200, 5011 * ms},    // a long stall
        // A timer that slept by plan through the periods before `wakeAt`: all of them are due,
        // and only what came after it counts as a stall.
        {10 * ms, 500 * ms, 300 * ms, 291, 301 * ms},   // woken early for a new plan
        {10 * ms, 500 * ms, 500 * ms, 491, 501 * ms},   // on time after 490 quiet periods
        {10 * ms, 500 * ms, 699 * ms, 690, 700 * ms},   // 200 late: all caught up
        {10 * ms, 500 * ms, 5000 * ms, 690, 5001 * ms}, // a stall past the plan: capped
    };
    for (const auto &c : cases) {
        const auto plan = PlanTicks(c.deadline, c.wakeAt, c.now, ms);
        EXPECT_EQ(plan.ticks, c.ticks) << c.now;
        EXPECT_EQ(plan.nextDeadline, c.next) << c.now;
    }
}

} // namespace
