#include "platform/timer/TickSource.h"

#include <algorithm>
#include <cerrno>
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
    // schedule. A waiter is woken through one of its own descriptors, so Interrupt has nothing
    // to do.
    void WaitUntil(std::int64_t deadline, std::span<pollfd> descriptors,
                   const std::atomic<bool> &) override {
        const bool timed = deadline != kNoDeadline;
        while (true) {
            const std::int64_t left = timed ? std::max<std::int64_t>(deadline - Now(), 0) : 0;
            timespec timeout{static_cast<time_t>(left / kNanosecondsPerSecond),
                             static_cast<long>(left % kNanosecondsPerSecond)};
            if (ppoll(descriptors.data(), descriptors.size(), timed ? &timeout : nullptr,
                      nullptr) >= 0 ||
                errno != EINTR)
                return;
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
