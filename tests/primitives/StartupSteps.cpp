#include "tests/support/TestStartup.h"

#include "primitives/bind/PrimitiveStartup.h"

void AddTestStartupSteps() { AddPrimitiveStartupSteps(); }
