#include "graphics/GraphicsStartup.h"

#include "graphics/colors/ColorSession.h"
#include "graphics/session/DrawingSession.h"

#include "platform/startup/Startup.h"

namespace graphics {

void AddGraphicsStartupSteps() {
    using platform::StartupRank;
    platform::AddStartupStep({StartupRank::DrawingSession, "drawing session", StartupDrawingSession,
                              ShutdownDrawingSession});
    platform::AddStartupStep(
        {StartupRank::NamedColours, "named colours", StartupGdiplus, ShutdownGdiplus});
}

} // namespace graphics
