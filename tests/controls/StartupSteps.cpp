#include "tests/support/TestStartup.h"

#include "controls/ControlsStartup.h"
#include "graphics/GraphicsStartup.h"
#include "platform/gdi/GdiStartup.h"

void AddTestStartupSteps() {
    platform::AddGdiStartupSteps();
    graphics::AddGraphicsStartupSteps();
    controls::AddControlsStartupSteps();
}
