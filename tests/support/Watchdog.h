#pragma once

// A watchdog that ends a hung test program.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

/// Ends the test program with a message when it is still alive after `limit`: a test that
/// deadlocks fails in seconds instead of hanging the run.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, std::string what);
    ~Watchdog();
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    std::mutex FMutex;
    std::condition_variable FDisarmed;
    bool FDone = false;
    std::thread FThread;
};

/// Arms a watchdog of `limit` around every test of the program.
void InstallTestWatchdog(std::chrono::seconds limit);
