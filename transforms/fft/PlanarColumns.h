#pragma once

// The column stage of a large-order split in double precision, on planar chunks: the four
// neighbouring columns of one row make one chunk, so the column transforms run four at a time
// with each twiddle broadcast to all four. The first stage reads the columns from the array and
// the last writes them back; the stages between run in the work buffer.

#include "transforms/fft/Planar.h"

#include <cstddef>

namespace fft {

/// The twiddle whose real part is at re and imaginary part at re + 4, in every lane.
SV_LOOP_INLINE Chunk BroadcastChunk(const double *re) {
    return {Lanes<double>::V{re[0], re[0], re[0], re[0]},
            Lanes<double>::V{re[4], re[4], re[4], re[4]}};
}

/// Twiddle j of power p (1..3) of radix stage L from the planar table, in every lane.
SV_LOOP_INLINE Chunk StageTwiddle(const double *planar, std::size_t L, std::size_t j,
                                  std::size_t p) {
    return BroadcastChunk(planar + PlanarStageOffset(L) + 6 * (j - j % 4) + 8 * (p - 1) +
                          kChunkLane[j % 4]);
}

/// One radix-4 stage over C rows of chunks at x: blocks of L rows become blocks of 4L. Row r of
/// the result goes to out + r * outStride, as a chunk or as interleaved values.
template <bool Inverse, bool InterleavedOut>
SV_LOOP_INLINE void PlanarColumnStage(const double *x, std::size_t C, std::size_t L,
                                      const double *planar, double *out, std::size_t outStride) {
    for (std::size_t g = 0; g < C; g += 4 * L)
        for (std::size_t j = 0; j < L; ++j) {
            const double *p = x + 8 * (g + j);
            Chunk y[4];
            PlanarButterfly4<Inverse>(
                LoadChunk(p), Times<Inverse>(LoadChunk(p + 8 * L), StageTwiddle(planar, L, j, 2)),
                Times<Inverse>(LoadChunk(p + 16 * L), StageTwiddle(planar, L, j, 1)),
                Times<Inverse>(LoadChunk(p + 24 * L), StageTwiddle(planar, L, j, 3)), y);
#pragma GCC unroll 4
            for (std::size_t t = 0; t < 4; ++t) {
                double *row = out + (g + j + t * L) * outStride;
                if (InterleavedOut)
                    StoreInterleaved(row, y[t]);
                else
                    StoreChunk(row, y[t]);
            }
        }
}

/// Column stage of one split level: the 2^k-point transforms (k >= 4) down the 2^d columns of
/// 2^k rows, each column multiplied first by its twiddles (matrix: per group of four columns
/// and row, one chunk). The rows arrive in bit-reversed order and leave in natural order.
template <bool Inverse>
SV_VECTOR_DISPATCH void PlanarColumns(double *x, int k, int d, const double *matrix,
                                      const double *planar, double *work) {
    const std::size_t C = std::size_t{1} << k, A = std::size_t{1} << d, stride = 2 * A;
    Chunk eighth[4];
    for (std::size_t j = 0; j < 4; ++j)
        eighth[j] = BroadcastChunk(planar + kChunkLane[j]);
    for (std::size_t g = 0; g < A / 4; ++g) {
        double *columns = x + 8 * g;
        const double *mat = matrix + 8 * g * C;
        for (std::size_t e = 0; e < C; e += 4) {
            Chunk v[4], y[4];
#pragma GCC unroll 4
            for (std::size_t t = 0; t < 4; ++t)
                v[t] = Times<Inverse>(LoadInterleaved(columns + (e + t) * stride),
                                      LoadChunk(mat + 8 * (e + t)));
            PlanarButterfly4<Inverse>(v[0], v[1], v[2], v[3], y);
#pragma GCC unroll 4
            for (std::size_t t = 0; t < 4; ++t)
                StoreChunk(work + 8 * (e + t), y[t]);
        }
        std::size_t L = 4;
        if (k & 1) {
            for (std::size_t e = 0; e < C; e += 8)
#pragma GCC unroll 4
                for (std::size_t j = 0; j < 4; ++j) {
                    double *a = work + 8 * (e + j), *b = a + 32;
                    const Chunk u = LoadChunk(a), t = Times<Inverse>(LoadChunk(b), eighth[j]);
                    StoreChunk(a, {u.re + t.re, u.im + t.im});
                    StoreChunk(b, {u.re - t.re, u.im - t.im});
                }
            L = 8;
        }
        for (; 4 * L < C; L *= 4)
            PlanarColumnStage<Inverse, false>(work, C, L, planar, work, 8);
        PlanarColumnStage<Inverse, true>(work, C, L, planar, columns, stride);
    }
}

} // namespace fft
