#pragma once

// The wave output back-end that plays on the sound card through ALSA.

#include "platform/audio/WaveBackend.h"

namespace platform {

/// The sound card through ALSA: device 0 and the mapper are ALSA's "default", named "Default";
/// the other devices are the playback PCMs ALSA's device hints list, named by their PCM names.
/// A header is reported played once the card has played its last frame.
class AlsaBackend : public WaveBackend {
public:
    AlsaBackend();

    std::string Name() const override { return "alsa"; }
    std::vector<std::string> DeviceNames() override;
    MMRESULT Open(HWAVEOUT handle, uint32_t device, const WaveFormat &format,
                  std::unique_ptr<WaveSink> &sink, std::string &cause) override;
};

} // namespace platform
