#pragma once

// Thread ids.

#include <cstdint>

namespace platform {

/// Identifies a thread; 0 means "no thread".
using TThreadID = std::uint32_t;

/// The calling thread's id (the kernel's thread id, never 0).
TThreadID GetCurrentThreadId();

} // namespace platform
