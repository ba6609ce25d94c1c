// Reading JPEG files through libjpeg-turbo.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace platform {

/// The width and height a JPEG file's header gives; raises EInvalidGraphic for a bad header.
QSize JpegSize(const std::vector<uint8_t> &file);

/// Decodes a JPEG file into a 32-bit image; raises EInvalidGraphic for bad data or for a size
/// out of proportion to the data (at most 1024 pixels per byte beyond a megapixel).
QImage DecodeJpeg(const std::vector<uint8_t> &file);

} // namespace platform
