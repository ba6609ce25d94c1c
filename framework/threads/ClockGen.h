#pragma once

// The interval clock: releases its event on its own thread at a given interval.

#include "framework/locks/OsLocks.h"
#include "framework/threads/LPThread.h"
#include "platform/rtl/Method.h"
#include "platform/rtl/Object.h"
#include "platform/threads/Timing.h"

#include <cstdint>

namespace framework {

/// The event of an interval clock, called on the clock's thread once per release.
using TSLClockGenEvent = platform::Method<void()>;

/// Interval clock: a thread released once per whole interval by the shared 1 ms tick.
/// Make it with platform::Create; free it from another thread with platform::Free, or from its
/// own event with Terminate (the thread then frees itself).
class TSLClockGen : public TLPThread {
public:
    /// AInterval in units of 100 ns; raises EOWException unless it is positive.
    TSLClockGen(const platform::TComponent *AOwner, int64_t AInterval, TSLClockGenEvent AEvent);
    /// Leaves the shared tick, then ends the thread.
    void BeforeDestruction() override;

    /// On the clock's thread: the thread ends and frees itself. Elsewhere: wakes the thread and
    /// waits for it to end.
    void Terminate() override;

    /// The interval in units of 100 ns.
    int64_t Interval() const { return FInterval; }

protected:
    void Execute() override;

private:
    friend class TSMediaMasterClock;

    TSLClockGenEvent FEvent;
    TOWSemaphore FSemaphore{0, 10000};
    const int64_t FInterval;
    int64_t FAccumulator = 0; // touched only by the tick, under the clock section
};

} // namespace framework
