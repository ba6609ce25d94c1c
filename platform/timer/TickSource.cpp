#include "platform/timer/TickSource.h"

#include <mutex>
#include <time.h>

namespace platform {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

class MonotonicClock final : public TTickSource {
public:
    std::int64_t Now() override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return now.tv_sec * kNanosecondsPerSecond + now.tv_nsec;
    }

    // Absolute deadlines: time spent between waits never shifts the schedule. A stop is seen at
    // the deadline, at most one period late.
    void WaitUntil(std::int64_t deadline, const std::atomic<bool> &) override {
        const timespec until{static_cast<time_t>(deadline / kNanosecondsPerSecond),
                             static_cast<long>(deadline % kNanosecondsPerSecond)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
            // interrupted by a signal: wait again for the same deadline
        }
    }
};

struct SourceSetting {
    std::mutex mutex;
    std::shared_ptr<TTickSource> source;
};

SourceSetting &Setting() {
    static SourceSetting setting;
    return setting;
}

} // namespace

std::shared_ptr<TTickSource> MonotonicTickSource() {
    static const auto clock = std::make_shared<MonotonicClock>();
    return clock;
}

std::shared_ptr<TTickSource> SetTimerTickSource(std::shared_ptr<TTickSource> source) {
    std::lock_guard lock(Setting().mutex);
    std::swap(Setting().source, source);
    return source ? source : MonotonicTickSource();
}

std::shared_ptr<TTickSource> TimerTickSource() {
    std::lock_guard lock(Setting().mutex);
    return Setting().source ? Setting().source : MonotonicTickSource();
}

} // namespace platform
