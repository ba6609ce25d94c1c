#include "platform/startup/Startup.h"

#include <algorithm>
#include <mutex>

namespace platform {
namespace {

struct StepRegistry {
    std::mutex mutex;
    std::vector<StartupStep> steps;
    std::vector<StartupStep> started;
};

StepRegistry &registry() {
    static StepRegistry instance;
    return instance;
}

std::vector<StartupStep> sortedSteps(const std::vector<StartupStep> &steps) {
    std::vector<StartupStep> sorted = steps;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const StartupStep &a, const StartupStep &b) { return a.rank < b.rank; });
    return sorted;
}

} // namespace

void AddStartupStep(StartupStep step) {
    std::lock_guard lock(registry().mutex);
    registry().steps.push_back(std::move(step));
}

void RunStartup() {
    std::vector<StartupStep> order;
    {
        std::lock_guard lock(registry().mutex);
        order = sortedSteps(registry().steps);
    }
    for (const StartupStep &step : order) {
        if (step.init)
            step.init();
        std::lock_guard lock(registry().mutex);
        registry().started.push_back(step);
    }
}

void RunShutdown() {
    std::vector<StartupStep> started;
    {
        std::lock_guard lock(registry().mutex);
        started.swap(registry().started);
        registry().steps.clear();
    }
    for (auto it = started.rbegin(); it != started.rend(); ++it)
        if (it->shutdown)
            it->shutdown();
}

std::vector<std::string> StartupOrder() {
    std::lock_guard lock(registry().mutex);
    std::vector<std::string> names;
    for (const StartupStep &step : sortedSteps(registry().steps))
        names.push_back(step.name);
    return names;
}

} // namespace platform
