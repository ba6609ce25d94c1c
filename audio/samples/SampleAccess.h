#pragma once

// Reading and writing one sample of any container width (8, 16, 24, 32 bits).

#include "audio/samples/SampleKernels.h"

#include <cstring>

namespace audio {

/// One sample of a container width as a 64-bit value (8-bit raw, others signed).
inline std::int64_t LoadSample(std::uint32_t bits, const std::uint8_t *p) {
    switch (bits) {
    case 8:
        return *p;
    case 16: {
        std::int16_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    case 24:
        return ReadSample24(p);
    default: {
        std::int32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    }
}

/// Stores the low bits of value in a sample of a container width (24 bits via WriteSample24).
inline void StoreSample(std::uint32_t bits, std::int64_t value, std::uint8_t *p) {
    const auto low32 = std::int32_t(std::uint32_t(std::uint64_t(value)));
    switch (bits) {
    case 8:
        *p = std::uint8_t(low32);
        break;
    case 16: {
        const auto v = std::int16_t(std::uint16_t(low32));
        std::memcpy(p, &v, sizeof v);
        break;
    }
    case 24:
        WriteSample24(low32, p);
        break;
    default:
        std::memcpy(p, &low32, sizeof low32);
        break;
    }
}

} // namespace audio
