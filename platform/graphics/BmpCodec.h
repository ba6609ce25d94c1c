// Reading and writing the BMP file format.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace platform {

/// Decodes a BMP file (1, 4, 8, 16, 24 or 32 bits per pixel, uncompressed or with bit-field
/// masks) into a 32-bit image; raises EInvalidGraphic for anything else, for sizes of zero or
/// less, palettes larger than the depth allows and pixel rows beyond the data.
QImage DecodeBmp(const std::vector<uint8_t> &file);

/// Encodes an image as a 32-bit uncompressed BMP file, alpha kept in the fourth byte.
std::vector<uint8_t> EncodeBmp(const QImage &image);

} // namespace platform
