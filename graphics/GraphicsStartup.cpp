#include "graphics/GraphicsStartup.h"

#include "graphics/colors/ColorSession.h"
#include "graphics/persistence/FillClipboard.h"
#include "graphics/session/DrawingSession.h"

#include "platform/startup/Startup.h"

namespace graphics {

void AddGraphicsStartupSteps() {
    using platform::StartupRank;
    platform::AddStartupStep({StartupRank::DrawingSession, "drawing session", StartupDrawingSession,
                              ShutdownDrawingSession});
    // Registered before any window exists and never released.
    platform::AddStartupStep({StartupRank::DrawingSession, "fill clipboard format",
                              RegisterFillClipboardFormat, nullptr});
    platform::AddStartupStep(
        {StartupRank::NamedColours, "named colours", StartupGdiplus, ShutdownGdiplus});
}

} // namespace graphics
