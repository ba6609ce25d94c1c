#include "audio/AudioStartup.h"

#include "audio/pins/AudioPinsStartup.h"
#include "audio/signal/SignalStartup.h"
#include "audio/stores/BufferPool.h"
#include "binders/PrimitiveStartup.h"
#include "framework/FrameworkStartup.h"

namespace audio {

void AddAudioStartupSteps() {
    framework::AddFrameworkStartupSteps();
    AddPrimitiveStartupSteps();
    AddSignalStartupSteps();
    AddAudioPinStartupSteps();
    AddBufferPoolStartupStep();
}

} // namespace audio
