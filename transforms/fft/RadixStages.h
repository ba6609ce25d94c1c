#pragma once

// The radix-4 and radix-8 stages of the engine, written once for every storage format. A format F
// names its value type (F::Value, holding F::kStep complex values), reads and writes values
// (F::Get, F::Put), finds the twiddles of a stage in its table (F::Stage) and those of one index
// (F::TwiddlesOf) and applies one twiddled radix-4 butterfly in place (F::Butterfly). A format
// that also has radix-8 stages reads their twiddles with F::TwiddlesOf8 and applies them with
// F::Butterfly8. Element e of the data lives at x + 2e in every format.

#include "primitives/core/Dispatch.h"

#include <cstddef>

namespace fft {

/// The twiddles of index j of a radix-R stage.
template <std::size_t R, typename F, typename T>
SV_LOOP_INLINE auto TwiddlesOf(const T *stage, std::size_t j) {
    if constexpr (R == 4)
        return F::TwiddlesOf(stage, j);
    else
        return F::TwiddlesOf8(stage, j);
}

/// One radix-R stage (R = 4, or 8 where F holds radix-8 butterflies): each R blocks of length L
/// become one block of length RL. The blocks share the twiddles of an index, so they are loaded
/// once per index; stage holds the twiddles of this stage.
template <std::size_t R, typename F, typename T>
SV_LOOP_INLINE void RadixStage(T *x, std::size_t M, std::size_t L, const T *stage) {
    for (std::size_t j = 0; j < L; j += F::kStep) {
        const auto w = TwiddlesOf<R, F>(stage, j);
        for (std::size_t g = 0; g < M; g += R * L) {
            T *p = x + 2 * (g + j);
            typename F::Value v[R];
#pragma GCC unroll 8
            for (std::size_t t = 0; t < R; ++t)
                v[t] = F::Get(p + 2 * t * L);
            if constexpr (R == 4)
                F::Butterfly(v[0], v[1], v[2], v[3], w);
            else
                F::Butterfly8(v, w);
#pragma GCC unroll 8
            for (std::size_t t = 0; t < R; ++t)
                F::Put(p + 2 * t * L, v[t]);
        }
    }
}

/// One radix-4 stage with its twiddles from the format's radix-4 table.
template <typename F, typename T>
SV_LOOP_INLINE void Radix4Stage(T *x, std::size_t M, std::size_t L, const T *table) {
    RadixStage<4, F>(x, M, L, F::Stage(table, L));
}

/// Two radix-4 stages (block lengths L and 4L) in one sweep: the sixteen values they combine
/// stay in registers (or the stack) between the stages.
template <typename F, typename T>
SV_LOOP_INLINE void Radix16Pass(T *x, std::size_t M, std::size_t L, const T *table) {
    const T *inner = F::Stage(table, L), *outer = F::Stage(table, 4 * L);
    for (std::size_t g = 0; g < M; g += 16 * L)
        for (std::size_t j = 0; j < L; j += F::kStep) {
            T *p = x + 2 * (g + j);
            typename F::Value v[16];
#pragma GCC unroll 16
            for (std::size_t t = 0; t < 16; ++t)
                v[t] = F::Get(p + 2 * t * L);
#pragma GCC unroll 4
            for (std::size_t s = 0; s < 16; s += 4)
                F::Butterfly(v[s], v[s + 1], v[s + 2], v[s + 3], F::TwiddlesOf(inner, j));
#pragma GCC unroll 4
            for (std::size_t u = 0; u < 4; ++u)
                F::Butterfly(v[u], v[u + 4], v[u + 8], v[u + 12], F::TwiddlesOf(outer, j + u * L));
#pragma GCC unroll 16
            for (std::size_t t = 0; t < 16; ++t)
                F::Put(p + 2 * t * L, v[t]);
        }
}

} // namespace fft
