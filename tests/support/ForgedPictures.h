#pragma once

// Small encoded pictures whose headers claim a size their data does not hold, as a hostile
// file does.

#include <cstdint>
#include <vector>

namespace test {

/// An 8 x 8 picture in `format` ("jpeg", "png", "gif", "bmp" or "tiff") whose header claims
/// `width` x `height` pixels (checksums kept valid); empty for another format.
std::vector<uint8_t> PictureClaiming(const char *format, uint16_t width, uint16_t height);

} // namespace test
