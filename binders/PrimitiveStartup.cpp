#include "binders/PrimitiveStartup.h"

#include "binders/Binders.h"
#include "binders/OptionalLibraries.h"
#include "platform/startup/Startup.h"

namespace {

void loadOptionalLibraries() {
    LoadIppiLibraries();
    LoadIppsLibraries();
}

void releaseOptionalLibraries() {
    RestoreOwnRoutines();
    FreeIppsLibraries();
    FreeIppiLibraries();
}

} // namespace

void RunPrimitiveBinders() {
    BindMiscPrimitives();
    BindResizePrimitives();
    BindVectorPrimitives();
    BindIntegerPrimitives();
    BindNormL2Primitive();
    BindRampPrimitive();
    BindWaveAndFilterPrimitives();
}

void AddPrimitiveStartupSteps() {
    platform::AddStartupStep({platform::StartupRank::OptionalLibraries, "optional libraries",
                              loadOptionalLibraries, releaseOptionalLibraries});
    platform::AddStartupStep({platform::StartupRank::PrimitiveBinders, "primitive binders",
                              RunPrimitiveBinders, nullptr});
}
