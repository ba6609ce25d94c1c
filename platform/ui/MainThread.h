#pragma once

// The main thread: the one that runs the message loop.

#include "platform/threads/ThreadId.h"

namespace platform {

/// The thread that runs the message loop (recorded by TApplication::Initialize), 0 before.
TThreadID MainThreadID();

/// True when called on the message loop's thread.
bool IsMainThread();

/// Records the calling thread as the one that runs the message loop.
void RecordMainThread();

} // namespace platform
