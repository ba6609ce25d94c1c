#pragma once

// What a periodic timer does when it wakes: how many ticks to run and when to wake next.

#include <cstdint>

namespace platform {

/// The most ticks a periodic timer catches up at once after a stall; the rest are dropped.
constexpr std::uint32_t kMaxCatchUpTicks = 200;

/// What a periodic timer does when it wakes: run `ticks` callbacks, then wait for `nextDeadline`.
struct TickPlan {
    std::uint32_t ticks;
    std::int64_t nextDeadline;
};

/// The ticks due at `now` when the next one was due at `deadline`: one per elapsed `period`, at
/// most kMaxCatchUpTicks; the next deadline stays on the original grid.
TickPlan PlanTicks(std::int64_t deadline, std::int64_t now, std::int64_t period);

} // namespace platform
