#pragma once

// Radix passes of double-precision transforms on planar chunks: four complex values stored as
// their four real parts, then their four imaginary parts. On planar values a product costs six
// operations for four values and the turn by -i costs none, against eight and two on
// interleaved ones. Lanes hold the elements of a chunk in the order 0, 2, 1, 3, so that one
// unpack per vector turns interleaved values into a chunk and back.

#include "transforms/fft/Lanes.h"
#include "transforms/fft/RadixStages.h"

#include <cstddef>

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
};

/// Smallest order whose passes fuse two radix-4 stages.
inline constexpr int kPlanarFuseMin = 12;

/// Completes 2^m values (m >= 5) after the first pass; natural order, interleaved in and out.
template <bool Inverse> SV_WIDE_DISPATCH void PlanarPasses(double *x, int m, const double *planar) {
    using First = PlanarFormat<Inverse, true, false>;
    using Middle = PlanarFormat<Inverse, false, false>;
    using Last = PlanarFormat<Inverse, false, true>;
    const std::size_t M = std::size_t{1} << m;
    // Sixteen chunks do not fit the registers: fusing two stages pays only once the data have
    // outgrown the first-level cache and every sweep goes to the second.
    const bool fuse = m >= kPlanarFuseMin;
    std::size_t L = 4;
    if (m & 1) {
        PlanarJoinEights<Inverse>(x, M, planar);
        L = 8;
    } else if (fuse) {
        Radix16Pass<First>(x, M, L, planar);
        L = 64;
    } else {
        Radix4Stage<First>(x, M, L, planar);
        L = 16;
    }
    if (fuse) {
        for (; 64 * L <= M; L *= 16)
            Radix16Pass<Middle>(x, M, L, planar);
        if (16 * L == M) {
            Radix16Pass<Last>(x, M, L, planar);
            return;
        }
    }
    for (; 4 * L < M; L *= 4)
        Radix4Stage<Middle>(x, M, L, planar);
    Radix4Stage<Last>(x, M, L, planar);
}

} // namespace fft
