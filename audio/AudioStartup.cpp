#include "audio/AudioStartup.h"

#include "audio/generators/SignalGen.h"
#include "audio/output/AudioOut.h"
#include "audio/pins/AudioPinsStartup.h"
#include "audio/signal/SignalStartup.h"
#include "audio/stores/BufferPool.h"
#include "binders/PrimitiveStartup.h"
#include "framework/FrameworkStartup.h"
#include "platform/rtl/Class.h"
#include "platform/startup/Startup.h"

namespace audio {

namespace {

// Stored layouts name these components by class.
void RegisterAudioComponents() {
    platform::RegisterClasses({&TALSignalGen::StaticClass(), &TALAudioOut::StaticClass()});
}

} // namespace

void AddAudioStartupSteps() {
    framework::AddFrameworkStartupSteps();
    AddPrimitiveStartupSteps();
    AddSignalStartupSteps();
    AddAudioPinStartupSteps();
    AddBufferPoolStartupStep();
    platform::AddStartupStep({platform::StartupRank::AudioTypes, "audio component classes",
                              &RegisterAudioComponents, nullptr});
}

} // namespace audio
