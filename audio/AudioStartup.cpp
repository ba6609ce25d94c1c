#include "audio/AudioStartup.h"

#include "audio/pins/AudioPinsStartup.h"
#include "audio/signal/SignalStartup.h"
#include "audio/stores/BufferPool.h"
#include "framework/FrameworkStartup.h"
#include "binders/PrimitiveStartup.h"

namespace audio {

void AddAudioStartupSteps() {
    framework::AddFrameworkStartupSteps();
    AddPrimitiveStartupSteps();
    AddSignalStartupSteps();
    AddAudioPinStartupSteps();
    AddBufferPoolStartupStep();
}

} // namespace audio
