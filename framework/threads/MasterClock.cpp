#include "framework/threads/MasterClock.h"

#include "framework/locks/OsLocks.h"
#include "framework/threads/ClockGen.h"
#include "framework/threads/ClockTicks.h"
#include "platform/timer/MultimediaTimer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace framework {

namespace {

// Ticks a timer with no clock left waits before it looks again.
constexpr int64_t kIdleTicks = 1000;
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

uint32_t MasterClockTimerProc(uint32_t, uint32_t ticks, uintptr_t user) {
    return TSMediaMasterClock::ProcessTicks(static_cast<uint32_t>(user), ticks);
}

} // namespace

void TSMediaMasterClock::AddClock(TSLClockGen *Clock) {
    MasterState &s = State();
    uint32_t runningId = 0;
    {
        std::lock_guard guard(s.section);
        runningId = s.running ? s.timerId : 0;
    }
    // The ticks the timer slept through so far belong to the clocks already there.
    if (runningId != 0)
        platform::timeReplanEvent(runningId);
    {
        std::lock_guard guard(s.section);
        ++gLiveClocks;
        if (!s.running) {
            s.running = true;
            s.generation = ++s.lastGeneration;
            s.timerId = platform::timeSetDeadlineEvent(1, &MasterClockTimerProc, s.generation,
                                                       platform::TIME_PERIODIC |
                                                           platform::TIME_KILL_SYNCHRONOUS);
        }
        s.clocks.push_back(Clock);
        runningId = s.timerId;
    }
    // The new clock may be due before the tick the timer now sleeps for.
    platform::timeReplanEvent(runningId);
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

uint32_t TSMediaMasterClock::ProcessTicks(uint32_t AGeneration, uint32_t ATicks) {
    MasterState &s = State();
    std::lock_guard guard(s.section);
    if (!s.running || s.generation != AGeneration)
        return kIdleTicks;
    int64_t next = kIdleTicks;
    for (auto it = s.clocks.rbegin(); it != s.clocks.rend(); ++it) {
        TSLClockGen &clock = **it;
        // Beyond 10000 pending a release is dropped.
        for (int64_t releases = AdvanceClockTicks(clock.FAccumulator, clock.FInterval, ATicks);
             releases > 0; --releases)
            clock.FSemaphore.Increment(1);
        next = std::min(next, TicksUntilRelease(clock.FAccumulator, clock.FInterval));
    }
    return static_cast<uint32_t>(next);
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
