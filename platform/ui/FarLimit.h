// How far from the origin anything is placed or drawn: one limit for the layout, the fills that
// place pictures and the drawing of images.
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

/// Most pixels from the origin a stored position, length or edge counts for: far beyond any
/// screen, small enough that sums and differences of a few of them fit in 32 bits, and a whole
/// number a float holds exactly.
constexpr int64_t kFarPixels = int64_t(1) << 24;

/// A value worked out in 64 bits, held within +-kFarPixels.
constexpr int32_t WithinFar(int64_t value) {
    return int32_t(std::clamp(value, -kFarPixels, kFarPixels));
}

} // namespace platform
