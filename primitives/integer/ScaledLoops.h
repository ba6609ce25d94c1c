#pragma once

#include "primitives/core/Checks.h"
#include "primitives/integer/ScaledRounding.h"

#include <algorithm>
#include <cstdint>
#include <limits>

/// The value range of an element type, as the bounds of ScaleRound.
template <typename T> inline constexpr std::int64_t kLowest = std::numeric_limits<T>::lowest();
template <typename T> inline constexpr std::int64_t kHighest = std::numeric_limits<T>::max();

/// dst[i] = scale(exact(src[i])) after the argument checks; s = 0 takes a plain clamp loop.
template <typename In, typename Out, typename Exact>
PrimitiveStatus ScaledMap(const In *src, Out *dst, std::int32_t n, std::int32_t s, Exact exact) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, dst);
    if (status != kPrimOk)
        return status;
    constexpr std::int64_t lo = kLowest<Out>, hi = kHighest<Out>;
    if (s == 0) {
        for (std::int32_t i = 0; i < n; ++i)
            dst[i] = static_cast<Out>(std::clamp<std::int64_t>(exact(src[i]), lo, hi));
    } else {
        for (std::int32_t i = 0; i < n; ++i)
            dst[i] = static_cast<Out>(ScaleRound<lo, hi>(exact(src[i]), s));
    }
    return kPrimOk;
}

/// dst[i] = scale(exact(a[i], b[i])) after the argument checks.
template <typename T, typename Exact>
PrimitiveStatus ScaledZip(const T *a, const T *b, T *dst, std::int32_t n, std::int32_t s,
                          Exact exact) {
    const PrimitiveStatus status = CheckVectorArgs(n, a, b, dst);
    if (status != kPrimOk)
        return status;
    constexpr std::int64_t lo = kLowest<T>, hi = kHighest<T>;
    if (s == 0) {
        for (std::int32_t i = 0; i < n; ++i)
            dst[i] = static_cast<T>(std::clamp<std::int64_t>(exact(a[i], b[i]), lo, hi));
    } else {
        for (std::int32_t i = 0; i < n; ++i)
            dst[i] = static_cast<T>(ScaleRound<lo, hi>(exact(a[i], b[i]), s));
    }
    return kPrimOk;
}

/// Exact results of the element operations, in 64 bits.
inline constexpr auto kExactSum = [](std::int64_t a, std::int64_t b) { return a + b; };
inline constexpr auto kExactProduct = [](std::int64_t a, std::int64_t b) { return a * b; };
