#include "platform/gdi/GdiStartup.h"

#include "platform/gdi/Color.h"
#include "platform/gdi/Font.h"
#include "platform/startup/Startup.h"

namespace platform {

namespace {

void RegisterGdiIdents() {
    RegisterColorIdents();
    RegisterCharsetIdents();
}

} // namespace

void AddGdiStartupSteps() {
    AddStartupStep({StartupRank::Runtime, "gdi names", &RegisterGdiIdents, nullptr});
}

} // namespace platform
