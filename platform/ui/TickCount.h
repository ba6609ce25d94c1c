#pragma once
// The millisecond tick count, replaceable by a fake clock in tests.

#include <cstdint>
#include <functional>

namespace platform {

/// Milliseconds since an arbitrary start, wrapping at 2^32.
uint32_t GetTickCount();

/// Replaces where GetTickCount reads the time (nullptr: the monotonic clock); returns the
/// previous source.
std::function<uint32_t()> SetTickCountSource(std::function<uint32_t()> source);

} // namespace platform
