#include "platform/audio/backends/AlsaBackend.h"
#include "platform/audio/backends/CaptureBackend.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {
namespace {

// One way of playing SV_AUDIO can name: its name (a trailing ':' takes an argument), how the
// message about a bad value shows it, and how it is made from the argument.
struct BackendEntry {
    std::string_view name;
    std::string_view shown;
    std::shared_ptr<WaveBackend> (*make)(std::string_view argument);
};

std::shared_ptr<WaveBackend> MakeAlsa(std::string_view) {
    return std::make_shared<AlsaBackend>();
}

// Plays in real time into a file, or into nothing without a path.
std::shared_ptr<WaveBackend> MakeCapture(std::string_view path) {
    CaptureOptions options;
    options.wavPath = std::string(path);
    options.keepHistory = false;
    return std::make_shared<CaptureBackend>(options);
}

// The first is the default.
constexpr BackendEntry kBackends[] = {
    {"alsa", "alsa", &MakeAlsa},
    {"wav:", "wav:PATH", &MakeCapture},
    {"null", "null", &MakeCapture},
};

} // namespace

std::shared_ptr<WaveBackend> WaveBackendFromSetting(const char *setting) {
    const std::string_view value = setting ? setting : "";
    if (value.empty())
        return kBackends[0].make({});
    for (const BackendEntry &entry : kBackends) {
        const bool takesArgument = entry.name.back() == ':';
        if (takesArgument && value.size() > entry.name.size() && value.starts_with(entry.name))
            return entry.make(value.substr(entry.name.size()));
        if (!takesArgument && value == entry.name)
            return entry.make({});
    }
    std::string known;
    for (const BackendEntry &entry : kBackends)
        known += (known.empty() ? "" : ", ") + std::string(entry.shown);
    std::fprintf(stderr, "SV_AUDIO=%s is not a known audio output (%s); playing nothing\n", setting,
                 known.c_str());
    return MakeCapture({});
}

} // namespace platform
