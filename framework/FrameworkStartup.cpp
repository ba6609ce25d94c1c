#include "framework/FrameworkStartup.h"

#include "framework/pins/links/UnloadedPin.h"
#include "framework/registry/ConverterRegistry.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "framework/stdtypes/StandardTypes.h"
#include "framework/threads/MasterClock.h"
#include "platform/startup/Startup.h"

namespace framework {
namespace {

void ShutDownFramework() {
    TSMediaMasterClock::ShutDown();
    TOWUnloadedPin::FreePlaceholders();
    ClearTypeConverters();
    ClearStreamTypes();
}

} // namespace

void AddFrameworkStartupSteps() {
    platform::AddStartupStep({platform::StartupRank::FrameworkCore, "framework",
                              &RegisterStandardTypes, &ShutDownFramework});
}

} // namespace framework
