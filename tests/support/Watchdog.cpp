#include "tests/support/Watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

Watchdog::Watchdog(std::chrono::seconds limit, std::string what) {
    FThread = std::thread([this, limit, what = std::move(what)] {
        std::unique_lock lock(FMutex);
        if (FDisarmed.wait_for(lock, limit, [this] { return FDone; }))
            return;
        std::fprintf(stderr, "watchdog: %s still running after %lld s\n", what.c_str(),
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        std::abort();
    });
}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(FMutex);
        FDone = true;
    }
    FDisarmed.notify_all();
    FThread.join();
}

namespace {

class WatchdogListener : public testing::EmptyTestEventListener {
public:
    explicit WatchdogListener(std::chrono::seconds limit) : FLimit(limit) {}

    void OnTestStart(const testing::TestInfo &test) override {
        FCurrent = std::make_unique<Watchdog>(FLimit, std::string(test.test_suite_name()) + "." +
                                                          test.name());
    }
    void OnTestEnd(const testing::TestInfo &) override { FCurrent.reset(); }

private:
    std::chrono::seconds FLimit;
    std::unique_ptr<Watchdog> FCurrent;
};

} // namespace

void InstallTestWatchdog(std::chrono::seconds limit) {
    testing::UnitTest::GetInstance()->listeners().Append(new WatchdogListener(limit));
}
