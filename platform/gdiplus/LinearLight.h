#pragma once
// Colour channels in linear light, where gamma-corrected gradients and compositing mix. The
// platform's gamma is 2.2. Internal.

#include <algorithm>
#include <cmath>

namespace platform::gdiplus {

/// An encoded channel (0 to 255) as linear light (0 to 1).
inline double ToLinear(double channel) {
    return std::pow(std::clamp(channel, 0.0, 255.0) / 255, 2.2);
}

/// Linear light (0 to 1) as an encoded channel (0 to 255, not rounded).
inline double FromLinear(double light) {
    return 255 * std::pow(std::clamp(light, 0.0, 1.0), 1 / 2.2);
}

} // namespace platform::gdiplus
