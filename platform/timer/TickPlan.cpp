#include "platform/timer/TickPlan.h"

#include <algorithm>

namespace platform {

TickPlan PlanTicks(std::int64_t deadline, std::int64_t wakeAt, std::int64_t now,
                   std::int64_t period) {
    if (now < deadline)
        return {0, deadline};
    if (now < wakeAt) {
        const std::int64_t due = (now - deadline) / period + 1;
        return {static_cast<std::uint32_t>(due), deadline + due * period};
    }
    const std::int64_t planned = (wakeAt - deadline) / period;
    const std::int64_t late = (now - wakeAt) / period + 1;
    const std::int64_t caughtUp = std::min<std::int64_t>(late, kMaxCatchUpTicks);
    return {static_cast<std::uint32_t>(planned + caughtUp), wakeAt + late * period};
}

} // namespace platform
