#include "tests/support/TestStartup.h"

#include "graphics/GraphicsStartup.h"

void AddTestStartupSteps() {
    graphics::AddGraphicsStartupSteps();
}
