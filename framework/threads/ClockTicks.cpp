#include "framework/threads/ClockTicks.h"

namespace framework {

int64_t AdvanceClockTicks(int64_t &accumulator, int64_t interval, int64_t ticks) {
    accumulator += ticks * kClockTickUnits;
    if (accumulator <= interval)
        return 0;
    // Tick by tick the accumulator never stays above the interval: the fewest releases that
    // bring it back there.
    const int64_t releases = (accumulator - 1) / interval;
    accumulator -= releases * interval;
    return releases;
}

int64_t TicksUntilRelease(int64_t accumulator, int64_t interval) {
    return accumulator > interval ? 1 : (interval - accumulator) / kClockTickUnits + 1;
}

} // namespace framework
