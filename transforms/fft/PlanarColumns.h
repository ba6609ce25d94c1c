#pragma once

// The column stage of a large-order split in double precision, on planar chunks: the four
// neighbouring columns of one row make one chunk, so the column transforms run four at a time
// with each twiddle broadcast to all four. The first stage reads the columns from the array and
// the last writes them back; the stages between run in the work buffer.

#include "transforms/fft/Planar.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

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
/// the result goes to put(r, chunk).
template <bool Inverse, typename Put>
SV_LOOP_INLINE void PlanarColumnStage(const double *x, std::size_t C, std::size_t L,
                                      const double *planar, Put put) {
    for (std::size_t g = 0; g < C; g += 4 * L)
        for (std::size_t j = 0; j < L; ++j) {
            const double *p = x + 8 * (g + j);
            Chunk y[4];
            PlanarButterfly4<Inverse>(
                LoadChunk(p), Times<Inverse>(LoadChunk(p + 8 * L), StageTwiddle(planar, L, j, 2)),
                Times<Inverse>(LoadChunk(p + 16 * L), StageTwiddle(planar, L, j, 1)),
                Times<Inverse>(LoadChunk(p + 24 * L), StageTwiddle(planar, L, j, 3)), y);
#pragma GCC unroll 4
            for (std::size_t t = 0; t < 4; ++t)
                put(g + j + t * L, y[t]);
        }
}

/// The 2^k-point transforms (k >= 4) of one group of four columns: get(e) reads row e of them
/// as a chunk, twiddle(e) gives that row's column twiddles, put(r, chunk) writes row r of the
/// result. The stages between the first and the last run in work.
template <bool Inverse, typename Get, typename Twiddle, typename Put>
SV_LOOP_INLINE void PlanarColumnGroup(int k, const double *planar, const Chunk (&eighth)[4],
                                      double *work, Get get, Twiddle twiddle, Put put) {
    const std::size_t C = std::size_t{1} << k;
    for (std::size_t e = 0; e < C; e += 4) {
        Chunk v[4], y[4];
#pragma GCC unroll 4
        for (std::size_t t = 0; t < 4; ++t)
            v[t] = Times<Inverse>(get(e + t), twiddle(e + t));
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
    auto toWork = [work](std::size_t r, Chunk c) { StoreChunk(work + 8 * r, c); };
    for (; 4 * L < C; L *= 4)
        PlanarColumnStage<Inverse>(work, C, L, planar, toWork);
    PlanarColumnStage<Inverse>(work, C, L, planar, put);
}

/// The chunk of elements U..U+3 of the eight in a and b (chunk lane order in, and out).
template <std::size_t U> SV_LOOP_INLINE Chunk ShiftedChunk(Chunk a, Chunk b) {
    // Lane l of a chunk holds element kChunkLane[l]; element n of the pair is a lane of a
    // (n < 4) or of b.
    constexpr auto from = [](std::size_t l) {
        const std::size_t n = kChunkLane[l] + U;
        return n < 4 ? kChunkLane[n] : 4 + kChunkLane[n - 4];
    };
    return {__builtin_shufflevector(a.re, b.re, from(0), from(1), from(2), from(3)),
            __builtin_shufflevector(a.im, b.im, from(0), from(1), from(2), from(3))};
}

/// Column stage with groups that start U columns in, where the array's cache lines begin, so
/// every row of a group is one whole line; the U columns at the start and 4 - U at the end of
/// each row make one more group.
template <bool Inverse, std::size_t U>
SV_LOOP_INLINE void ShiftedColumns(double *x, int k, int d, const double *matrix,
                                   const double *planar, double *work, const Chunk (&eighth)[4]) {
    const std::size_t C = std::size_t{1} << k, A = std::size_t{1} << d, stride = 2 * A;
    auto matrixRow = [&](std::size_t g, std::size_t e) {
        return LoadChunk(matrix + 8 * (g * C + e));
    };
    const std::size_t groups = U == 0 ? A / 4 : A / 4 - 1;
    for (std::size_t g = 0; g < groups; ++g) {
        double *columns = x + 2 * (4 * g + U);
        PlanarColumnGroup<Inverse>(
            k, planar, eighth, work,
            [&](std::size_t e) { return LoadInterleaved(columns + e * stride); },
            [&](std::size_t e) {
                if constexpr (U == 0)
                    return matrixRow(g, e);
                else
                    return ShiftedChunk<U>(matrixRow(g, e), matrixRow(g + 1, e));
            },
            [&](std::size_t r, Chunk c) { StoreInterleaved(columns + r * stride, c); });
    }
    if constexpr (U != 0) {
        // Row e of the last group: its 4 - U columns at the end, then its U at the start.
        constexpr std::size_t kHigh = 2 * (4 - U);
        auto row = [&](std::size_t e) { return x + e * stride; };
        PlanarColumnGroup<Inverse>(
            k, planar, eighth, work,
            [&](std::size_t e) {
                double v[8];
                std::memcpy(v, row(e) + stride - kHigh, kHigh * sizeof(double));
                std::memcpy(v + kHigh, row(e), (8 - kHigh) * sizeof(double));
                return LoadInterleaved(v);
            },
            [&](std::size_t e) {
                return ShiftedChunk<U>(matrixRow(A / 4 - 1, e), matrixRow(0, e));
            },
            [&](std::size_t r, Chunk c) {
                double v[8];
                StoreInterleaved(v, c);
                std::memcpy(row(r) + stride - kHigh, v, kHigh * sizeof(double));
                std::memcpy(row(r), v + kHigh, (8 - kHigh) * sizeof(double));
            });
    }
}

/// Column stage of one split level: the 2^k-point transforms (k >= 4) down the 2^d columns of
/// 2^k rows, each column multiplied first by its twiddles (matrix: per group of four columns
/// and row, one chunk). The rows arrive in bit-reversed order and leave in natural order.
template <bool Inverse>
SV_VECTOR_DISPATCH void PlanarColumns(double *x, int k, int d, const double *matrix,
                                      const double *planar, double *work) {
    Chunk eighth[4];
    for (std::size_t j = 0; j < 4; ++j)
        eighth[j] = BroadcastChunk(planar + kChunkLane[j]);
    // Columns from x to its first cache-line boundary; rows of a group straddling two lines
    // would each be fetched twice and written in halves.
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(x) & 63;
    const std::size_t shift = offset % 16 == 0 ? (64 - offset) % 64 / 16 : 0;
    switch (shift) {
    case 0:
        ShiftedColumns<Inverse, 0>(x, k, d, matrix, planar, work, eighth);
        break;
    case 1:
        ShiftedColumns<Inverse, 1>(x, k, d, matrix, planar, work, eighth);
        break;
    case 2:
        ShiftedColumns<Inverse, 2>(x, k, d, matrix, planar, work, eighth);
        break;
    default:
        ShiftedColumns<Inverse, 3>(x, k, d, matrix, planar, work, eighth);
        break;
    }
}

} // namespace fft
