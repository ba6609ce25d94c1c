#include "audio/format/WaveFormat.h"

namespace audio {

void UpdateWaveFormat(TALWaveFormatExtensible &format) {
    format.Format.wFormatTag = kWaveFormatExtensible;
    format.Format.wBitsPerSample = std::uint16_t((format.wValidBitsPerSample + 7) / 8 * 8);
    format.Format.nBlockAlign =
        std::uint16_t(format.Format.nChannels * (format.Format.wBitsPerSample / 8));
    format.Format.nAvgBytesPerSec =
        std::uint32_t(format.Format.nBlockAlign) * format.Format.nSamplesPerSec;
    format.Format.cbSize = kWaveFormatExtraBytes;
    format.SubFormat = kSubFormatPcm;
}

TALWaveFormatExtensible MakeWaveFormat(std::uint32_t rate, std::uint16_t validBits,
                                       std::uint16_t channels, TALSpeakers mask) {
    TALWaveFormatExtensible format{};
    format.Format.nChannels = channels;
    format.Format.nSamplesPerSec = rate;
    format.wValidBitsPerSample = validBits;
    format.dwChannelMask = mask;
    UpdateWaveFormat(format);
    return format;
}

} // namespace audio
