#pragma once

// The column stage of a large-order split: 2^k-point transforms down the columns of a row-major
// array, four neighbouring columns at a time. The first stage reads the columns straight from
// the array and the last writes them straight back, so the strided memory traffic overlaps with
// the arithmetic; the stages between run in the work buffer.

#include "transforms/fft/FirstPass.h"
#include "transforms/fft/Lanes.h"
#include "transforms/fft/RadixTable.h"

#include <cstddef>

namespace fft {

/// Four interleaved columns: element e of column c at complex index 4e + c. The stages below run
/// on all four at once, one element (8 T values) being four complex values.
template <typename T> struct Quad {
    using V = typename Lanes<T>::V;
    static constexpr std::size_t kSpan = 2 * Lanes<T>::kComplex; // T values per vector
    /// The pair of values at p repeated in every lane.
    SV_LOOP_INLINE static V Broadcast(const T *p) {
        V v;
#pragma GCC unroll 16
        for (std::size_t i = 0; i < kSpan; i += 2) {
            v[i] = p[0];
            v[i + 1] = p[1];
        }
        return v;
    }
};

/// First radix-4 stage of M elements read at src + e * stride, each multiplied by its column
/// twiddles (mat, element by element), into work in element order.
template <typename T, bool Inverse>
SV_LOOP_INLINE void QuadGatherFirstStage(const T *src, std::size_t stride, const T *mat, T *work,
                                         std::size_t M) {
    using V = typename Quad<T>::V;
    for (std::size_t e = 0; e < M; e += 4)
#pragma GCC unroll 16
        for (std::size_t q = 0; q < 8; q += Quad<T>::kSpan) {
            V v[4], y[4];
#pragma GCC unroll 16
            for (std::size_t t = 0; t < 4; ++t)
                v[t] = Multiply<T, Inverse>(Load(src + (e + t) * stride + q),
                                            Load(mat + 8 * (e + t) + q));
            Butterfly4<V, Inverse>(v[0], v[1], v[2], v[3], y, TimesMinusI<T>);
#pragma GCC unroll 16
            for (std::size_t t = 0; t < 4; ++t)
                Store(work + 8 * (e + t) + q, y[t]);
        }
}

/// Radix-2 stage of odd orders on M elements: blocks of four become blocks of eight.
template <typename T, bool Inverse> SV_LOOP_INLINE void QuadJoinEights(T *x, std::size_t M, T s) {
    using V = typename Quad<T>::V;
    for (std::size_t g = 0; g < M; g += 8)
#pragma GCC unroll 16
        for (std::size_t q = 0; q < 8; q += Quad<T>::kSpan) {
            T *a = x + 8 * g + q, *b = a + 32;
#pragma GCC unroll 16
            for (std::size_t j = 0; j < 4; ++j) {
                const V u = Load(a + 8 * j), v = Load(b + 8 * j), mv = TimesMinusI<T>(v);
                V t = v;
                if (j == 1)
                    t = Inverse ? (v - mv) * s : (v + mv) * s;
                if (j == 2)
                    t = Inverse ? -mv : mv;
                if (j == 3)
                    t = Inverse ? -(v + mv) * s : (mv - v) * s;
                Store(a + 8 * j, u + t);
                Store(b + 8 * j, u - t);
            }
        }
}

/// One radix-4 stage on M elements of x: blocks of length L become blocks of 4L. Element e of
/// the result goes to out + e * outStride (x itself with stride 8, or back into the array).
template <typename T, bool Inverse>
SV_LOOP_INLINE void QuadRadix4Stage(const T *x, std::size_t M, std::size_t L, const T *stage,
                                    T *out, std::size_t outStride) {
    using Q = Quad<T>;
    using V = typename Q::V;
    constexpr std::size_t kSpan = Q::kSpan;
    for (std::size_t g = 0; g < M; g += 4 * L)
        for (std::size_t j = 0; j < L; ++j) {
            const T *w = stage + SplitTwiddleOffset<T>(j, 1);
            const V r1 = Q::Broadcast(w), i1 = Q::Broadcast(w + kSpan);
            const V r2 = Q::Broadcast(w + 2 * kSpan), i2 = Q::Broadcast(w + 3 * kSpan);
            const V r3 = Q::Broadcast(w + 4 * kSpan), i3 = Q::Broadcast(w + 5 * kSpan);
#pragma GCC unroll 16
            for (std::size_t q = 0; q < 8; q += kSpan) {
                const T *p = x + 8 * (g + j) + q;
                V y[4];
                Butterfly4<V, Inverse>(Load(p), MultiplySplit<T, Inverse>(Load(p + 8 * L), r2, i2),
                                       MultiplySplit<T, Inverse>(Load(p + 16 * L), r1, i1),
                                       MultiplySplit<T, Inverse>(Load(p + 24 * L), r3, i3), y,
                                       TimesMinusI<T>);
#pragma GCC unroll 16
                for (std::size_t t = 0; t < 4; ++t)
                    Store(out + (g + j + t * L) * outStride + q, y[t]);
            }
        }
}

/// Column stage of one split level: the 2^k-point transforms (k >= 4) down the 2^d columns of
/// 2^k rows, each column multiplied first by its twiddles (matrix, in gather order). The rows
/// arrive in bit-reversed order and leave in natural order.
template <typename T, bool Inverse>
SV_VECTOR_DISPATCH void Columns(T *x, int k, int d, const T *matrix, const T *radix, T *work) {
    const std::size_t C = std::size_t{1} << k, A = std::size_t{1} << d;
    for (std::size_t g = 0; g < A / 4; ++g) {
        T *columns = x + 8 * g;
        QuadGatherFirstStage<T, Inverse>(columns, 2 * A, matrix + 8 * g * C, work, C);
        std::size_t L = 4;
        if (k & 1) {
            QuadJoinEights<T, Inverse>(work, C, radix[0]);
            L = 8;
        }
        for (; 4 * L < C; L *= 4)
            QuadRadix4Stage<T, Inverse>(work, C, L, radix + RadixStageOffset(L), work, 8);
        QuadRadix4Stage<T, Inverse>(work, C, L, radix + RadixStageOffset(L), columns, 2 * A);
    }
}

} // namespace fft
