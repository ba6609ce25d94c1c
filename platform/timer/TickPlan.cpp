#include "platform/timer/TickPlan.h"

#include <algorithm>

namespace platform {

TickPlan PlanTicks(std::int64_t deadline, std::int64_t now, std::int64_t period) {
    if (now < deadline)
        return {0, deadline};
    const std::int64_t due = (now - deadline) / period + 1;
    const auto ticks = static_cast<std::uint32_t>(std::min<std::int64_t>(due, kMaxCatchUpTicks));
    return {ticks, deadline + due * period};
}

} // namespace platform
