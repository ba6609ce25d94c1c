#include "platform/threads/ThreadPriority.h"

#include <sched.h>
#include <sys/resource.h>

namespace platform {
namespace {

// Real-time priorities stay low in the range: above every ordinary thread, below the kernel's.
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
    {SCHED_FIFO, 10, -10}, // tpHighest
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
