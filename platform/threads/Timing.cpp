#include "platform/threads/Timing.h"

#include <atomic>
#include <sched.h>
#include <time.h>

namespace platform {
namespace {

std::atomic<TTickCountSource> g_tickSource{nullptr};

} // namespace

void Sleep(std::uint32_t milliseconds) {
    if (milliseconds == 0) {
        sched_yield();
        return;
    }
    timespec remaining{static_cast<time_t>(milliseconds / 1000),
                       static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&remaining, &remaining) != 0) {
        // interrupted by a signal: sleep the rest
    }
}

TTickCountSource SetTickCountSource(TTickCountSource source) {
    return g_tickSource.exchange(source);
}

std::uint32_t GetTickCount() {
    if (const TTickCountSource source = g_tickSource.load())
        return source();
    return static_cast<std::uint32_t>(MonotonicNanos() / 1000000);
}

std::int64_t MonotonicNanos() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace platform
