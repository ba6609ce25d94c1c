#pragma once

// The shared 1 ms timer behind every interval clock, woken only for the ticks that release one.

#include <cstdint>

namespace framework {

class TSLClockGen;

/// The shared 1 ms timer behind every interval clock; it runs while any clock exists and sleeps
/// until the next tick that releases one.
class TSMediaMasterClock {
public:
    /// Registers a clock, starting the timer with the first one.
    static void AddClock(TSLClockGen *Clock);
    /// Unregisters a clock, stopping the timer with the last one.
    static void RemoveClock(TSLClockGen *Clock);
    /// ATicks ticks of the timer started as AGeneration: each clock, last registered first, gains
    /// 1 ms a tick and is released once per whole interval it then exceeds. Returns the ticks
    /// until the next release of any clock, the timer's next wake. Ticks of a timer that has
    /// since been stopped are ignored.
    static uint32_t ProcessTicks(uint32_t AGeneration, uint32_t ATicks);
    /// Generation of the running timer, 0 when none runs.
    static uint32_t RunningGeneration();
    /// Number of interval clocks alive.
    static int LiveClocks();
    /// Unit shutdown: waits a bounded time for leaked clocks, then goes on.
    static void ShutDown();
};

} // namespace framework
