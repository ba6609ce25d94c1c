#include "tests/support/TestStartup.h"

#include "framework/FrameworkStartup.h"

void AddTestStartupSteps() {
    framework::AddFrameworkStartupSteps();
}
