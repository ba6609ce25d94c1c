#include "audio/pins/StartWaveOperation.h"

namespace audio {
namespace {

TALWaveFormatExtensible FormatOrDefault(const TALWaveFormatExtensible *format) {
    return format ? *format : DefaultStartWaveFormat();
}

TALWaveFormatExtensible FromHeader(const tWAVEFORMATEX *header) {
    if (!header)
        return DefaultStartWaveFormat();
    TALWaveFormatExtensible format{};
    format.Format = *header;
    format.Format.wFormatTag = kWaveFormatExtensible;
    format.Format.cbSize = kWaveFormatExtraBytes;
    format.wValidBitsPerSample = header->wBitsPerSample;
    format.dwChannelMask = (TALSpeakers(1) << (header->nChannels % 32)) - 1;
    format.SubFormat = kSubFormatPcm;
    return format;
}

} // namespace

TALWaveFormatExtensible DefaultStartWaveFormat() {
    return MakeWaveFormat(11024, 16, 2, 3);
}

TOWStartWaveOperation::TOWStartWaveOperation(const TALWaveFormatExtensible *AWaveFormat,
                                             bool APaused)
    : TOWStartSampleRateOperation(FormatOrDefault(AWaveFormat).Format.nSamplesPerSec),
      WaveFormat(FormatOrDefault(AWaveFormat)), Paused(APaused) {}

TOWStartWaveOperation::TOWStartWaveOperation(float ABufferRate, const tWAVEFORMATEX *AWaveFormat,
                                             bool APaused)
    : TOWStartSampleRateOperation(ABufferRate), WaveFormat(FromHeader(AWaveFormat)),
      Paused(APaused) {}

} // namespace audio
