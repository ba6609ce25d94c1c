#pragma once

// The release arithmetic of an interval clock: each 1 ms tick adds 10000 units of 100 ns to its
// accumulator, and each whole interval the accumulator then strictly exceeds is one release.

#include <cstdint>

namespace framework {

/// One tick of the shared timer in units of 100 ns.
constexpr int64_t kClockTickUnits = 10000;

/// Adds `ticks` ticks to `accumulator` and takes out every interval it then exceeds; returns
/// how many that was. The same as adding the ticks one at a time, for `accumulator` >= 0 and
/// `interval` > 0.
int64_t AdvanceClockTicks(int64_t &accumulator, int64_t interval, int64_t ticks);

/// The ticks until the next release of a clock (at least 1).
int64_t TicksUntilRelease(int64_t accumulator, int64_t interval);

} // namespace framework
