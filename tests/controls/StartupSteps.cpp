#include "tests/support/TestStartup.h"

#include "controls/ControlsStartup.h"
#include "graphics/GraphicsStartup.h"
#include "platform/controls/ControlStartup.h"
#include "platform/gdi/GdiStartup.h"

void AddTestStartupSteps() {
    platform::AddGdiStartupSteps();
    platform::AddControlStartupSteps();
    graphics::AddGraphicsStartupSteps();
    controls::AddControlsStartupSteps();
}
