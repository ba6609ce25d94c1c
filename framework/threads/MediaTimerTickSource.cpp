// The real tick source of the interval clocks: a periodic 1 ms timer on a thread of its own,
// with absolute deadlines on the monotonic clock so that no tick is lost to drift.
#include "framework/threads/MasterClock.h"

#include <atomic>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace framework {
namespace {

constexpr long kTickNs = 1000000;
constexpr int kMostCatchUpTicks = 200; // after a stall, never burst more than this

class PeriodicTimer {
public:
    explicit PeriodicTimer(uint32_t generation)
        : FThread([this, generation] { Run(generation); }) {}
    ~PeriodicTimer() {
        FStop = true;
        FThread.join();
    }

private:
    void Run(uint32_t generation) {
        timespec deadline{};
        clock_gettime(CLOCK_MONOTONIC, &deadline);
        while (!FStop) {
            deadline.tv_nsec += kTickNs;
            if (deadline.tv_nsec >= 1000000000) {
                deadline.tv_nsec -= 1000000000;
                ++deadline.tv_sec;
            }
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr);
            if (!FStop)
                TSMediaMasterClock::ProcessTick(generation);
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            const long long behind =
                (now.tv_sec - deadline.tv_sec) * 1000000000LL + (now.tv_nsec - deadline.tv_nsec);
            if (behind > kMostCatchUpTicks * kTickNs)
                deadline = now;
        }
    }

    std::atomic<bool> FStop{false};
    std::thread FThread;
};

std::mutex gTimersMutex;
std::unordered_map<uint32_t, std::unique_ptr<PeriodicTimer>> gTimers;

uint32_t StartTimer(uint32_t generation) {
    std::lock_guard guard(gTimersMutex);
    gTimers[generation] = std::make_unique<PeriodicTimer>(generation);
    return generation;
}

void StopTimer(uint32_t id) {
    std::unique_ptr<PeriodicTimer> timer;
    {
        std::lock_guard guard(gTimersMutex);
        auto it = gTimers.find(id);
        if (it == gTimers.end())
            return;
        timer = std::move(it->second);
        gTimers.erase(it);
    }
    timer.reset(); // joins the timer thread outside every lock
}

const TickSource kMediaTimer{&StartTimer, &StopTimer};

} // namespace

const TickSource &MediaTimerTickSource() {
    return kMediaTimer;
}

} // namespace framework
