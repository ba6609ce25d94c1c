#include "tests/support/TestStartup.h"

void AddTestStartupSteps() {}
