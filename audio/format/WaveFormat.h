#pragma once

// The wave format record the audio components exchange (the platform's), speaker positions
// and the helpers that make and complete a record.

#include "platform/audio/WaveOut.h"
#include "platform/rtl/Guid.h"

#include <cstdint>

namespace audio {

/// The first 18 bytes of a wave format: the platform's basic wave format header.
using tWAVEFORMATEX = platform::WAVEFORMATEX;
/// The 40-byte extensible PCM wave format record the audio components exchange: the platform's.
using TALWaveFormatExtensible = platform::WAVEFORMATEXTENSIBLE;

/// Pointer to a wave format record.
using PALWaveFormatExtensible = TALWaveFormatExtensible *;

/// Format tag of the extensible record.
inline constexpr std::uint16_t kWaveFormatExtensible = platform::WAVE_FORMAT_EXTENSIBLE;
/// Bytes that follow the basic header.
inline constexpr std::uint16_t kWaveFormatExtraBytes =
    sizeof(TALWaveFormatExtensible) - sizeof(tWAVEFORMATEX);
/// The PCM sub-format.
inline constexpr platform::TGUID kSubFormatPcm = platform::KSDATAFORMAT_SUBTYPE_PCM;

/// Speaker positions; bit n of a channel mask stands for position n.
enum TALSpeaker {
    spFrontLeft,
    spFrontRight,
    spFrontCenter,
    spSubwoofer,
    spBackLeft,
    spBackRight,
    spFrontLeftOfCenter,
    spFrontRightOfCenter,
    spBackCenter,
    spSideLeft,
    spSideRight,
    spTopCenter,
    spTopFrontLeft,
    spTopFrontCenter,
    spTopFrontRight,
    spTopBackLeft,
    spTopBackCenter,
    spTopBackRight,
};
/// Number of speaker positions.
inline constexpr int kSpeakerCount = 18;
/// A set of speaker positions as its 32-bit mask.
using TALSpeakers = std::uint32_t;

/// Re-derives the fields that follow from channels, valid bits and rate: the tag, the
/// container width (valid bits rounded up to a multiple of 8), block align, bytes per second,
/// the extra size and the PCM sub-format.
void UpdateWaveFormat(TALWaveFormatExtensible &format);

/// A complete record for the given rate, valid bits, channels and mask.
TALWaveFormatExtensible MakeWaveFormat(std::uint32_t rate, std::uint16_t validBits,
                                       std::uint16_t channels, TALSpeakers mask);

} // namespace audio
