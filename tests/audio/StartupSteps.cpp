#include "tests/support/TestStartup.h"

#include "audio/pins/AudioPinsStartup.h"
#include "audio/signal/SignalStartup.h"
#include "audio/stores/BufferPool.h"
#include "framework/FrameworkStartup.h"
#include "primitives/bind/PrimitiveStartup.h"

void AddTestStartupSteps() {
    framework::AddFrameworkStartupSteps();
    AddPrimitiveStartupSteps();
    audio::AddSignalStartupSteps();
    audio::AddAudioPinStartupSteps();
    audio::AddBufferPoolStartupStep();
}
