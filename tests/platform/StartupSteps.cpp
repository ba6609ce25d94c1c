#include "tests/support/TestStartup.h"

#include "platform/controls/ControlStartup.h"
#include "platform/gdi/GdiStartup.h"

void AddTestStartupSteps() {
    platform::AddGdiStartupSteps();
    platform::AddControlStartupSteps();
}
