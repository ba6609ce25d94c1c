// Rounding as the drawing layer's arithmetic does it: to nearest, halves to even.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace graphics {

/// Rounds to the nearest integer, halves to even; NaN gives 0 and the ends of the range clamp.
inline int32_t Round(double value) {
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);
    if (rounded <= std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    if (rounded >= std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return int32_t(rounded);
}

} // namespace graphics
