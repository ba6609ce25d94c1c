#include "framework/threads/MasterClock.h"

#include "framework/locks/OsLocks.h"
#include "framework/threads/ClockGen.h"
#include "platform/timer/MultimediaTimer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace framework {

namespace {

constexpr int64_t kTickUnits = 10000; // 1 ms in units of 100 ns
constexpr auto kShutdownWait = std::chrono::seconds(3);

struct MasterState {
    TOWCriticalSection section;
    bool running = false;
    uint32_t generation = 0; // of the running timer
    uint32_t lastGeneration = 0;
    uint32_t timerId = 0;
    std::vector<TSLClockGen *> clocks;
};

MasterState &State() {
    static MasterState state;
    return state;
}

std::atomic<int> gLiveClocks{0};

void MasterClockTimerProc(uint32_t, uint32_t, uintptr_t user, uintptr_t, uintptr_t) {
    TSMediaMasterClock::ProcessTick(static_cast<uint32_t>(user));
}

} // namespace

void TSMediaMasterClock::AddClock(TSLClockGen *Clock) {
    MasterState &s = State();
    std::lock_guard guard(s.section);
    ++gLiveClocks;
    if (!s.running) {
        s.running = true;
        s.generation = ++s.lastGeneration;
        s.timerId =
            platform::timeSetEvent(1, 0, &MasterClockTimerProc, s.generation,
                                   platform::TIME_PERIODIC | platform::TIME_KILL_SYNCHRONOUS);
    }
    s.clocks.push_back(Clock);
}

void TSMediaMasterClock::RemoveClock(TSLClockGen *Clock) {
    MasterState &s = State();
    uint32_t stopId = 0;
    {
        std::lock_guard guard(s.section);
        const auto it = std::find(s.clocks.begin(), s.clocks.end(), Clock);
        if (it == s.clocks.end())
            return;
        s.clocks.erase(it);
        --gLiveClocks;
        if (s.clocks.empty() && s.running) {
            s.running = false;
            s.generation = 0;
            stopId = s.timerId;
        }
    }
    // Stopping may wait for a tick in progress, which needs the section: stop outside it.
    if (stopId != 0)
        platform::timeKillEvent(stopId);
}

void TSMediaMasterClock::ProcessTick(uint32_t AGeneration) {
    MasterState &s = State();
    std::lock_guard guard(s.section);
    if (!s.running || s.generation != AGeneration)
        return;
    for (auto it = s.clocks.rbegin(); it != s.clocks.rend(); ++it) {
        TSLClockGen &clock = **it;
        clock.FAccumulator += kTickUnits;
        while (clock.FAccumulator > clock.FInterval) {
            clock.FSemaphore.Increment(1); // beyond 10000 pending the release is dropped
            clock.FAccumulator -= clock.FInterval;
        }
    }
}

uint32_t TSMediaMasterClock::RunningGeneration() {
    MasterState &s = State();
    std::lock_guard guard(s.section);
    return s.running ? s.generation : 0;
}

int TSMediaMasterClock::LiveClocks() {
    return gLiveClocks.load();
}

void TSMediaMasterClock::ShutDown() {
    // A leaked clock must not hang the exit: wait a bounded time, then go on.
    const auto deadline = std::chrono::steady_clock::now() + kShutdownWait;
    while (gLiveClocks.load() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace framework
