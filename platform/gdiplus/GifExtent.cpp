#include "platform/gdiplus/GifExtent.h"

#include "platform/graphics/ImageLimits.h"

#include <algorithm>

namespace platform::gdiplus {
namespace {

// The layout of the file's blocks.
constexpr size_t kScreenDescriptorEnd = 13; // signature, then the logical screen's descriptor
constexpr uint8_t kImageIntroducer = 0x2C;
constexpr uint8_t kExtensionIntroducer = 0x21;
constexpr size_t kImageDescriptorBytes = 9; // left, top, width, height, flags
constexpr uint8_t kHasColorTable = 0x80;

// Bytes of the colour table that `flags` announce.
size_t ColorTableBytes(uint8_t flags) {
    return (flags & kHasColorTable) ? size_t(3) << ((flags & 7) + 1) : 0;
}

// The position after the run of data sub-blocks at `at` and their terminator.
size_t SkipSubBlocks(const uint8_t *gif, size_t size, size_t at) {
    while (at < size) {
        const uint8_t length = gif[at++];
        if (length == 0)
            break;
        at += length;
    }
    return at;
}

uint64_t Little16(const uint8_t *at) {
    return uint64_t(at[0] | at[1] << 8);
}

} // namespace

bool GifExtentAllowed(const uint8_t *gif, size_t size) {
    if (size < kScreenDescriptorEnd)
        return true;
    const uint64_t screenWidth = Little16(gif + 6), screenHeight = Little16(gif + 8);
    if (!ImageSizeAllowed(screenWidth, screenHeight, size))
        return false;
    size_t at = kScreenDescriptorEnd + ColorTableBytes(gif[10]);
    while (at < size) {
        const uint8_t introducer = gif[at++];
        if (introducer == kImageIntroducer) {
            if (size - at < kImageDescriptorBytes)
                break;
            const uint8_t *descriptor = gif + at;
            const uint64_t right = Little16(descriptor) + Little16(descriptor + 4);
            const uint64_t bottom = Little16(descriptor + 2) + Little16(descriptor + 6);
            if (!ImageSizeAllowed(std::max(screenWidth, right), std::max(screenHeight, bottom),
                                  size))
                return false;
            // The frame's own colour table, then the size of its first code.
            at += kImageDescriptorBytes + ColorTableBytes(descriptor[8]) + 1;
        } else if (introducer == kExtensionIntroducer) {
            ++at; // its label
        } else {
            break; // the trailer, or bytes no decoder reads on from
        }
        at = SkipSubBlocks(gif, size, at);
    }
    return true;
}

} // namespace platform::gdiplus
