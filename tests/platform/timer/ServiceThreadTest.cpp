#include "platform/timer/ServiceThread.h"
#include "tests/support/ManualTickSource.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace {

using namespace platform;

constexpr std::int64_t kMs = 1000000;

// A client with one piece of work: due at `deadline`, servable until `latest`.
class OneJob final : public ServiceClient {
public:
    OneJob(std::int64_t deadline, std::int64_t latest) : deadline_(deadline), latest_(latest) {}

    void Serve(std::int64_t now, ServiceWait &next) override {
        std::lock_guard lock(mutex_);
        if (now >= deadline_) {
            servedAt_.push_back(now);
            return;
        }
        next.deadline = deadline_;
        next.latest = latest_;
    }
    std::vector<std::int64_t> ServedAt() {
        std::lock_guard lock(mutex_);
        return servedAt_;
    }

private:
    const std::int64_t deadline_, latest_;
    std::mutex mutex_;
    std::vector<std::int64_t> servedAt_;
};

TEST(ServiceThread, AClientWithSlackSharesAnotherClientsWakeUpAndIsNeverHeldBackOtherwise) {
    Watchdog guard(std::chrono::seconds(30), "service thread test");
    const struct {
        std::int64_t slackDeadline, slackLatest, strictDeadline;
        std::int64_t slackServedAt;
        std::size_t wakeUps;
    } cases[] = {
        {10 * kMs, 30 * kMs, 25 * kMs, 25 * kMs, 1}, // shares the other's wake-up
        {10 * kMs, 30 * kMs, 30 * kMs, 30 * kMs, 1}, // up to the end of its slack
        {10 * kMs, 30 * kMs, 31 * kMs, 10 * kMs, 2}, // nothing to share: on time
        {10 * kMs, 30 * kMs, 5 * kMs, 10 * kMs, 2},  // the other comes first
    };
    for (const auto &c : cases) {
        const auto source = std::make_shared<ManualTickSource>();
        const std::shared_ptr<ServiceThread> service = ServiceThread::Of(source);
        auto slack = std::make_shared<OneJob>(c.slackDeadline, c.slackLatest);
        auto strict = std::make_shared<OneJob>(c.strictDeadline, c.strictDeadline);
        service->Add(slack);
        service->Add(strict);
        ASSERT_TRUE(source->WaitIdle());
        const std::size_t waits = source->Waits();
        for (int ms = 1; ms <= 40; ++ms) {
            source->Advance(kMs);
            ASSERT_TRUE(source->WaitIdle());
        }
        EXPECT_EQ(slack->ServedAt(), std::vector<std::int64_t>{c.slackServedAt})
            << c.strictDeadline;
        EXPECT_EQ(strict->ServedAt(), std::vector<std::int64_t>{c.strictDeadline});
        EXPECT_EQ(source->Waits() - waits, c.wakeUps) << c.strictDeadline;
        service->Remove(*slack);
        service->Remove(*strict);
    }
}

} // namespace
