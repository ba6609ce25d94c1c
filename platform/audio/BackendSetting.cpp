#include "platform/audio/AlsaBackend.h"
#include "platform/audio/CaptureBackend.h"

#include <cstdio>
#include <string_view>

namespace platform {

std::shared_ptr<WaveBackend> WaveBackendFromSetting(const char *setting) {
    const std::string_view value = setting ? setting : "";
    constexpr std::string_view kWavPrefix = "wav:";
    if (value.empty() || value == "alsa")
        return std::make_shared<AlsaBackend>();
    CaptureOptions options;
    options.keepHistory = false;
    if (value.substr(0, kWavPrefix.size()) == kWavPrefix && value.size() > kWavPrefix.size()) {
        options.wavPath = std::string(value.substr(kWavPrefix.size()));
    } else if (value != "null") {
        std::fprintf(stderr,
                     "SV_AUDIO=%s is not a known audio output (alsa, wav:PATH or null); "
                     "playing nothing\n",
                     setting);
    }
    return std::make_shared<CaptureBackend>(options);
}

} // namespace platform
