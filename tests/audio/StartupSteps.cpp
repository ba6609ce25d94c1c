#include "tests/support/TestStartup.h"

#include "audio/stores/BufferPool.h"
#include "primitives/bind/PrimitiveStartup.h"

void AddTestStartupSteps() {
    AddPrimitiveStartupSteps();
    audio::AddBufferPoolStartupStep();
}
