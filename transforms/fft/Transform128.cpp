#include "transforms/fft/Transform128.h"

#include "primitives/core/ScalarMath.h"
#include "transforms/fft/Planar.h"

#include <cstring>

namespace fft {
namespace {

using V = Lanes<double>::V;

constexpr V Splat(double v) {
    return V{v, v, v, v};
}

SV_LOOP_INLINE Chunk Plus(Chunk a, Chunk b) {
    return {a.re + b.re, a.im + b.im};
}

SV_LOOP_INLINE Chunk Minus(Chunk a, Chunk b) {
    return {a.re - b.re, a.im - b.im};
}

/// a * e^(-2*pi*i*e/16) for a constant e, conjugated for the inverse. The even turns take no
/// products or fewer than a general one.
template <bool Inverse> SV_LOOP_INLINE Chunk TurnSixteenths(Chunk a, int e) {
    // cos(2*pi*e/16); the sine is the cosine a quarter turn earlier
    static constexpr double kCos[16] = {
        1,  0.9238795325112867,  0.7071067811865476,  0.3826834323650898,
        0,  -0.3826834323650898, -0.7071067811865476, -0.9238795325112867,
        -1, -0.9238795325112867, -0.7071067811865476, -0.3826834323650898,
        0,  0.3826834323650898,  0.7071067811865476,  0.9238795325112867};
    // -i * a (+i * a for the inverse)
    auto quarter = [](Chunk v) { return Inverse ? Chunk{-v.im, v.re} : Chunk{v.im, -v.re}; };
    if (e & 1)
        return Times<Inverse>(a, {Splat(kCos[e]), Splat(-kCos[(e + 12) % 16])});
    if (e & 2) { // times e^(-i*pi/4), then the quarter turns left
        const V h = Splat(kCos[2]);
        a = Inverse ? Chunk{(a.re - a.im) * h, (a.im + a.re) * h}
                    : Chunk{(a.re + a.im) * h, (a.im - a.re) * h};
    }
    for (int q = 0; q < (e >> 2); ++q)
        a = quarter(a);
    return a;
}

/// Four interleaved complex values as a chunk. Loads one and three values further on bring each
/// part into the lanes the chunk wants it in, so one lane-wise select per part does what two
/// unpacks do; unpacks have a single port, the selects two.
SV_LOOP_INLINE Chunk LoadInterleavedByBlends(const double *p) {
    const V a = Load(p), b = Load(p + 1), c = Load(p + 3), d = Load(p + 4);
    return {__builtin_shufflevector(a, c, 0, 5, 2, 7), __builtin_shufflevector(b, d, 0, 5, 2, 7)};
}

/// 8-point transform of the chunks x[0..7], natural order in and out.
template <bool Inverse> SV_LOOP_INLINE void Transform8(const Chunk (&x)[8], Chunk (&y)[8]) {
    Chunk even[4], odd[4];
    PlanarButterfly4<Inverse>(x[0], x[4], x[2], x[6], even);
    PlanarButterfly4<Inverse>(x[1], x[5], x[3], x[7], odd);
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        const Chunk t = TurnSixteenths<Inverse>(odd[k], 2 * k);
        y[k] = Plus(even[k], t);
        y[k + 4] = Minus(even[k], t);
    }
}

/// 16-point transform of the chunks x[0..15] in place, natural order in and out: 4-point
/// transforms over x[q], x[q + 4], x[q + 8], x[q + 12], turns, then 4-point transforms across.
template <bool Inverse> SV_LOOP_INLINE void Transform16(Chunk (&x)[16]) {
    Chunk z[4][4];
#pragma GCC unroll 4
    for (int q = 0; q < 4; ++q) {
        PlanarButterfly4<Inverse>(x[q], x[q + 8], x[q + 4], x[q + 12], z[q]);
#pragma GCC unroll 4
        for (int r = 1; r < 4; ++r)
            z[q][r] = TurnSixteenths<Inverse>(z[q][r], q * r);
    }
#pragma GCC unroll 4
    for (int r = 0; r < 4; ++r) {
        Chunk y[4];
        PlanarButterfly4<Inverse>(z[0][r], z[2][r], z[1][r], z[3][r], y);
#pragma GCC unroll 4
        for (int s = 0; s < 4; ++s)
            x[r + 4 * s] = y[s];
    }
}

/// Columns 4c..4c+3 of the rows 0..7 after their 8-point transforms are turned by w^(n*k)
/// (w = e^(-2*pi*i/128), n the column, k the row); chunk [c][k - 1] holds these for the
/// columns n = 4c + e in chunk lane order.
struct ColumnTurns {
    alignas(32) double chunk[4][7][8];

    ColumnTurns() {
        const double step = 6.283185307179586 / 128;
        for (int c = 0; c < 4; ++c)
            for (int k = 1; k < 8; ++k)
                for (int e = 0; e < 4; ++e) {
                    const double angle = double((4 * c + e) * k % 128) * step;
                    chunk[c][k - 1][kChunkLane[e]] = primitives::PrimCos(angle);
                    chunk[c][k - 1][4 + kChunkLane[e]] = -primitives::PrimSin(angle);
                }
    }
};

const ColumnTurns &Turns() {
    static const ColumnTurns turns;
    return turns;
}

/// The 4x4 transpose of four vectors: lane p of out[q] is lane q of in[p].
SV_LOOP_INLINE void Transpose(const V (&in)[4], V (&out)[4]) {
    const V t0 = __builtin_shufflevector(in[0], in[1], 0, 4, 2, 6);
    const V t1 = __builtin_shufflevector(in[0], in[1], 1, 5, 3, 7);
    const V t2 = __builtin_shufflevector(in[2], in[3], 0, 4, 2, 6);
    const V t3 = __builtin_shufflevector(in[2], in[3], 1, 5, 3, 7);
    out[0] = __builtin_shufflevector(t0, t2, 0, 1, 4, 5);
    out[1] = __builtin_shufflevector(t1, t3, 0, 1, 4, 5);
    out[2] = __builtin_shufflevector(t0, t2, 2, 3, 6, 7);
    out[3] = __builtin_shufflevector(t1, t3, 2, 3, 6, 7);
}

template <bool Inverse>
SV_WIDE_DISPATCH void Run128(const double *src, double *dst, const ColumnTurns &turns, bool scaled,
                             double factor) {
    // middle[n][d]: column n after its column transform and turns, rows 4d..4d+3 as one chunk.
    alignas(32) double middle[16][2][8];
    // Column passes: element 16n + 4c + e of the source is row n, lane e of group c.
#pragma GCC unroll 1
    for (int c = 0; c < 4; ++c) {
        Chunk x[8], y[8];
#pragma GCC unroll 8
        for (int n = 0; n < 8; ++n)
            x[n] = LoadInterleavedByBlends(src + 2 * (16 * n + 4 * c));
        Transform8<Inverse>(x, y);
#pragma GCC unroll 7
        for (int k = 1; k < 8; ++k)
            y[k] = Times<Inverse>(y[k], LoadChunk(turns.chunk[c][k - 1]));
            // Rows in chunk order make the transposed lanes come out in chunk order too.
#pragma GCC unroll 2
        for (int d = 0; d < 2; ++d) {
            const Chunk *r = y + 4 * d;
            V re[4], im[4];
            Transpose({r[0].re, r[2].re, r[1].re, r[3].re}, re);
            Transpose({r[0].im, r[2].im, r[1].im, r[3].im}, im);
#pragma GCC unroll 4
            for (int p = 0; p < 4; ++p)
                StoreChunk(middle[4 * c + kChunkLane[p]][d], {re[p], im[p]});
        }
    }
    // Row passes: result 4d + f + 8s is lane f of chunk d of output row s.
    const V f = Splat(factor);
#pragma GCC unroll 1
    for (int d = 0; d < 2; ++d) {
        Chunk x[16];
#pragma GCC unroll 16
        for (int n = 0; n < 16; ++n)
            x[n] = LoadChunk(middle[n][d]);
        Transform16<Inverse>(x);
#pragma GCC unroll 16
        for (int s = 0; s < 16; ++s)
            StoreInterleaved(dst + 2 * (8 * s + 4 * d),
                             scaled ? Chunk{x[s].re * f, x[s].im * f} : x[s]);
    }
}

} // namespace

template <bool Inverse> void Transform128(const double *src, double *dst, Scaling<double> scaling) {
    Run128<Inverse>(src, dst, Turns(), scaling.on, scaling.factor);
}

template void Transform128<false>(const double *, double *, Scaling<double>);
template void Transform128<true>(const double *, double *, Scaling<double>);

} // namespace fft
