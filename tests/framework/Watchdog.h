#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace framework_test {

/// Ends the test program when a test does not finish in time, so a deadlock fails in seconds.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit = std::chrono::seconds(20))
        : FThread([this, limit] {
              std::unique_lock guard(FMutex);
              if (!FDone.wait_for(guard, limit, [this] { return FFinished; })) {
                  std::fprintf(stderr, "watchdog: test did not finish in time (deadlock?)\n");
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard guard(FMutex);
            FFinished = true;
        }
        FDone.notify_all();
        FThread.join();
    }

private:
    std::mutex FMutex;
    std::condition_variable FDone;
    bool FFinished = false;
    std::thread FThread;
};

} // namespace framework_test
