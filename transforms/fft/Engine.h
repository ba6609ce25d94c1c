#pragma once

// The complex FFT engine shared by every transform entry: bit-reversal permutations, the radix
// passes, the blocked form and the column splits of large orders. Templates on the element type
// (double or float); data are interleaved complex values.

#include "transforms/fft/Lanes.h"
#include "transforms/fft/Plan.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fft {

/// Read-only view of the tables a spec holds for its complex order.
template <typename T> struct Tables {
    int order = 0; // complex order m
    const std::int32_t *bitReversal = nullptr;
    const T *radix = nullptr;   // eighth-wave constant, then the stage twiddles
    const T *blocked = nullptr; // radix-2 combining twiddles of the blocked form
    const T *matrix[3] = {};    // per split level: column twiddles in gather order
};

/// Whether, and by how much, a transform scales its result.
template <typename T> struct Scaling {
    bool on;
    T factor;
};

/// Offset (in T values) of the stage twiddles for block length L within the radix table.
inline std::size_t RadixStageOffset(std::size_t L) {
    return 2 + 6 * (L - 4);
}

/// Size (in T values) of a radix table serving orders up to m.
inline std::size_t RadixTableSize(int m) {
    return m < 4 ? 2 : RadixStageOffset(std::size_t{1} << (m - 1));
}

template <typename T> SV_LOOP_INLINE void SwapComplex(T *x, std::size_t a, std::size_t b) {
    T t[2];
    std::memcpy(t, x + 2 * a, sizeof t);
    std::memcpy(x + 2 * a, x + 2 * b, sizeof t);
    std::memcpy(x + 2 * b, t, sizeof t);
}

template <typename T>
SV_LOOP_INLINE void CopyComplex(const T *src, std::size_t from, T *dst, std::size_t to) {
    std::memcpy(dst + 2 * to, src + 2 * from, 2 * sizeof(T));
}

/// Puts M = 2^m complex values (m >= 3) into bit-reversed order in place, four per table entry.
template <typename T> void PermuteInPlace(T *x, int m, const std::int32_t *table) {
    const std::size_t H = std::size_t{1} << (m - 1);
    const std::int32_t *t = table;
    for (; *t != 0; t += 2) {
        const std::size_t a = std::size_t(t[0]) / 2, b = std::size_t(t[1]) / 2;
        SwapComplex(x, a, b);
        SwapComplex(x, a + 1, H + b);
        SwapComplex(x, H + a, b + 1);
        SwapComplex(x, H + a + 1, H + b + 1);
    }
    SwapComplex(x, 1, H);
    for (++t; *t != 0; ++t) {
        const std::size_t a = std::size_t(*t) / 2;
        SwapComplex(x, a + 1, H + a);
    }
}

/// dst[rev(n)] := src[n] for M = 2^m complex values; the ranges must not overlap.
template <typename T> void PermuteCopy(const T *src, T *dst, int m, const std::int32_t *table) {
    const std::size_t H = std::size_t{1} << (m - 1);
    auto quad = [&](std::size_t a, std::size_t b) {
        CopyComplex(src, a, dst, b);
        CopyComplex(src, a + 1, dst, H + b);
        CopyComplex(src, H + a, dst, b + 1);
        CopyComplex(src, H + a + 1, dst, H + b + 1);
    };
    const std::int32_t *t = table;
    for (; *t != 0; t += 2) {
        const std::size_t a = std::size_t(t[0]) / 2, b = std::size_t(t[1]) / 2;
        quad(a, b);
        quad(b, a);
    }
    quad(0, 0);
    for (++t; *t != 0; ++t)
        quad(std::size_t(*t) / 2, std::size_t(*t) / 2);
}

/// Multiplies count values by the factor.
template <typename T> SV_VECTOR_DISPATCH void ScaleValues(T *x, std::size_t count, T factor) {
    for (std::size_t i = 0; i < count; ++i)
        x[i] *= factor;
}

/// First radix-4 stage: every group of four values becomes its 4-point transform.
template <typename T, bool Inverse> SV_LOOP_INLINE void FirstStage(T *x, std::size_t M) {
    if constexpr (Lanes<T>::kComplex == 2) {
        // (a, b) and (c, d) in two vectors: sums and differences of the halves, then the
        // quarter-turn on the upper half only.
        using V = typename Lanes<T>::V;
        for (std::size_t g = 0; g < 2 * M; g += 8) {
            const V ab = Load(x + g), cd = Load(x + g + 4);
            const V ac = __builtin_shufflevector(ab, cd, 0, 1, 4, 5);
            const V bd = __builtin_shufflevector(ab, cd, 2, 3, 6, 7);
            const V sums = ac + bd, diffs = ac - bd; // (a+b, c+d), (a-b, c-d)
            const V low = __builtin_shufflevector(sums, diffs, 0, 1, 4, 5);  // (a+b, a-b)
            const V high = __builtin_shufflevector(sums, diffs, 2, 3, 6, 7); // (c+d, c-d)
            const V turned = Inverse ? -TimesMinusI<T>(high) : TimesMinusI<T>(high);
            const V rotated = __builtin_shufflevector(high, turned, 0, 1, 6, 7);
            Store(x + g, low + rotated);
            Store(x + g + 4, low - rotated);
        }
    } else {
        for (std::size_t g = 0; g < 2 * M; g += 8) {
            T *p = x + g;
            const T s0r = p[0] + p[2], s0i = p[1] + p[3], d0r = p[0] - p[2], d0i = p[1] - p[3];
            const T s1r = p[4] + p[6], s1i = p[5] + p[7], d1r = p[4] - p[6], d1i = p[5] - p[7];
            // -i * d1 = (d1i, -d1r)
            const T ur = Inverse ? -d1i : d1i, ui = Inverse ? d1r : -d1r;
            p[0] = s0r + s1r;
            p[1] = s0i + s1i;
            p[4] = s0r - s1r;
            p[5] = s0i - s1i;
            p[2] = d0r + ur;
            p[3] = d0i + ui;
            p[6] = d0r - ur;
            p[7] = d0i - ui;
        }
    }
}

/// Radix-2 stage of odd orders: joins blocks of four into blocks of eight.
template <typename T, bool Inverse> SV_LOOP_INLINE void JoinEights(T *x, std::size_t M, T s) {
    for (std::size_t g = 0; g < 2 * M; g += 16) {
        T *a = x + g, *b = x + g + 8;
        T t[8];
        t[0] = b[0];
        t[1] = b[1];
        if (!Inverse) {
            t[2] = (b[2] + b[3]) * s;
            t[3] = (b[3] - b[2]) * s;
            t[4] = b[5];
            t[5] = -b[4];
            t[6] = (b[7] - b[6]) * s;
            t[7] = -(b[6] + b[7]) * s;
        } else {
            t[2] = (b[2] - b[3]) * s;
            t[3] = (b[2] + b[3]) * s;
            t[4] = -b[5];
            t[5] = b[4];
            t[6] = -(b[6] + b[7]) * s;
            t[7] = (b[6] - b[7]) * s;
        }
        for (int i = 0; i < 8; ++i) {
            const T u = a[i];
            a[i] = u + t[i];
            b[i] = u - t[i];
        }
    }
}

/// One radix-4 stage: each four blocks of length L become one block of length 4L.
template <typename T, bool Inverse>
SV_LOOP_INLINE void Radix4Stage(T *x, std::size_t M, std::size_t L, const T *tw) {
    using V = typename Lanes<T>::V;
    const T *w1 = tw, *w2 = tw + 2 * L, *w3 = tw + 4 * L;
    const std::size_t step = 2 * Lanes<T>::kComplex;
    for (std::size_t g = 0; g < 2 * M; g += 8 * L) {
        T *p0 = x + g, *p1 = p0 + 2 * L, *p2 = p1 + 2 * L, *p3 = p2 + 2 * L;
        for (std::size_t j = 0; j < 2 * L; j += step) {
            const V a = Load(p0 + j);
            const V b = Multiply<T, Inverse>(Load(p1 + j), Load(w2 + j));
            const V c = Multiply<T, Inverse>(Load(p2 + j), Load(w1 + j));
            const V d = Multiply<T, Inverse>(Load(p3 + j), Load(w3 + j));
            const V s0 = a + b, d0 = a - b, s1 = c + d;
            const V r = TimesMinusI<T>(c - d);
            Store(p0 + j, s0 + s1);
            Store(p2 + j, s0 - s1);
            Store(p1 + j, Inverse ? d0 - r : d0 + r);
            Store(p3 + j, Inverse ? d0 + r : d0 - r);
        }
    }
}

/// Transforms 2^m values (3 <= m <= the radix limit) in bit-reversed order into natural order.
template <typename T, bool Inverse>
SV_VECTOR_DISPATCH void RadixPasses(T *x, int m, const T *radix) {
    const std::size_t M = std::size_t{1} << m;
    FirstStage<T, Inverse>(x, M);
    std::size_t L = 4;
    if (m & 1) {
        JoinEights<T, Inverse>(x, M, radix[0]);
        L = 8;
    }
    for (; L < M; L *= 4)
        Radix4Stage<T, Inverse>(x, M, L, radix + RadixStageOffset(L));
}

/// Radix passes of one leaf, scaled when asked.
template <typename T, bool Inverse>
void RadixLeaf(T *x, int m, const T *radix, Scaling<T> scaling) {
    RadixPasses<T, Inverse>(x, m, radix);
    if (scaling.on)
        ScaleValues(x, std::size_t{2} << m, scaling.factor);
}

/// Blocked form of order b: radix leaves of the radix limit, then radix-2 combining stages.
template <typename T, bool Inverse>
SV_VECTOR_DISPATCH void Blocked(T *x, int b, const Tables<T> &tables, Scaling<T> scaling) {
    using V = typename Lanes<T>::V;
    constexpr int R = Plan<T>::kRadixMax;
    const std::size_t Nb = std::size_t{1} << b, block = std::size_t{1} << R;
    for (std::size_t q = Nb / block; q-- > 0;)
        RadixLeaf<T, Inverse>(x + 2 * q * block, R, tables.radix, scaling);
    const T *tw = tables.blocked;
    for (std::size_t L = block; L < Nb; tw += 2 * L, L *= 2) {
        for (std::size_t base = 0; base < 2 * Nb; base += 4 * L) {
            T *p0 = x + base, *p1 = p0 + 2 * L;
            for (std::size_t j = 0; j < 2 * L; j += 2 * Lanes<T>::kComplex) {
                const V a = Load(p0 + j);
                const V t = Multiply<T, Inverse>(Load(p1 + j), Load(tw + j));
                Store(p0 + j, a + t);
                Store(p1 + j, a - t);
            }
        }
    }
}

/// Four interleaved columns: element e of column c at complex index 4e + c. The radix passes
/// below run on all four at once, one element being four complex values.
template <typename T> struct Quad {
    using V = typename Lanes<T>::V;
    static constexpr std::size_t kVectors = 4 / Lanes<T>::kComplex; // vectors per element
    static constexpr std::size_t kSpan = 2 * Lanes<T>::kComplex;    // T values per vector
    /// The complex value at p repeated in every lane.
    SV_LOOP_INLINE static V Broadcast(const T *p) {
        V v;
        for (std::size_t i = 0; i < 2 * Lanes<T>::kComplex; i += 2) {
            v[i] = p[0];
            v[i + 1] = p[1];
        }
        return v;
    }
};

template <typename T, bool Inverse> SV_LOOP_INLINE void QuadFirstStage(T *x, std::size_t M) {
    using Q = Quad<T>;
    using V = typename Q::V;
    for (std::size_t g = 0; g < M; g += 4)
        for (std::size_t q = 0; q < Q::kVectors; ++q) {
            T *p = x + 8 * g + q * Q::kSpan;
            const V a = Load(p), b = Load(p + 8), c = Load(p + 16), d = Load(p + 24);
            const V s0 = a + b, d0 = a - b, s1 = c + d, r = TimesMinusI<T>(c - d);
            Store(p, s0 + s1);
            Store(p + 16, s0 - s1);
            Store(p + 8, Inverse ? d0 - r : d0 + r);
            Store(p + 24, Inverse ? d0 + r : d0 - r);
        }
}

template <typename T, bool Inverse> SV_LOOP_INLINE void QuadJoinEights(T *x, std::size_t M, T s) {
    using Q = Quad<T>;
    using V = typename Q::V;
    for (std::size_t g = 0; g < M; g += 8)
        for (std::size_t q = 0; q < Q::kVectors; ++q) {
            T *a = x + 8 * g + q * Q::kSpan, *b = a + 32;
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

template <typename T, bool Inverse>
SV_LOOP_INLINE void QuadRadix4Stage(T *x, std::size_t M, std::size_t L, const T *tw) {
    using Q = Quad<T>;
    using V = typename Q::V;
    const T *w1 = tw, *w2 = tw + 2 * L, *w3 = tw + 4 * L;
    for (std::size_t g = 0; g < M; g += 4 * L)
        for (std::size_t j = 0; j < L; ++j) {
            const V t1 = Q::Broadcast(w1 + 2 * j), t2 = Q::Broadcast(w2 + 2 * j),
                    t3 = Q::Broadcast(w3 + 2 * j);
            for (std::size_t q = 0; q < Q::kVectors; ++q) {
                T *p0 = x + 8 * (g + j) + q * Q::kSpan, *p1 = p0 + 8 * L, *p2 = p1 + 8 * L,
                  *p3 = p2 + 8 * L;
                const V a = Load(p0);
                const V b = Multiply<T, Inverse>(Load(p1), t2);
                const V c = Multiply<T, Inverse>(Load(p2), t1);
                const V d = Multiply<T, Inverse>(Load(p3), t3);
                const V s0 = a + b, d0 = a - b, s1 = c + d;
                const V r = TimesMinusI<T>(c - d);
                Store(p0, s0 + s1);
                Store(p2, s0 - s1);
                Store(p1, Inverse ? d0 - r : d0 + r);
                Store(p3, Inverse ? d0 + r : d0 - r);
            }
        }
}

/// Radix passes of order m on four interleaved columns.
template <typename T, bool Inverse>
SV_LOOP_INLINE void QuadRadixPasses(T *x, int m, const T *radix) {
    const std::size_t M = std::size_t{1} << m;
    QuadFirstStage<T, Inverse>(x, M);
    std::size_t L = 4;
    if (m & 1) {
        QuadJoinEights<T, Inverse>(x, M, radix[0]);
        L = 8;
    }
    for (; L < M; L *= 4)
        QuadRadix4Stage<T, Inverse>(x, M, L, radix + RadixStageOffset(L));
}

/// Column stage of one split level: the 2^k-point transforms across the blocks, four
/// neighbouring columns at a time through the work buffer.
template <typename T, bool Inverse>
SV_VECTOR_DISPATCH void Columns(T *x, int k, int d, const T *matrix, const T *radix, T *work) {
    using Q = Quad<T>;
    const std::size_t C = std::size_t{1} << k, A = std::size_t{1} << d;
    for (std::size_t g = 0; g < A / 4; ++g) {
        const T *mat = matrix + 8 * g * C;
        for (std::size_t r = 0; r < C; ++r) {
            const T *src = x + 2 * (r * A + 4 * g);
            for (std::size_t q = 0; q < 8; q += Q::kSpan)
                Store(work + 8 * r + q, Multiply<T, Inverse>(Load(src + q), Load(mat + 8 * r + q)));
        }
        QuadRadixPasses<T, Inverse>(work, k, radix);
        for (std::size_t v = 0; v < C; ++v) {
            T *dst = x + 2 * (v * A + 4 * g);
            for (std::size_t q = 0; q < 8; q += Q::kSpan)
                Store(dst + q, Load(work + 8 * v + q));
        }
    }
}

/// Transform of order n above the radix limit, data in bit-reversed order, natural order out.
template <typename T, bool Inverse>
void LargeOrder(T *x, int n, int level, const Tables<T> &tables, T *work, Scaling<T> scaling) {
    const int k = Plan<T>::Split(n);
    if (k == 0) {
        Blocked<T, Inverse>(x, n, tables, scaling);
        return;
    }
    const int d = n - k;
    const std::size_t C = std::size_t{1} << k, A = std::size_t{1} << d;
    for (std::size_t r = 0; r < C; ++r) {
        T *block = x + 2 * r * A;
        if (d <= Plan<T>::kRadixMax)
            RadixLeaf<T, Inverse>(block, d, tables.radix, scaling);
        else
            LargeOrder<T, Inverse>(block, d, level + 1, tables, work, scaling);
    }
    Columns<T, Inverse>(x, k, d, tables.matrix[level], tables.radix, work);
}

/// Complex transform of order m >= 3 on data already in bit-reversed order.
template <typename T, bool Inverse>
void TransformPermuted(T *x, const Tables<T> &tables, T *work, Scaling<T> scaling) {
    if (tables.order <= Plan<T>::kRadixMax)
        RadixLeaf<T, Inverse>(x, tables.order, tables.radix, scaling);
    else
        LargeOrder<T, Inverse>(x, tables.order, 0, tables, work, scaling);
}

/// Bit-reversed copy (or in-place permutation) followed by the transform.
template <typename T, bool Inverse>
void Transform(const T *src, T *dst, const Tables<T> &tables, T *work, Scaling<T> scaling) {
    if (src == dst)
        PermuteInPlace(dst, tables.order, tables.bitReversal);
    else
        PermuteCopy(src, dst, tables.order, tables.bitReversal);
    TransformPermuted<T, Inverse>(dst, tables, work, scaling);
}

} // namespace fft
