#include "tests/support/TestStartup.h"

// The routines are called directly; they need no start-up step.
void AddTestStartupSteps() {}
