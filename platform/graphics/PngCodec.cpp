#include "platform/graphics/PngCodec.h"

#include "platform/graphics/ImageLimits.h"

#include <png.h>

namespace platform {

std::optional<QImage> DecodePng(const uint8_t *data, size_t size) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size))
        return std::nullopt;
    if (!ImageSizeAllowed(png.width, png.height, size)) {
        png_image_free(&png);
        return std::nullopt;
    }
    // BGRA bytes are ARGB32 words on this little-endian platform.
    png.format = PNG_FORMAT_BGRA;
    QImage image(int(png.width), int(png.height), QImage::Format_ARGB32);
    if (image.isNull() || !png_image_finish_read(&png, nullptr, image.bits(),
                                                 png_int_32(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

} // namespace platform
