#pragma once

// Applying a thread priority to a running thread.

#include "platform/threads/Thread.h"

#include <pthread.h>

namespace platform {

/// Applies `priority` to a running thread as far as the process may; failures are ignored.
void ApplyThreadPriority(pthread_t thread, TThreadID id, TThreadPriority priority);

} // namespace platform
