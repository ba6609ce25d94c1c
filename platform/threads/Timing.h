#pragma once

#include <cstdint>

namespace platform {

/// Timeout value that means "wait without limit".
constexpr std::uint32_t INFINITE = 0xFFFFFFFF;

/// Suspends the calling thread for at least the given milliseconds; 0 only yields the processor.
void Sleep(std::uint32_t milliseconds);

/// Milliseconds on the monotonic clock, wrapping after about 49.7 days.
std::uint32_t GetTickCount();

} // namespace platform
