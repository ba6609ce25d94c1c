#include "platform/threads/ThreadId.h"

#include <unistd.h>

namespace platform {

TThreadID GetCurrentThreadId() {
    thread_local const TThreadID id = static_cast<TThreadID>(gettid());
    return id;
}

} // namespace platform
