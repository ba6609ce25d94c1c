#pragma once

// Element loops of the integer routines with a scale factor.

#include "primitives/core/Checks.h"
#include "primitives/core/Dispatch.h"
#include "primitives/core/Streaming.h"
#include "primitives/integer/ScaledRounding.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>

namespace primitives {

/// The value range of an element type, as the bounds of ScaleRound.
template <typename T> inline constexpr std::int64_t kLowest = std::numeric_limits<T>::lowest();
template <typename T> inline constexpr std::int64_t kHighest = std::numeric_limits<T>::max();

/// The arithmetic of the exact results: 32 bits are enough for 8-bit and 16-bit elements.
template <typename T>
using ScaledWide = std::conditional_t<(sizeof(T) <= 2), std::int32_t, std::int64_t>;

/// The largest right shift ScaleRound takes in the given arithmetic.
template <typename Wide>
inline constexpr std::int32_t kScaledMaxShift = sizeof(Wide) == 8 ? 62 : 30;

/// dst[i] = scale(exact(load(i))) for every element; the common scale factors take branch-free
/// loops. sources are the arrays load reads.
template <typename Out, typename Load, typename Exact, typename... In>
SV_LOOP_INLINE void ScaledLoops(Out *dst, std::int32_t n, std::int32_t s, Load load, Exact exact,
                                const In *...sources) {
    using Wide = ScaledWide<Out>;
    constexpr std::int64_t lo = kLowest<Out>, hi = kHighest<Out>;
    ProduceStreamed(
        dst, n,
        [&](std::int32_t begin, std::int32_t count, Out *out) SV_LAMBDA_INLINE {
            if (s == 0) {
                for (std::int32_t i = 0; i < count; ++i)
                    out[i] = static_cast<Out>(std::clamp<Wide>(exact(load(begin + i)), lo, hi));
            } else if (s > 0 && s <= kScaledMaxShift<Wide>) {
                for (std::int32_t i = 0; i < count; ++i)
                    out[i] =
                        static_cast<Out>(RoundShiftRight<lo, hi, Wide>(exact(load(begin + i)), s));
            } else {
                for (std::int32_t i = 0; i < count; ++i)
                    out[i] = static_cast<Out>(ScaleRound<lo, hi, Wide>(exact(load(begin + i)), s));
            }
        },
        sources...);
}

/// dst[i] = scale(exact(src[i])) after the argument checks. In place, the loop reads through
/// the destination itself so that no overlap test keeps it from vectorising.
template <typename In, typename Out, typename Exact>
SV_LOOP_INLINE PrimitiveStatus ScaledMap(const In *src, Out *dst, std::int32_t n, std::int32_t s,
                                         Exact exact) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, dst);
    if (status != kPrimOk)
        return status;
    using Wide = ScaledWide<Out>;
    if constexpr (std::is_same_v<In, Out>) {
        if (src == dst) {
            ScaledLoops(
                dst, n, s, [dst](std::int32_t i) { return Wide{dst[i]}; }, exact, dst);
            return kPrimOk;
        }
    }
    ScaledLoops(
        dst, n, s, [src](std::int32_t i) { return Wide{src[i]}; }, exact, src);
    return kPrimOk;
}

/// dst[i] = scale(exact(a[i], b[i])) after the argument checks.
template <typename T, typename Exact>
SV_LOOP_INLINE PrimitiveStatus ScaledZip(const T *a, const T *b, T *dst, std::int32_t n,
                                         std::int32_t s, Exact exact) {
    const PrimitiveStatus status = CheckVectorArgs(n, a, b, dst);
    if (status != kPrimOk)
        return status;
    using Wide = ScaledWide<T>;
    ScaledLoops(
        dst, n, s, [a, b, exact](std::int32_t i) { return exact(Wide{a[i]}, Wide{b[i]}); },
        std::identity{}, a, b);
    return kPrimOk;
}

/// Exact results of the element operations, in 64 bits.
inline constexpr auto kExactSum = [](auto a, auto b) { return a + b; };
inline constexpr auto kExactProduct = [](auto a, auto b) { return a * b; };

} // namespace primitives
