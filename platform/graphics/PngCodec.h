// Reading PNG files through libpng directly: Qt's reader loads every image format plugin (and
// their libraries) before it tries its own PNG handler.
#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

/// Decodes a PNG file to Format_ARGB32; nothing for bad data or a size beyond the picture
/// limits of ImageLimits.h (checked before anything is allocated).
std::optional<QImage> DecodePng(const uint8_t *data, size_t size);

} // namespace platform
