#pragma once

#include <cstdint>

namespace framework {

class TSLClockGen;

/// Where the 1 ms ticks come from. The default is the platform's periodic multimedia timer;
/// tests install a source of their own and drive TSMediaMasterClock::ProcessTick themselves.
struct TickSource {
    /// Starts ticking; each tick must call TSMediaMasterClock::ProcessTick(AGeneration).
    /// Returns an id for Stop.
    uint32_t (*Start)(uint32_t AGeneration);
    /// Stops the ticks of a Start; may wait for a tick in progress.
    void (*Stop)(uint32_t AId);
};

/// The shared 1 ms timer behind every interval clock; it exists while any clock exists.
class TSMediaMasterClock {
public:
    /// Registers a clock, starting the timer with the first one.
    static void AddClock(TSLClockGen *Clock);
    /// Unregisters a clock, stopping the timer with the last one.
    static void RemoveClock(TSLClockGen *Clock);
    /// One tick of the timer started as AGeneration: each clock, last registered first, gains
    /// 1 ms and is released once per whole interval it then exceeds. Ticks of a timer that has
    /// since been stopped are ignored.
    static void ProcessTick(uint32_t AGeneration);
    /// Generation of the running timer, 0 when none runs.
    static uint32_t RunningGeneration();
    /// Replaces the tick source (null restores the real timer); only while no clock exists.
    static void SetTickSource(const TickSource *ASource);
    /// Number of interval clocks alive.
    static int LiveClocks();
    /// Unit shutdown: waits a bounded time for leaked clocks, then goes on.
    static void ShutDown();
};

} // namespace framework
