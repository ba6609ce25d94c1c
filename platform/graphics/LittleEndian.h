#pragma once

// Reading the little-endian fields of stored image headers.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/// The 16-bit little-endian value at `at` in `b`.
inline uint32_t LittleU16(const std::vector<uint8_t> &b, size_t at) {
    return uint32_t(b[at] | b[at + 1] << 8);
}

/// The 32-bit little-endian value at `at` in `b`.
inline uint32_t LittleU32(const std::vector<uint8_t> &b, size_t at) {
    return LittleU16(b, at) | LittleU16(b, at + 2) << 16;
}

} // namespace platform
