#pragma once

// Where the multimedia timer reads the time and waits; tests replace it.

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <poll.h>
#include <span>

namespace platform {

/// A deadline that never comes.
constexpr std::int64_t kNoDeadline = std::numeric_limits<std::int64_t>::max();

/// Where a multimedia timer reads the time and waits; tests replace it to move time by hand.
class TTickSource {
public:
    virtual ~TTickSource() = default;
    /// The time in nanoseconds on a scale that never goes back.
    virtual std::int64_t Now() = 0;
    /// Returns once Now() reaches `deadline`, once one of `descriptors` is ready (poll fills in
    /// their revents), or earlier after `wake` was set and Interrupt called.
    virtual void WaitUntil(std::int64_t deadline, std::span<pollfd> descriptors,
                           const std::atomic<bool> &wake) = 0;
    /// Wakes waits so they see their wake flag.
    virtual void Interrupt() {}
};

/// The monotonic clock; waits poll the descriptors until absolute deadlines.
std::shared_ptr<TTickSource> MonotonicTickSource();

/// Replaces the tick source of timers set from now on (nullptr: the monotonic clock); returns the
/// previous one.
std::shared_ptr<TTickSource> SetTimerTickSource(std::shared_ptr<TTickSource> source);

/// The tick source new timers use.
std::shared_ptr<TTickSource> TimerTickSource();

} // namespace platform
