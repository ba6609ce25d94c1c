#include "audio/pins/AudioPinsStartup.h"

#include "audio/pins/AudioConverters.h"
#include "audio/pins/AudioStream.h"
#include "audio/signal/BufferStreamDispatcher.h"
#include "framework/registry/ConverterRegistry.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "platform/startup/Startup.h"

#include <mutex>

namespace audio {
namespace {

bool gRegistered = false;

void ShutDownAudioTypes() {
    gRegistered = false;
}

} // namespace

void RegisterAudioTypes() {
    if (gRegistered)
        return;
    gRegistered = true;
    // The interface test holds no state, so it outlives a shutdown and is added once only.
    static std::once_flag once;
    std::call_once(once, [] {
        framework::RegisterStreamInterface(kALAudioStreamID, [](const framework::IOWStream *pin) {
            return dynamic_cast<const IOWALAudioStream *>(pin) != nullptr;
        });
    });
    framework::RegisterStreamTypeName(kALAudioStreamID, "AL Audio buffer");
    framework::RegisterStreamTypeSendFunction(kALAudioStreamID, &SLBufferStreamDispatcher);
    framework::RegisterTypeConverter(kALAudioStreamID, kSLIntegerStreamID,
                                     framework::ConverterClassOf<TOWAudioToIntFormatConverter>());
    framework::RegisterTypeConverter(kALAudioStreamID, kSLRealStreamID,
                                     framework::ConverterClassOf<TOWAudioToRealFormatConverter>());
    framework::RegisterTypeConverter(
        kALAudioStreamID, kSLBinaryStreamID,
        framework::ConverterClassOf<TOWAudioToBinaryFormatConverter>());
}

void AddAudioPinStartupSteps() {
    platform::AddStartupStep({platform::StartupRank::AudioTypes, "audio types", &RegisterAudioTypes,
                              &ShutDownAudioTypes});
}

} // namespace audio
