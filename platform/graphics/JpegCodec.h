// Reading JPEG files through libjpeg-turbo: the one JPEG decoder of the platform.
#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/// The width and height a JPEG file's header gives; raises EInvalidGraphic for a bad header.
QSize JpegSize(const uint8_t *data, size_t size);
QSize JpegSize(const std::vector<uint8_t> &file);

/// Decodes a JPEG file: Format_Grayscale8 for a grey picture, Format_RGB32 for the others
/// (CMYK ones converted). Raises EInvalidGraphic for bad data and, before allocating anything,
/// EImageTooLarge for a size beyond the picture limits of ImageLimits.h.
QImage DecodeJpeg(const uint8_t *data, size_t size);
QImage DecodeJpeg(const std::vector<uint8_t> &file);

} // namespace platform
