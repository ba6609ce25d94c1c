#include "platform/graphics/ImageLimits.h"

#include "platform/graphics/Graphic.h"

namespace platform {

bool ImageSizeAllowed(uint64_t width, uint64_t height, uint64_t encodedBytes) {
    // Each side fits in 32 bits, so the product cannot wrap.
    if (width > UINT32_MAX || height > UINT32_MAX)
        return false;
    const uint64_t pixels = width * height;
    return pixels <= kMostImagePixels &&
           (pixels <= kFreeImagePixels || pixels / kMostImagePixelsPerByte <= encodedBytes);
}

void RequireImageSizeAllowed(uint64_t width, uint64_t height, uint64_t encodedBytes,
                             const std::string &format) {
    if (!ImageSizeAllowed(width, height, encodedBytes))
        throw EImageTooLarge("Invalid " + format + ": size " + std::to_string(width) + " x " +
                             std::to_string(height) + " beyond the picture limits");
}

} // namespace platform
