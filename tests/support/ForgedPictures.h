#pragma once

// Small encoded pictures whose headers claim a size their data does not hold, as a hostile
// file does.

#include <cstdint>
#include <vector>

namespace test {

/// An 8 x 8 picture in `format` ("jpeg", "png", "gif", "bmp", "tiff", "ico" with a bitmap image
/// or "ico-png" with a PNG image) whose header claims `width` x `height` pixels (checksums kept
/// valid); empty for another format.
std::vector<uint8_t> PictureClaiming(const char *format, uint16_t width, uint16_t height);

/// A size a forged picture claims, and whether the picture limits allow it from such a file.
struct PictureClaim {
    uint16_t width, height;
    bool allowed;
};

/// The claims every decoder is tested with: one within the limits, one far out of proportion
/// to its file, one beyond the pixel limit whatever the file.
const std::vector<PictureClaim> &PictureClaims();

} // namespace test
