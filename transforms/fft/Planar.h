#pragma once

// Radix passes of double-precision transforms on planar chunks: four complex values stored as
// their four real parts, then their four imaginary parts. On planar values a product costs six
// operations for four values and the turn by -i costs none, against eight and two on
// interleaved ones. Lanes hold the elements of a chunk in the order 0, 2, 1, 3, so that one
// unpack per vector turns interleaved values into a chunk and back.

#include "transforms/fft/Lanes.h"
#include "transforms/fft/RadixStages.h"
#include "transforms/fft/RadixTable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace fft {

/// Four complex values: real parts, then imaginary parts, lanes in chunk order.
struct Chunk {
    Lanes<double>::V re, im;
};

/// Lane of element e within its chunk.
inline constexpr std::size_t kChunkLane[4] = {0, 2, 1, 3};

/// Offset (in doubles) of the twiddles of stage L (L >= 4) in the planar table. The table opens
/// with the chunk of 1, r, r^2, r^3 (r = e^(-i*pi/4)); each stage holds, per chunk of four indices
/// j, the chunks of w^j, w^2j and w^3j.
inline std::size_t PlanarStageOffset(std::size_t L) {
    return 8 + 6 * (L - 4);
}

/// Size (in doubles) of a planar table serving orders up to m.
inline std::size_t PlanarTableSize(int m) {
    return m < 4 ? 8 : PlanarStageOffset(std::size_t{1} << (m - 1));
}

/// Offset (in doubles) of the twiddles of radix-8 stage L (L = 4, 32, 256, ...) in the radix-8
/// table: per chunk of four indices j, the chunks of w^j, w^2j, ..., w^7j of w = e^(-2*pi*i/8L).
inline std::size_t PlanarRadix8Offset(std::size_t L) {
    return 2 * L - 8;
}

/// Size (in doubles) of a radix-8 table serving orders up to m: every stage L with 8L <= 2^m.
inline std::size_t PlanarRadix8TableSize(int m) {
    std::size_t L = 4;
    while (8 * L <= std::size_t{1} << m)
        L *= 8;
    return PlanarRadix8Offset(L);
}

/// Offset (in doubles) of the radix-8 table in a spec's twiddle block of complex order m: right
/// after the planar table, 32-byte aligned.
inline std::size_t PlanarRadix8TableOffset(int m) {
    const std::size_t end =
        PlanarTableOffset<double>(m) + PlanarTableSize(std::min(m, Plan<double>::kRadixMax));
    return (end + 3) / 4 * 4;
}

SV_LOOP_INLINE Chunk LoadChunk(const double *p) {
    return {Load(p), Load(p + 4)};
}

/// Reads four interleaved complex values as a chunk.
SV_LOOP_INLINE Chunk LoadInterleaved(const double *p) {
    const Lanes<double>::V v01 = Load(p), v23 = Load(p + 4);
    return {__builtin_shufflevector(v01, v23, 0, 4, 2, 6),
            __builtin_shufflevector(v01, v23, 1, 5, 3, 7)};
}

SV_LOOP_INLINE void StoreChunk(double *p, Chunk c) {
    Store(p, c.re);
    Store(p + 4, c.im);
}

/// Writes a chunk as four interleaved complex values.
SV_LOOP_INLINE void StoreInterleaved(double *p, Chunk c) {
    Store(p, __builtin_shufflevector(c.re, c.im, 0, 4, 2, 6));
    Store(p + 4, __builtin_shufflevector(c.re, c.im, 1, 5, 3, 7));
}

/// a * w, or a * conj(w) for the inverse direction; lane for lane the interleaved product. C is
/// a chunk or any other pair of planar vectors (re, im).
template <bool Inverse, typename C> SV_LOOP_INLINE C Times(C a, C w) {
    if (Inverse)
        return {a.re * w.re + a.im * w.im, a.im * w.re - a.re * w.im};
    return {a.re * w.re - a.im * w.im, a.im * w.re + a.re * w.im};
}

/// The 4-point transform of (a, b, c, d) in bit-reversed order, as Butterfly4 computes it; C as
/// for Times.
template <bool Inverse, typename C>
SV_LOOP_INLINE void PlanarButterfly4(C a, C b, C c, C d, C (&y)[4]) {
    const C s0{a.re + b.re, a.im + b.im}, d0{a.re - b.re, a.im - b.im};
    const C s1{c.re + d.re, c.im + d.im}, e{c.re - d.re, c.im - d.im};
    y[0] = {s0.re + s1.re, s0.im + s1.im};
    y[2] = {s0.re - s1.re, s0.im - s1.im};
    // d0 + r and d0 - r with r = -i * e = (e.im, -e.re); +i * e for the inverse.
    const C plus{d0.re + e.im, d0.im - e.re}, minus{d0.re - e.im, d0.im + e.re};
    y[1] = Inverse ? minus : plus;
    y[3] = Inverse ? plus : minus;
}

/// Radix-2 stage of odd orders: joins blocks of four (interleaved, as the first pass leaves them)
/// into blocks of eight (planar); eighth is the chunk of 1, r, r^2 and r^3 (r = e^(-i*pi/4)).
template <bool Inverse>
SV_LOOP_INLINE void PlanarJoinEights(double *x, std::size_t M, const double *eighth) {
    const Chunk w = LoadChunk(eighth);
    for (std::size_t g = 0; g < 2 * M; g += 16) {
        const Chunk a = LoadInterleaved(x + g), t = Times<Inverse>(LoadInterleaved(x + g + 8), w);
        StoreChunk(x + g, {a.re + t.re, a.im + t.im});
        StoreChunk(x + g + 8, {a.re - t.re, a.im - t.im});
    }
}

/// The 8-point transform of v in bit-reversed order, in place: two 4-point transforms (even and
/// odd inputs), the odd ones turned by r^q (r = e^(-i*pi/4), conjugated for the inverse), joined.
template <bool Inverse> SV_LOOP_INLINE void PlanarButterfly8(Chunk (&v)[8]) {
    using V = Lanes<double>::V;
    const V h = {0.7071067811865476, 0.7071067811865476, 0.7071067811865476, 0.7071067811865476};
    Chunk e[4], o[4];
    PlanarButterfly4<Inverse>(v[0], v[1], v[2], v[3], e);
    PlanarButterfly4<Inverse>(v[4], v[5], v[6], v[7], o);
    v[0] = {e[0].re + o[0].re, e[0].im + o[0].im};
    v[4] = {e[0].re - o[0].re, e[0].im - o[0].im};
    // o[2] * r^2 is -i * o[2] (+i inverse); the signs are folded into the joins.
    const Chunk plus{e[2].re + o[2].im, e[2].im - o[2].re};
    const Chunk minus{e[2].re - o[2].im, e[2].im + o[2].re};
    v[2] = Inverse ? minus : plus;
    v[6] = Inverse ? plus : minus;
    // o[1] * r = (a1, b1) and o[3] * r^3 = (b3, -a3); the inverse turns are (-b1, a1) and
    // (-a3, -b3).
    const V a1 = (o[1].re + o[1].im) * h, b1 = (o[1].im - o[1].re) * h;
    const V a3 = (o[3].re + o[3].im) * h, b3 = (o[3].im - o[3].re) * h;
    if (Inverse) {
        v[1] = {e[1].re - b1, e[1].im + a1};
        v[5] = {e[1].re + b1, e[1].im - a1};
        v[3] = {e[3].re - a3, e[3].im - b3};
        v[7] = {e[3].re + a3, e[3].im + b3};
    } else {
        v[1] = {e[1].re + a1, e[1].im + b1};
        v[5] = {e[1].re - a1, e[1].im - b1};
        v[3] = {e[3].re + b3, e[3].im - a3};
        v[7] = {e[3].re - b3, e[3].im + a3};
    }
}

/// Planar storage for the radix stages (see RadixStages.h). The first stage reads interleaved
/// values (InterleavedIn), the last writes them (InterleavedOut).
template <bool Inverse, bool InterleavedIn, bool InterleavedOut> struct PlanarFormat {
    using Value = Chunk;
    static constexpr std::size_t kStep = 4;
    SV_LOOP_INLINE static const double *Stage(const double *planar, std::size_t L) {
        return planar + PlanarStageOffset(L);
    }
    SV_LOOP_INLINE static Chunk Get(const double *p) {
        return InterleavedIn ? LoadInterleaved(p) : LoadChunk(p);
    }
    SV_LOOP_INLINE static void Put(double *p, Chunk c) {
        if (InterleavedOut)
            StoreInterleaved(p, c);
        else
            StoreChunk(p, c);
    }
    /// The twiddles w^j, w^2j, w^3j of index j (a multiple of 4).
    struct Twiddles {
        Chunk w[3];
    };
    SV_LOOP_INLINE static Twiddles TwiddlesOf(const double *stage, std::size_t j) {
        const double *w = stage + 6 * j;
        return {{LoadChunk(w), LoadChunk(w + 8), LoadChunk(w + 16)}};
    }
    SV_LOOP_INLINE static void Butterfly(Chunk &a, Chunk &b, Chunk &c, Chunk &d,
                                         const Twiddles &w) {
        Chunk y[4];
        PlanarButterfly4<Inverse>(a, Times<Inverse>(b, w.w[1]), Times<Inverse>(c, w.w[0]),
                                  Times<Inverse>(d, w.w[2]), y);
        a = y[0];
        b = y[1];
        c = y[2];
        d = y[3];
    }
    /// The twiddles w^j, ..., w^7j of index j (a multiple of 4) of a radix-8 stage.
    struct Twiddles8 {
        Chunk w[7];
    };
    SV_LOOP_INLINE static Twiddles8 TwiddlesOf8(const double *stage, std::size_t j) {
        Twiddles8 t;
#pragma GCC unroll 7
        for (std::size_t p = 0; p < 7; ++p)
            t.w[p] = LoadChunk(stage + 14 * j + 8 * p);
        return t;
    }
    /// Position t of the eight holds the block of residue rev3(t), whose twiddle is w^(rev3(t) j).
    SV_LOOP_INLINE static void Butterfly8(Chunk (&v)[8], const Twiddles8 &w) {
        static constexpr std::size_t kPower[8] = {0, 4, 2, 6, 1, 5, 3, 7};
#pragma GCC unroll 7
        for (std::size_t t = 1; t < 8; ++t)
            v[t] = Times<Inverse>(v[t], w.w[kPower[t] - 1]);
        PlanarButterfly8<Inverse>(v);
    }
};

/// The passes after the first one, by order (5 to 13): their radices in turn, 0 after the last;
/// 16 is two radix-4 stages fused in one sweep, 2 the radix-2 stage of odd orders. Each sweep
/// loads and stores every value once, so fewer, wider passes pay while their values stay in
/// registers: eight or sixteen chunks, which the 32 registers of the AVX-512 build hold. Chosen
/// by measurement; at order 13 a radix-8 opening measured slower.
inline constexpr std::uint8_t kPlanarRadices[9][4] = {
    {8},           // order 5
    {16},          // 6
    {8, 4},        // 7
    {8, 8},        // 8
    {8, 16},       // 9
    {16, 16},      // 10
    {8, 4, 16},    // 11
    {16, 16, 4},   // 12
    {2, 16, 16, 4} // 13
};

/// The radices of order m.
constexpr const std::uint8_t *PlanarRadicesOf(int m) {
    return kPlanarRadices[m - 5];
}

/// Whether every order's radices cover its 2^(m-2) blocks of four, radix-8 passes come only
/// straight after the first pass or after one another (the stages the radix-8 table holds), and
/// the radix-2 stage comes only straight after the first pass, with passes after it.
constexpr bool PlanarRadicesValid() {
    if (std::size(kPlanarRadices) != Plan<double>::kRadixMax - 4)
        return false;
    for (int m = 5; m <= Plan<double>::kRadixMax; ++m) {
        std::size_t L = 4;
        bool eights = true;
        const std::uint8_t *radices = PlanarRadicesOf(m);
        for (std::size_t i = 0; i < 4 && radices[i] != 0; ++i) {
            const std::uint8_t r = radices[i];
            if ((r == 8 && !eights) || (r == 2 && (i != 0 || radices[1] == 0)))
                return false;
            eights = eights && r == 8;
            L *= r;
        }
        if (L != std::size_t{1} << m)
            return false;
    }
    return true;
}
static_assert(PlanarRadicesValid(), "a plan of the planar passes is malformed");

/// One pass of radix R on blocks of length L; In and Out say whether it reads and writes
/// interleaved values.
template <bool Inverse, bool In, bool Out, int R>
SV_LOOP_INLINE void PlanarPass(double *x, std::size_t M, std::size_t L, const double *planar,
                               const double *radix8) {
    using F = PlanarFormat<Inverse, In, Out>;
    if constexpr (R == 2)
        PlanarJoinEights<Inverse>(x, M, planar);
    else if constexpr (R == 4)
        Radix4Stage<F>(x, M, L, planar);
    else if constexpr (R == 8)
        RadixStage<8, F>(x, M, L, radix8 + PlanarRadix8Offset(L));
    else
        Radix16Pass<F>(x, M, L, planar);
}

/// Passes i onwards of order m, each built for its radix and place, on blocks of length L.
template <bool Inverse, int m, std::size_t i = 0>
SV_LOOP_INLINE void PlanarPassesFrom(double *x, std::size_t L, const double *planar,
                                     const double *radix8) {
    constexpr const std::uint8_t *radices = PlanarRadicesOf(m);
    if constexpr (i < 4 && radices[i] != 0) {
        constexpr bool last = i == 3 || radices[i + 1] == 0;
        PlanarPass<Inverse, i == 0, last, radices[i]>(x, std::size_t{1} << m, L, planar, radix8);
        PlanarPassesFrom<Inverse, m, i + 1>(x, L * radices[i], planar, radix8);
    }
}

/// The passes of whichever order of 5 + k... is m.
template <bool Inverse, int... k>
SV_LOOP_INLINE void PlanarPassesOfOrder(int m, double *x, const double *planar,
                                        const double *radix8, std::integer_sequence<int, k...>) {
    (void)((m == 5 + k && (PlanarPassesFrom<Inverse, 5 + k>(x, 4, planar, radix8), true)) || ...);
}

/// Completes 2^m values (5 <= m <= 13) after the first pass; natural order, interleaved in and out.
template <bool Inverse>
SV_WIDE_DISPATCH void PlanarPasses(double *x, int m, const double *planar, const double *radix8) {
    PlanarPassesOfOrder<Inverse>(m, x, planar, radix8,
                                 std::make_integer_sequence<int, std::size(kPlanarRadices)>());
}

} // namespace fft
