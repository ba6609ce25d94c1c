#pragma once

// What a periodic timer does when it wakes: how many ticks to run and when the next one is due.

#include <cstdint>

namespace platform {

/// The most ticks a periodic timer catches up at once after a stall; the rest are dropped.
constexpr std::uint32_t kMaxCatchUpTicks = 200;

/// What a periodic timer does when it wakes: run `ticks` ticks; the next is due at `nextDeadline`.
struct TickPlan {
    std::uint32_t ticks;
    std::int64_t nextDeadline;
};

/// The ticks due at `now` when the next unrun one was due at `deadline` and the timer meant to
/// wake for the tick at `wakeAt` (on the grid, not before `deadline`): every tick up to that
/// one, for it slept through them by plan, and after it one per elapsed `period`, at most
/// kMaxCatchUpTicks, so a stall is caught up as when waking every period. The next deadline
/// stays on the original grid.
TickPlan PlanTicks(std::int64_t deadline, std::int64_t wakeAt, std::int64_t now,
                   std::int64_t period);

} // namespace platform
