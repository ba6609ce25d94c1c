#pragma once

// The scaled vector-with-constant operations on 8-bit and 16-bit elements, shared by the vector
// and the image forms.

#include "primitives/audiobuffer/ScaledMultiply16.h"
#include "primitives/integer/ScaledLoops.h"
#include "primitives/memory/ElementCopy.h"

#include <cstdint>
#include <type_traits>

namespace primitives {

/// Adding 0 or multiplying by 1 unscaled changes nothing: a copy, or no work in place.
template <typename T> PrimitiveStatus UnchangedElements(const T *src, T *dst, std::int32_t n) {
    if (src == dst)
        return CheckVectorArgs(n, dst);
    return CopyElements(src, dst, n);
}

/// dst = scale(src + c).
template <typename T>
SV_LOOP_INLINE PrimitiveStatus AddConstantScaled(const T *src, T c, T *dst, std::int32_t n,
                                                 std::int32_t s) {
    if (c == 0 && s == 0)
        return UnchangedElements(src, dst, n);
    return ScaledMap(src, dst, n, s, [c](auto x) { return x + c; });
}

/// dst = scale(src - c); for unsigned bytes a negative difference counts as 0.
template <typename T>
SV_LOOP_INLINE PrimitiveStatus SubtractConstantScaled(const T *src, T c, T *dst, std::int32_t n,
                                                      std::int32_t s) {
    if (c == 0 && s == 0)
        return UnchangedElements(src, dst, n);
    return ScaledMap(src, dst, n, s, [c](auto x) { return x - c; });
}

/// dst = scale(src * c); c = 0 zeroes.
template <typename T>
SV_LOOP_INLINE PrimitiveStatus MultiplyConstantScaled(const T *src, T c, T *dst, std::int32_t n,
                                                      std::int32_t s) {
    if (c == 1 && s == 0)
        return UnchangedElements(src, dst, n);
    if constexpr (std::is_same_v<T, std::int16_t>) {
        if (s >= 0 && s <= kWideMultiplyMaxShift && __builtin_cpu_supports("avx2"))
            return MultiplyScaled16(src, c, dst, n, s);
    }
    return ScaledMap(src, dst, n, s, [c](auto x) { return x * c; });
}

/// dst = src / (c 2^s) rounded to nearest with ties to even and clamped; c = 0 gives -10.
PrimitiveStatus DivideConstantScaled(const std::int16_t *src, std::int16_t c, std::int16_t *dst,
                                     std::int32_t n, std::int32_t s);

/// dst = src 2^-s times the six-decimal reciprocal of c, rounded; c = 0 gives -10.
PrimitiveStatus DivideConstantScaled(const std::uint8_t *src, std::uint8_t c, std::uint8_t *dst,
                                     std::int32_t n, std::int32_t s);

} // namespace primitives
