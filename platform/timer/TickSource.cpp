#include "platform/timer/TickSource.h"

#include <chrono>
#include <condition_variable>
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

    // Absolute deadlines on the monotonic clock: time spent between waits never shifts the
    // schedule, and a wait ends early as soon as `wake` is set and Interrupt called.
    void WaitUntil(std::int64_t deadline, const std::atomic<bool> &wake) override {
        const std::chrono::steady_clock::time_point until{std::chrono::nanoseconds(deadline)};
        std::unique_lock lock(mutex_);
        wakeUp_.wait_until(lock, until, [&] { return wake.load() || Now() >= deadline; });
    }

    void Interrupt() override {
        std::lock_guard lock(mutex_);
        wakeUp_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wakeUp_;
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
