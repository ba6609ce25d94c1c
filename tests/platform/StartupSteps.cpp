#include "tests/support/TestStartup.h"

#include "platform/gdi/GdiStartup.h"

void AddTestStartupSteps() {
    platform::AddGdiStartupSteps();
}
