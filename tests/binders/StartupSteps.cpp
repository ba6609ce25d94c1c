#include "tests/support/TestStartup.h"

#include "binders/PrimitiveStartup.h"

void AddTestStartupSteps() {
    AddPrimitiveStartupSteps();
}
