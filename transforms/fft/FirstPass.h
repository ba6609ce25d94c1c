#pragma once

// The first pass of every complex transform: the bit-reversed reordering and the first radix-4
// stage in one sweep, so no separate permutation pass touches the data.

#include "transforms/fft/Lanes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fft {

/// The 4-point transform of (a, b, c, d) = values 0..3 of a group in bit-reversed order.
template <typename V, bool Inverse, typename Rotate>
SV_LOOP_INLINE void Butterfly4(V a, V b, V c, V d, V (&y)[4], Rotate timesMinusI) {
    const V s0 = a + b, d0 = a - b, s1 = c + d, r = timesMinusI(c - d);
    y[0] = s0 + s1;
    y[2] = s0 - s1;
    y[1] = Inverse ? d0 - r : d0 + r;
    y[3] = Inverse ? d0 + r : d0 - r;
}

/// M = 8: groups 0 and 1 read src[g], src[g + 4], src[g + 2], src[g + 6].
template <typename T, bool Inverse> SV_LOOP_INLINE void PermuteFirstStage8(const T *src, T *dst) {
    typedef T C __attribute__((vector_size(2 * sizeof(T))));
    C v[8];
    std::memcpy(v, src, sizeof v);
    auto rotate = [](C z) { return C{z[1], -z[0]}; };
    for (int g = 0; g < 2; ++g) {
        C y[4];
        Butterfly4<C, Inverse>(v[g], v[g + 4], v[g + 2], v[g + 6], y, rotate);
        std::memcpy(dst + 8 * g, y, sizeof y);
    }
}

/// The low bits of v in reverse order (bits <= 32).
inline std::uint32_t ReverseBits(std::uint32_t v, int bits) {
    v = ((v >> 1) & 0x55555555u) | ((v & 0x55555555u) << 1);
    v = ((v >> 2) & 0x33333333u) | ((v & 0x33333333u) << 2);
    v = ((v >> 4) & 0x0F0F0F0Fu) | ((v & 0x0F0F0F0Fu) << 4);
    return bits == 0 ? 0 : __builtin_bswap32(v) >> (32 - bits);
}

/// Smallest order whose out-of-place first pass writes the middles in order unless its groups of
/// four values are whole cache lines: source and destination together have outgrown the
/// first-level cache, and a destination row written in order completes each line while it is
/// still there. Groups that are whole lines (double values, line-aligned destination) the pairs
/// read and write whole, and they stay the faster.
inline constexpr int kInOrderWritesMin = 11;

/// Smallest order whose out-of-place first pass, writing the middles in order, takes middles B and
/// B + half by turns, so that a source row straddling two cache lines finds the other half of
/// each line still there. Measured on arrays that start half a line in: from this order the
/// whole transform gains 5 to 10 percent; at orders 11 and 12 the turns cost a little.
inline constexpr int kNeighbourRowsMin = 13;

/// How many middles of complex order m >= 4 bit reversal exchanges in pairs and how many it leaves
/// in place (the palindromes of m - 4 bits).
struct MiddleCounts {
    std::size_t pairs, self;
    explicit MiddleCounts(int m)
        : pairs(((std::size_t{1} << (m - 4)) - (std::size_t{1} << ((m - 3) / 2))) / 2),
          self(std::size_t{1} << ((m - 3) / 2)) {}
};

/// Reorders M = 2^m complex values (m >= 3) from src into bit-reversed order in dst and applies
/// the first radix-4 stage; src may be dst. An index splits into its top two bits, middle bits B
/// and low two bits; reversal maps the 16 values of middle B onto those of middle rev(B) (a 4x4
/// transpose), so in place each pair of middles is loaded whole before either is written; the
/// middles come from the table as FillMiddleReversal lists them, so the loop takes no branches.
template <typename T, bool Inverse>
SV_WIDE_DISPATCH void PermuteFirstStage(const T *src, T *dst, int m, const std::int32_t *middles) {
    if (m == 3) {
        PermuteFirstStage8<T, Inverse>(src, dst);
        return;
    }
    using L = Lanes<T>;
    using V = typename L::V;
    constexpr std::size_t kC = L::kComplex, kRow = 4 / kC; // vectors per row of four
    const std::size_t Q = std::size_t{1} << (m - 2);
    auto load = [&](std::size_t B, V(&rows)[4][kRow]) {
#pragma GCC unroll 16
        for (std::size_t s = 0; s < 4; ++s)
#pragma GCC unroll 16
            for (std::size_t v = 0; v < kRow; ++v)
                rows[s][v] = Load(src + 2 * (s * Q + 4 * B + v * kC));
    };
    // Column c of the rows of one middle becomes group rev2(c) of the other middle.
    auto butterflies = [&](const V(&rows)[4][kRow], std::size_t B) {
        static constexpr std::size_t kRev2[4] = {0, 2, 1, 3};
#pragma GCC unroll 16
        for (std::size_t v = 0; v < kRow; ++v) {
            V y[4];
            Butterfly4<V, Inverse>(rows[0][v], rows[2][v], rows[1][v], rows[3][v], y,
                                   TimesMinusI<T>);
#pragma GCC unroll 16
            for (std::size_t lane = 0; lane < kC; ++lane) {
                T *group = dst + 2 * (kRev2[v * kC + lane] * Q + 4 * B);
                if constexpr (kC == 2) {
                    const V low = lane == 0 ? __builtin_shufflevector(y[0], y[1], 0, 1, 4, 5)
                                            : __builtin_shufflevector(y[0], y[1], 2, 3, 6, 7);
                    const V high = lane == 0 ? __builtin_shufflevector(y[2], y[3], 0, 1, 4, 5)
                                             : __builtin_shufflevector(y[2], y[3], 2, 3, 6, 7);
                    Store(group, low);
                    Store(group + 4, high);
                } else {
#pragma GCC unroll 16
                    for (std::size_t t = 0; t < 4; ++t)
                        std::memcpy(group + 2 * t, reinterpret_cast<const T *>(&y[t]) + 2 * lane,
                                    2 * sizeof(T));
                }
            }
        }
    };
    const bool wholeLines = 8 * sizeof(T) == 64 && reinterpret_cast<std::uintptr_t>(dst) % 64 == 0;
    if (src != dst && m >= kInOrderWritesMin && !wholeLines) {
        // From kNeighbourRowsMin, middles B and B + half take turns: they read the neighbouring
        // source rows rev(B) and rev(B) + 1.
        const std::size_t count = std::size_t{1} << (m - 4);
        const int turns = m >= kNeighbourRowsMin ? 1 : 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t B = (i >> turns) | ((i << (m - 4 - turns)) & (count - 1));
            V x[4][kRow];
            load(ReverseBits(std::uint32_t(B), m - 4), x);
            butterflies(x, B);
        }
        return;
    }
    const MiddleCounts counts(m);
    for (std::size_t i = 0; i < counts.pairs; ++i) {
        const std::size_t B = std::size_t(middles[2 * i]), R = std::size_t(middles[2 * i + 1]);
        V x[4][kRow], y[4][kRow];
        load(B, x);
        load(R, y);
        butterflies(x, R);
        butterflies(y, B);
    }
    for (std::size_t i = 2 * counts.pairs; i < 2 * counts.pairs + counts.self; ++i) {
        const std::size_t B = std::size_t(middles[i]);
        V x[4][kRow];
        load(B, x);
        butterflies(x, B);
    }
}

} // namespace fft
