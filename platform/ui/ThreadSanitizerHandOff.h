#pragma once

// The event queue is not instrumented, so ThreadSanitizer cannot see that an event posted on one
// thread is complete when another thread receives it. These marks state that hand-off; they
// cost nothing in other builds.
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace platform {

/// Marks that everything written so far is handed over through `channel`.
inline void MarkHandOff([[maybe_unused]] void *channel) {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(channel);
#endif
}

/// Marks that what was handed over through `channel` has arrived.
inline void MarkArrival([[maybe_unused]] void *channel) {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(channel);
#endif
}

} // namespace platform
