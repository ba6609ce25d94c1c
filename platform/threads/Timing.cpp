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
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::uint64_t ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                             static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

} // namespace platform
