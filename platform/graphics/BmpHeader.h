// The header of a BMP file, one reading for every reader of the format.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Bytes of the file header in front of the info header.
constexpr uint64_t kBmpFileHeader = 14;
/// Bytes of the file that hold every field BmpHeader has: the file header and 40 bytes of info.
constexpr uint64_t kBmpHeaderFields = kBmpFileHeader + 40;

/// The fields of a BMP file's headers; those its info header is too short for take their
/// defaults.
struct BmpHeader {
    uint64_t pixelOffset = 0;
    uint32_t infoSize = 0;
    /// The 12-byte header of the oldest files: 16-bit sizes, 3-byte palette entries.
    bool core = false;
    int64_t width = 0;
    /// Negative for rows stored from the top down.
    int64_t height = 0;
    uint32_t bitsPerPixel = 0;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
};

/// Reads the headers at the start of `bytes` (the whole file, or at least its first
/// kBmpHeaderFields bytes); raises EInvalidGraphic without the signature, for an info header
/// that ends before the bit count, or for a field beyond the bytes given.
BmpHeader ReadBmpHeader(const std::vector<uint8_t> &bytes);

} // namespace platform
