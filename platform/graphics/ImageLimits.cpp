#include "platform/graphics/ImageLimits.h"

namespace platform {

bool ImageSizeAllowed(uint64_t width, uint64_t height, uint64_t encodedBytes) {
    // Each side fits in 32 bits, so the product cannot wrap.
    if (width > UINT32_MAX || height > UINT32_MAX)
        return false;
    const uint64_t pixels = width * height;
    return pixels <= kMostImagePixels &&
           (pixels <= kFreeImagePixels || pixels / kMostImagePixelsPerByte <= encodedBytes);
}

} // namespace platform
