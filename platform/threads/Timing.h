#pragma once

// Time: Sleep, the tick count and the monotonic clock.

#include <cstdint>

namespace platform {

/// Timeout value that means "wait without limit".
constexpr std::uint32_t INFINITE = 0xFFFFFFFF;

/// Suspends the calling thread for at least the given milliseconds; 0 only yields the processor.
void Sleep(std::uint32_t milliseconds);

/// Milliseconds on the monotonic clock (or the fake clock a test set), wrapping after about
/// 49.7 days.
std::uint32_t GetTickCount();

/// Where GetTickCount reads the time.
using TTickCountSource = std::uint32_t (*)();
/// Replaces the clock of GetTickCount (nullptr: the monotonic clock); returns the previous one.
TTickCountSource SetTickCountSource(TTickCountSource source);

/// Nanoseconds in a second.
inline constexpr std::int64_t kNanosPerSecond = 1000000000;

/// Nanoseconds on the monotonic clock.
std::int64_t MonotonicNanos();

} // namespace platform
