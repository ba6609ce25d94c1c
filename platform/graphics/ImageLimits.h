// The largest pictures any decoder of the platform takes.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// Most pixels a decoded picture may have: 64 megapixels, 256 MiB at 32 bits a pixel.
constexpr uint64_t kMostImagePixels = uint64_t(1) << 26;
/// Pixels a picture may have whatever the size of its file.
constexpr uint64_t kFreeImagePixels = uint64_t(1) << 20;
/// Beyond kFreeImagePixels, most pixels a picture may claim per byte of its encoded form: real
/// pictures stay far below it, a forged header above it.
constexpr uint64_t kMostImagePixelsPerByte = 1024;

/// True when a picture of `width` x `height` pixels encoded in `encodedBytes` is within the
/// limits above, so decoding it may allocate what it claims.
bool ImageSizeAllowed(uint64_t width, uint64_t height, uint64_t encodedBytes);

/// Raises EImageTooLarge (Graphic.h), naming the format and the size, unless ImageSizeAllowed.
void RequireImageSizeAllowed(uint64_t width, uint64_t height, uint64_t encodedBytes,
                             const std::string &format);

} // namespace platform
