#pragma once

// The start-up and shutdown sequence: steps ranked in the fixed order, shut down in reverse.

#include <string>
#include <vector>

namespace platform {

/// Where a start-up step runs in the fixed start-up order; shutdown runs in reverse.
/// Gaps leave room for later units of the same layer.
enum class StartupRank : int {
    Runtime = 0,
    DrawingSession = 100, // drawing layer and controls start before the framework
    FrameworkCore = 200,
    NamedColours = 210, // right after the first framework unit
    Framework = 300,
    OptionalLibraries = 400,
    PrimitiveBinders = 410,
    AudioTypes = 500,
    BufferPool = 510,
    ApplicationWindows = 900,
};

/// One start-up step and its matching shutdown (either may be null).
struct StartupStep {
    StartupRank rank;
    std::string name;
    void (*init)();
    void (*shutdown)();
};

/// Adds a step; steps of equal rank run in the order they were added.
void AddStartupStep(StartupStep step);

/// Runs every added init in rank order; each step that ran gets its shutdown later.
void RunStartup();

/// Runs the shutdowns of the steps that started, last started first, then forgets all steps.
void RunShutdown();

/// Names of the steps in the order RunStartup runs them.
std::vector<std::string> StartupOrder();

} // namespace platform
