#include "tests/support/TestStartup.h"

#include "app/main/AppStartup.h"

void AddTestStartupSteps() {
    app::AddProgramStartupSteps();
}
