#pragma once

// The wave output back-end that plays on the sound card through ALSA.

#include "platform/audio/WaveBackend.h"

namespace platform {

/// A PCM as ALSA's device hints describe it.
struct PcmHint {
    std::string name;      // as `aplay -L` lists it
    std::string direction; // "Input", "Output", or empty for both
};

/// The devices among `hints`, in their order: the PCMs that play, by name. ALSA's "default" is
/// left out, since the mapper plays on it, and so is a name that would read like an earlier
/// one in a device list (the same, ignoring case, within the 31 characters a name keeps).
std::vector<std::string> PlaybackDevices(const std::vector<PcmHint> &hints);

/// The sound card through ALSA: the mapper plays on ALSA's "default", the devices are the
/// PlaybackDevices of ALSA's device hints. A header is reported played once the card has played
/// its last frame.
class AlsaBackend : public WaveBackend {
public:
    AlsaBackend();

    std::string Name() const override { return "alsa"; }
    std::vector<std::string> DeviceNames() override;
    MMRESULT Open(HWAVEOUT handle, uint32_t device, const WaveFormat &format,
                  std::unique_ptr<WaveSink> &sink, std::string &cause) override;
};

} // namespace platform
