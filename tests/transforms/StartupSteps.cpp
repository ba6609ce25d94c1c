#include "tests/support/TestStartup.h"

// The transforms keep no process-wide state: nothing to start.
void AddTestStartupSteps() {}
