#pragma once

// The radix-4 stages of the engine, written once for every storage format. A format F names its
// value type (F::Value, holding F::kStep complex values), reads and writes values (F::Get,
// F::Put), finds the twiddles of a stage in its table (F::Stage) and those of one index
// (F::TwiddlesOf) and applies one twiddled radix-4 butterfly in place (F::Butterfly). Element e
// of the data lives at x + 2e in every format.

#include "primitives/core/Dispatch.h"

#include <cstddef>

namespace fft {

/// One radix-4 stage: each four blocks of length L become one block of length 4L. The blocks
/// share the twiddles of an index, so they are loaded once per index.
template <typename F, typename T>
SV_LOOP_INLINE void Radix4Stage(T *x, std::size_t M, std::size_t L, const T *table) {
    const T *stage = F::Stage(table, L);
    for (std::size_t j = 0; j < L; j += F::kStep) {
        const typename F::Twiddles w = F::TwiddlesOf(stage, j);
        for (std::size_t g = 0; g < M; g += 4 * L) {
            T *p = x + 2 * (g + j);
            typename F::Value v[4];
#pragma GCC unroll 4
            for (std::size_t t = 0; t < 4; ++t)
                v[t] = F::Get(p + 2 * t * L);
            F::Butterfly(v[0], v[1], v[2], v[3], w);
#pragma GCC unroll 4
            for (std::size_t t = 0; t < 4; ++t)
                F::Put(p + 2 * t * L, v[t]);
        }
    }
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
