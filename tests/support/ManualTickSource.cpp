#include "tests/support/ManualTickSource.h"

#include <chrono>

std::int64_t ManualTickSource::Now() {
    std::lock_guard lock(FMutex);
    return FNow;
}

// Descriptors are not watched: only timers, which have none, wait on this source.
void ManualTickSource::WaitUntil(std::int64_t deadline, std::span<pollfd>,
                                 const std::atomic<bool> &wake) {
    std::unique_lock lock(FMutex);
    const auto waiting = FWaiting.insert(deadline);
    FWake = &wake;
    ++FWaits;
    FChanged.notify_all();
    FChanged.wait(lock, [&] { return FNow >= deadline || wake.load(); });
    FWaiting.erase(waiting);
}

void ManualTickSource::Interrupt() {
    std::lock_guard lock(FMutex);
    FChanged.notify_all();
}

void ManualTickSource::Advance(std::int64_t nanoseconds) {
    std::lock_guard lock(FMutex);
    FNow += nanoseconds;
    FChanged.notify_all();
}

bool ManualTickSource::WaitIdle() {
    std::unique_lock lock(FMutex);
    return FChanged.wait_for(lock, std::chrono::seconds(10), [&] {
        return !FWaiting.empty() && *FWaiting.begin() > FNow && !FWake->load();
    });
}

std::int64_t ManualTickSource::EarliestDeadline() {
    std::lock_guard lock(FMutex);
    return FWaiting.empty() ? 0 : *FWaiting.begin();
}

std::size_t ManualTickSource::Waits() {
    std::lock_guard lock(FMutex);
    return FWaits;
}

ManualTimerClock::ManualTimerClock()
    : FSource(std::make_shared<ManualTickSource>()),
      FPrevious(platform::SetTimerTickSource(FSource)) {}

ManualTimerClock::~ManualTimerClock() {
    platform::SetTimerTickSource(FPrevious);
}
