#pragma once

// A tick source whose time moves only when a test says so.

#include "platform/timer/TickSource.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <set>

/// A tick source whose time moves only when a test says so: timer arithmetic without timing.
class ManualTickSource final : public platform::TTickSource {
public:
    std::int64_t Now() override;
    void WaitUntil(std::int64_t deadline, std::span<pollfd> descriptors,
                   const std::atomic<bool> &wake) override;
    void Interrupt() override;

    /// Moves the time forward.
    void Advance(std::int64_t nanoseconds);
    /// Waits until the timers' service thread waits for a deadline after now with every wake-up
    /// seen, so every tick due has run and every change is planned; false after 10 s.
    bool WaitIdle();
    /// The deadline the service thread waits for; 0 when it does not wait.
    std::int64_t EarliestDeadline();
    /// Waits begun so far: each is one wake-up of the timers' service thread.
    std::size_t Waits();

private:
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::int64_t FNow = 0;
    std::multiset<std::int64_t> FWaiting; // deadlines being waited for
    std::size_t FWaits = 0;
    const std::atomic<bool> *FWake = nullptr; // the waiting thread's wake flag
};

/// Uses a ManualTickSource for the timers set during its life.
class ManualTimerClock {
public:
    ManualTimerClock();
    ~ManualTimerClock();
    ManualTimerClock(const ManualTimerClock &) = delete;
    ManualTimerClock &operator=(const ManualTimerClock &) = delete;

    /// The source the timers wait on.
    ManualTickSource &Source() { return *FSource; }

private:
    std::shared_ptr<ManualTickSource> FSource;
    std::shared_ptr<platform::TTickSource> FPrevious;
};
