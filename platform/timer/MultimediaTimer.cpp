#include "platform/timer/MultimediaTimer.h"

#include "platform/threads/Thread.h"
#include "platform/timer/TickPlan.h"
#include "platform/timer/TickSource.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <sys/prctl.h>
#include <system_error>

namespace platform {
namespace {

constexpr std::int64_t kNanosecondsPerMillisecond = 1000000;

struct TimerState {
    std::uint32_t id = 0;
    std::int64_t period = 0;
    LPTIMECALLBACK callback = nullptr;
    std::uintptr_t user = 0;
    bool killWaitsForCallback = false;
    std::shared_ptr<TTickSource> source;
    std::atomic<bool> stop{false};
    std::mutex mutex; // orders a callback's start against a kill
    std::condition_variable callbackEnded;
    bool inCallback = false;
    TThreadID thread = 0;
};

struct TimerRegistry {
    std::mutex mutex;
    std::map<std::uint32_t, std::shared_ptr<TimerState>> timers;
    std::uint32_t lastId = 0;
};

TimerRegistry &Registry() {
    static TimerRegistry registry;
    return registry;
}

// Runs one callback unless the timer was killed; false when it was.
bool RunCallback(TimerState &timer) {
    {
        std::lock_guard lock(timer.mutex);
        if (timer.stop.load())
            return false;
        timer.inCallback = true;
    }
    try {
        timer.callback(timer.id, 0, timer.user, 0, 0);
    } catch (...) {
        // A failing callback costs its tick, not the timer.
    }
    {
        std::lock_guard lock(timer.mutex);
        timer.inCallback = false;
    }
    timer.callbackEnded.notify_all();
    return true;
}

class TimerThread final : public TThread {
public:
    explicit TimerThread(std::shared_ptr<TimerState> timer)
        : TThread("mmtimer"), FTimer(std::move(timer)) {
        SetPriority(tpTimeCritical);
        SetFreeOnTerminate(true);
    }

protected:
    void Execute() override {
        TimerState &timer = *FTimer;
        {
            std::lock_guard lock(timer.mutex);
            timer.thread = GetCurrentThreadId();
        }
        prctl(PR_SET_TIMERSLACK, 1); // wake on time even without real-time scheduling
        std::int64_t deadline = timer.source->Now() + timer.period;
        while (!timer.stop.load()) {
            timer.source->WaitUntil(deadline, timer.stop);
            const TickPlan plan = PlanTicks(deadline, timer.source->Now(), timer.period);
            deadline = plan.nextDeadline;
            for (std::uint32_t tick = 0; tick < plan.ticks; ++tick)
                if (!RunCallback(timer))
                    break;
        }
    }

private:
    const std::shared_ptr<TimerState> FTimer;
};

} // namespace

MMRESULT timeSetEvent(std::uint32_t delayMs, std::uint32_t, LPTIMECALLBACK callback,
                      std::uintptr_t user, std::uint32_t flags) {
    if (callback == nullptr || delayMs == 0 || (flags & TIME_PERIODIC) == 0)
        return 0;
    auto timer = std::make_shared<TimerState>();
    timer->period = delayMs * kNanosecondsPerMillisecond;
    timer->callback = callback;
    timer->user = user;
    timer->killWaitsForCallback = (flags & TIME_KILL_SYNCHRONOUS) != 0;
    timer->source = TimerTickSource();
    {
        std::lock_guard lock(Registry().mutex);
        timer->id = ++Registry().lastId;
        Registry().timers[timer->id] = timer;
    }
    try {
        Create<TimerThread>(timer);
    } catch (const std::system_error &) {
        // no thread to be had: the timer does not exist
        std::lock_guard lock(Registry().mutex);
        Registry().timers.erase(timer->id);
        return 0;
    }
    return timer->id;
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
    timer->source->Interrupt();
    std::unique_lock lock(timer->mutex);
    if (timer->killWaitsForCallback && timer->thread != GetCurrentThreadId())
        timer->callbackEnded.wait(lock, [&] { return !timer->inCallback; });
    return TIMERR_NOERROR;
}

} // namespace platform
