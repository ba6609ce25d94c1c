#pragma once

#include "platform/rtl/Guid.h"

#include <cstdint>

namespace audio {

#pragma pack(push, 1)
/// The first 18 bytes of a wave format: the platform's basic wave format header.
struct tWAVEFORMATEX {
    std::uint16_t wFormatTag;
    std::uint16_t nChannels;
    std::uint32_t nSamplesPerSec;
    std::uint32_t nAvgBytesPerSec;
    std::uint16_t nBlockAlign;
    std::uint16_t wBitsPerSample;
    std::uint16_t cbSize;
};

/// The 40-byte extensible PCM wave format record the audio components exchange.
struct TALWaveFormatExtensible {
    tWAVEFORMATEX Format;
    /// Significant bits per sample (the same bytes also serve as samples per block).
    std::uint16_t wValidBitsPerSample;
    std::uint32_t dwChannelMask;
    platform::TGUID SubFormat;
};
#pragma pack(pop)
static_assert(sizeof(TALWaveFormatExtensible) == 40);

/// Pointer to a wave format record.
using PALWaveFormatExtensible = TALWaveFormatExtensible *;

/// Format tag of the extensible record.
inline constexpr std::uint16_t kWaveFormatExtensible = 0xFFFE;
/// Bytes that follow the basic header.
inline constexpr std::uint16_t kWaveFormatExtraBytes = 22;
/// The PCM sub-format.
inline constexpr platform::TGUID kSubFormatPcm =
    platform::TGUID::Parse("{00000001-0000-0010-8000-00AA00389B71}");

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
