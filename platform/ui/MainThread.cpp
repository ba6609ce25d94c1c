#include "platform/ui/MainThread.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<TThreadID> g_mainThread{0};

} // namespace

TThreadID MainThreadID() {
    return g_mainThread.load();
}

bool IsMainThread() {
    return GetCurrentThreadId() == g_mainThread.load();
}

void RecordMainThread() {
    g_mainThread.store(GetCurrentThreadId());
}

} // namespace platform
