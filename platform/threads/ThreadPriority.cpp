#include "platform/threads/ThreadPriority.h"

#include <sched.h>
#include <sys/resource.h>

namespace platform {
namespace {

// Only the time-critical priority is real-time, low in the range: above every ordinary thread,
// below the kernel's. The highest below it is a strong nice value instead: its threads hand
// work on once per block, and waking a real-time thread costs about twice the CPU here while a
// nice of -10 already wins over any ordinary load.
struct PriorityPlan {
    int policy;
    int realTimePriority;
    int nice;
};

constexpr PriorityPlan kPlans[] = {
    {SCHED_IDLE, 0, 0},    // tpIdle
    {SCHED_OTHER, 0, 10},  // tpLowest
    {SCHED_OTHER, 0, 5},   // tpLower
    {SCHED_OTHER, 0, 0},   // tpNormal
    {SCHED_OTHER, 0, -5},  // tpHigher
    {SCHED_OTHER, 0, -10}, // tpHighest
    {SCHED_FIFO, 20, -15}, // tpTimeCritical
};

} // namespace

void ApplyThreadPriority(pthread_t thread, TThreadID id, TThreadPriority priority) {
    const PriorityPlan &plan = kPlans[priority];
    sched_param param{};
    param.sched_priority = plan.realTimePriority;
    if (pthread_setschedparam(thread, plan.policy, &param) == 0 && plan.policy == SCHED_FIFO)
        return;
    if (plan.policy == SCHED_FIFO) {
        // Not permitted: an ordinary thread, raised by nice where that is allowed.
        param.sched_priority = 0;
        pthread_setschedparam(thread, SCHED_OTHER, &param);
    }
    setpriority(PRIO_PROCESS, id, plan.nice);
}

} // namespace platform
