#include "platform/timer/MultimediaTimer.h"

#include "platform/threads/ThreadId.h"
#include "platform/timer/ServiceThread.h"
#include "platform/timer/TickPlan.h"
#include "platform/timer/TickSource.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

namespace platform {
namespace {

constexpr std::int64_t kNanosecondsPerMillisecond = 1000000;
// The longest period a timer takes, as the system's timer reports it.
constexpr std::uint32_t kMaxPeriodMs = 1000000;
// The flags that make the callback an event handle to set or pulse, which is not provided:
// calling the handle would crash.
constexpr std::uint32_t kEventCallbackFlags = 0x0030;
// The longest sleep a deadline client may ask for; it is simply asked again then.
constexpr std::uint32_t kMaxPlannedPeriods = 1u << 24;

// One timer, served by the service thread of its tick source.
struct TimerState final : ServiceClient {
    std::uint32_t id = 0;
    std::int64_t period = 0;
    LPTIMECALLBACK callback = nullptr;                 // a plain timer: one call per period
    LPTIMEDEADLINECALLBACK deadlineCallback = nullptr; // a deadline timer: one call per batch
    std::uintptr_t user = 0;
    bool killWaitsForCallback = false;
    std::shared_ptr<ServiceThread> service;
    std::atomic<bool> stop{false};
    std::mutex mutex; // orders a callback's start against a kill
    std::condition_variable callbackEnded;
    int killsWaiting = 0; // kills waiting for the callback to end
    bool inCallback = false;
    TThreadID callbackThread = 0;
    std::mutex planMutex;      // one batch at a time, on the service thread or a re-plan
    std::int64_t deadline = 0; // the next period not handed over yet
    std::int64_t wakeAt = 0;   // the period the timer waits for
    bool held = false;         // the clock stands still since heldSince
    std::int64_t heldSince = 0;

    void Serve(std::int64_t now, ServiceWait &next) override;
    /// Whether the clock is held at `now`; a hold that ended moves the grid on by its length.
    /// Called with planMutex held.
    bool Held(std::int64_t now);
};

// Holds of the timers' clock in force.
std::atomic<int> gClockHolds{0};

struct TimerRegistry {
    std::mutex mutex;
    std::map<std::uint32_t, std::shared_ptr<TimerState>> timers;
    std::uint32_t lastId = 0;
};

TimerRegistry &Registry() {
    static TimerRegistry registry;
    return registry;
}

std::shared_ptr<TimerState> FindTimer(std::uint32_t timerId) {
    std::lock_guard lock(Registry().mutex);
    const auto found = Registry().timers.find(timerId);
    return found == Registry().timers.end() ? nullptr : found->second;
}

// Runs `call` as the timer's callback unless the timer was killed; false when it was.
template <typename Call> bool RunCallback(TimerState &timer, Call &&call) {
    {
        std::lock_guard lock(timer.mutex);
        if (timer.stop.load())
            return false;
        timer.inCallback = true;
        timer.callbackThread = GetCurrentThreadId();
    }
    try {
        call();
    } catch (...) {
        // A failing callback costs its tick, not the timer.
    }
    bool killWaits = false;
    {
        std::lock_guard lock(timer.mutex);
        timer.inCallback = false;
        killWaits = timer.killsWaiting > 0;
    }
    // Nobody to tell on almost every tick: the notify stays off the tick's path.
    if (killWaits)
        timer.callbackEnded.notify_all();
    return true;
}

// Hands the periods due at `now` to the callback and plans the next wake; false once the timer
// was killed. Called with planMutex held.
bool RunBatch(TimerState &timer, std::int64_t now) {
    const TickPlan plan = PlanTicks(timer.deadline, timer.wakeAt, now, timer.period);
    timer.deadline = plan.nextDeadline;
    std::uint32_t wait = 1;
    if (timer.deadlineCallback) {
        if (!RunCallback(timer,
                         [&] { wait = timer.deadlineCallback(timer.id, plan.ticks, timer.user); }))
            return false;
    } else {
        for (std::uint32_t tick = 0; tick < plan.ticks; ++tick)
            if (!RunCallback(timer, [&] { timer.callback(timer.id, 0, timer.user, 0, 0); }))
                return false;
    }
    wait = std::clamp<std::uint32_t>(wait, 1, kMaxPlannedPeriods);
    timer.wakeAt = timer.deadline + (wait - 1) * timer.period;
    return true;
}

bool TimerState::Held(std::int64_t now) {
    const bool holding = gClockHolds.load() > 0;
    if (holding && !held) {
        held = true;
        heldSince = now;
    } else if (!holding && held) {
        held = false;
        const std::int64_t shift = std::max<std::int64_t>(now - heldSince, 0);
        deadline += shift;
        wakeAt += shift;
    }
    return held;
}

void TimerState::Serve(std::int64_t now, ServiceWait &next) {
    std::lock_guard plan(planMutex);
    if (!Held(now) && now >= wakeAt && !RunBatch(*this, now))
        return;
    // Timers are served on time: they share a wake-up only with clients that may wait for them.
    // A held one waits for the release, which wakes it.
    next.deadline = next.latest = held ? kNoDeadline : wakeAt;
}

// Has every timer look at the hold of the clock at once.
void WakeTimers() {
    std::vector<std::shared_ptr<TimerState>> timers;
    {
        std::lock_guard lock(Registry().mutex);
        for (const auto &[id, timer] : Registry().timers)
            timers.push_back(timer);
    }
    for (const std::shared_ptr<TimerState> &timer : timers)
        timer->service->Wake(*timer);
}

// Starts a timer with one of the two callbacks; 0 when it cannot run.
MMRESULT StartTimer(std::uint32_t periodMs, std::uint32_t flags, std::uintptr_t user,
                    LPTIMECALLBACK callback, LPTIMEDEADLINECALLBACK deadlineCallback) {
    if (periodMs == 0 || periodMs > kMaxPeriodMs || (flags & TIME_PERIODIC) == 0 ||
        (flags & kEventCallbackFlags) != 0)
        return 0;
    auto timer = std::make_shared<TimerState>();
    timer->callback = callback;
    timer->deadlineCallback = deadlineCallback;
    timer->user = user;
    timer->period = periodMs * kNanosecondsPerMillisecond;
    timer->killWaitsForCallback = (flags & TIME_KILL_SYNCHRONOUS) != 0;
    timer->service = ServiceThread::Of(TimerTickSource());
    timer->deadline = timer->service->Now() + timer->period;
    timer->wakeAt = timer->deadline;
    {
        std::lock_guard lock(Registry().mutex);
        timer->id = ++Registry().lastId;
        Registry().timers[timer->id] = timer;
    }
    try {
        timer->service->Add(timer);
    } catch (const std::system_error &) {
        // no thread to be had: the timer does not exist
        std::lock_guard lock(Registry().mutex);
        Registry().timers.erase(timer->id);
        return 0;
    }
    return timer->id;
}

} // namespace

MMRESULT timeSetEvent(std::uint32_t delayMs, std::uint32_t, LPTIMECALLBACK callback,
                      std::uintptr_t user, std::uint32_t flags) {
    return callback ? StartTimer(delayMs, flags, user, callback, nullptr) : 0;
}

MMRESULT timeSetDeadlineEvent(std::uint32_t periodMs, LPTIMEDEADLINECALLBACK callback,
                              std::uintptr_t user, std::uint32_t flags) {
    return callback ? StartTimer(periodMs, flags, user, nullptr, callback) : 0;
}

MMRESULT timeReplanEvent(std::uint32_t timerId) {
    const std::shared_ptr<TimerState> timer = FindTimer(timerId);
    if (!timer || !timer->deadlineCallback)
        return MMSYSERR_INVALPARAM;
    {
        std::lock_guard plan(timer->planMutex);
        const std::int64_t now = timer->service->Now();
        if (!timer->Held(now) && !RunBatch(*timer, now))
            return TIMERR_NOERROR;
    }
    timer->service->Wake(*timer);
    return TIMERR_NOERROR;
}

void timeHoldClock() {
    if (gClockHolds.fetch_add(1) == 0)
        WakeTimers();
}

void timeReleaseClock() {
    if (gClockHolds.fetch_sub(1) == 1)
        WakeTimers();
}

MMRESULT timeKillEvent(std::uint32_t timerId) {
    std::shared_ptr<TimerState> timer;
    {
        std::lock_guard lock(Registry().mutex);
        const auto found = Registry().timers.find(timerId);
        if (found == Registry().timers.end())
            return MMSYSERR_INVALPARAM;
        timer = found->second;
        Registry().timers.erase(found);
    }
    {
        std::lock_guard lock(timer->mutex);
        timer->stop.store(true);
    }
    timer->service->Remove(*timer);
    std::unique_lock lock(timer->mutex);
    if (timer->killWaitsForCallback && timer->callbackThread != GetCurrentThreadId()) {
        ++timer->killsWaiting;
        timer->callbackEnded.wait(lock, [&] { return !timer->inCallback; });
        --timer->killsWaiting;
    }
    return TIMERR_NOERROR;
}

} // namespace platform
