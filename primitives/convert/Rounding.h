#pragma once

// Rounding with saturation, as the conversion routines do it.

#include <cmath>
#include <cstdint>
#include <limits>

namespace primitives {

/// The rounding mode that rounds to nearest with ties to even; every other value truncates.
inline constexpr std::int32_t kRoundNearest = 1;

/// v rounded into Int: at or above upper the type's maximum, at or below lower (or NaN) its
/// minimum, else rounded by the mode. Comparing first keeps out-of-range values away from the
/// conversion, which C++ leaves undefined.
template <typename Int, typename Real>
Int RoundSaturate(Real v, Real lower, Real upper, bool nearest) {
    if (!(v > lower)) {
        return std::numeric_limits<Int>::min();
    }
    if (v >= upper) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(nearest ? std::nearbyint(v) : std::trunc(v));
}

} // namespace primitives
