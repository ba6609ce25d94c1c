#pragma once

// Storing a filtered value into an image element, rounded and saturated.

#include <cstdint>
#include <limits>

namespace resize {

/// Stores a filtered value into an element: integer elements take trunc(value + 0.5000001),
/// clamped to their range; floats take the value as it is.
template <class T> inline T StoreRounded(double value) {
    if constexpr (std::numeric_limits<T>::is_integer) {
        constexpr double kMax = std::numeric_limits<T>::max();
        const double rounded = value + 0.5000001;
        if (!(rounded > 0.0))
            return 0;
        if (rounded >= kMax)
            return std::numeric_limits<T>::max();
        return static_cast<T>(static_cast<std::int32_t>(rounded));
    } else {
        return static_cast<T>(value);
    }
}

} // namespace resize
