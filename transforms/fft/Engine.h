#pragma once

// The complex FFT engine shared by every transform entry: the radix passes after the first
// pass, the blocked form and the column splits of large orders. Templates on the element type
// (double or float); data are interleaved complex values.

#include "transforms/fft/Columns.h"
#include "transforms/fft/FirstPass.h"
#include "transforms/fft/Lanes.h"
#include "transforms/fft/Plan.h"
#include "transforms/fft/RadixTable.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fft {

/// Read-only view of the tables a spec holds for its complex order.
template <typename T> struct Tables {
    int order = 0;                                // complex order m
    const std::int32_t *middleReversal = nullptr; // see PermuteFirstStage
    const T *radix = nullptr;   // eighth-wave constant, then the pre-split stage twiddles
    const T *blocked = nullptr; // radix-2 combining twiddles of the blocked form
    const T *matrix[3] = {};    // per split level: column twiddles in gather order
};

/// Whether, and by how much, a transform scales its result.
template <typename T> struct Scaling {
    bool on;
    T factor;
};

/// Multiplies count values by the factor.
template <typename T> SV_VECTOR_DISPATCH void ScaleValues(T *x, std::size_t count, T factor) {
    for (std::size_t i = 0; i < count; ++i)
        x[i] *= factor;
}

/// Radix-2 stage of odd orders: joins blocks of four into blocks of eight.
template <typename T, bool Inverse> SV_LOOP_INLINE void JoinEights(T *x, std::size_t M, T s) {
    using L = Lanes<T>;
    using V = typename L::V;
    if constexpr (L::kComplex == 2) {
        // b * w8 = (br + bi, bi - br) * s, b * conj(w8) = (br - bi, bi + br) * s; the upper
        // pair is then turned by -i (by +i inverse).
        const V sv = {s, s, s, s};
        auto eighth = [&](V v) {
            return (v + L::Swap(v) * (Inverse ? L::kSignRe : L::kSignIm)) * sv;
        };
        for (std::size_t g = 0; g < 2 * M; g += 16) {
            T *a = x + g, *b = a + 8;
            const V b01 = Load(b), b23 = Load(b + 4);
            const V t01 = __builtin_shufflevector(b01, eighth(b01), 0, 1, 6, 7);
            const V u = __builtin_shufflevector(b23, eighth(b23), 0, 1, 6, 7);
            const V t23 = Inverse ? -TimesMinusI<T>(u) : TimesMinusI<T>(u);
            const V a01 = Load(a), a23 = Load(a + 4);
            Store(a, a01 + t01);
            Store(a + 4, a23 + t23);
            Store(b, a01 - t01);
            Store(b + 4, a23 - t23);
        }
    } else {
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
}

/// One radix-4 butterfly of a stage on four vectors, twiddles of index j (a multiple of the
/// lane count) taken from the stage's pre-split table.
template <typename T, bool Inverse>
SV_LOOP_INLINE void TwiddledButterfly(typename Lanes<T>::V &p0, typename Lanes<T>::V &p1,
                                      typename Lanes<T>::V &p2, typename Lanes<T>::V &p3,
                                      const T *stage, std::size_t j) {
    using V = typename Lanes<T>::V;
    constexpr std::size_t kSpan = 2 * Lanes<T>::kComplex;
    const T *w = stage + SplitTwiddleOffset<T>(j, 1);
    const V b = MultiplySplit<T, Inverse>(p1, Load(w + 2 * kSpan), Load(w + 3 * kSpan));
    const V c = MultiplySplit<T, Inverse>(p2, Load(w), Load(w + kSpan));
    const V d = MultiplySplit<T, Inverse>(p3, Load(w + 4 * kSpan), Load(w + 5 * kSpan));
    V y[4];
    Butterfly4<V, Inverse>(p0, b, c, d, y, TimesMinusI<T>);
    p0 = y[0];
    p1 = y[1];
    p2 = y[2];
    p3 = y[3];
}

/// One radix-4 stage: each four blocks of length L become one block of length 4L.
template <typename T, bool Inverse>
SV_LOOP_INLINE void Radix4Stage(T *x, std::size_t M, std::size_t L, const T *radix) {
    using V = typename Lanes<T>::V;
    const T *stage = radix + RadixStageOffset(L);
    for (std::size_t g = 0; g < M; g += 4 * L)
        for (std::size_t j = 0; j < L; j += Lanes<T>::kComplex) {
            T *p = x + 2 * (g + j);
            V v[4];
#pragma GCC unroll 16
            for (std::size_t t = 0; t < 4; ++t)
                v[t] = Load(p + 2 * t * L);
            TwiddledButterfly<T, Inverse>(v[0], v[1], v[2], v[3], stage, j);
#pragma GCC unroll 16
            for (std::size_t t = 0; t < 4; ++t)
                Store(p + 2 * t * L, v[t]);
        }
}

/// Two radix-4 stages (block lengths L and 4L) in one sweep: the sixteen values they combine
/// stay in registers between the stages.
template <typename T, bool Inverse>
SV_LOOP_INLINE void Radix16Pass(T *x, std::size_t M, std::size_t L, const T *radix) {
    using V = typename Lanes<T>::V;
    const T *inner = radix + RadixStageOffset(L), *outer = radix + RadixStageOffset(4 * L);
    for (std::size_t g = 0; g < M; g += 16 * L)
        for (std::size_t j = 0; j < L; j += Lanes<T>::kComplex) {
            T *p = x + 2 * (g + j);
            V v[16];
#pragma GCC unroll 16
            for (std::size_t t = 0; t < 16; ++t)
                v[t] = Load(p + 2 * t * L);
#pragma GCC unroll 16
            for (std::size_t s = 0; s < 16; s += 4)
                TwiddledButterfly<T, Inverse>(v[s], v[s + 1], v[s + 2], v[s + 3], inner, j);
#pragma GCC unroll 16
            for (std::size_t u = 0; u < 4; ++u)
                TwiddledButterfly<T, Inverse>(v[u], v[u + 4], v[u + 8], v[u + 12], outer,
                                              j + u * L);
#pragma GCC unroll 16
            for (std::size_t t = 0; t < 16; ++t)
                Store(p + 2 * t * L, v[t]);
        }
}

/// Completes 2^m values (3 <= m <= the radix limit) after the first pass, natural order out.
template <typename T, bool Inverse>
SV_VECTOR_DISPATCH void RadixPasses(T *x, int m, const T *radix) {
    const std::size_t M = std::size_t{1} << m;
    std::size_t L = 4;
    if (m & 1) {
        JoinEights<T, Inverse>(x, M, radix[0]);
        L = 8;
    }
    for (; 16 * L <= M; L *= 16)
        Radix16Pass<T, Inverse>(x, M, L, radix);
    if (4 * L <= M)
        Radix4Stage<T, Inverse>(x, M, L, radix);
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

/// Transform of order n above the radix limit after the first pass, natural order out.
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

/// Complex transform of order m >= 3 from src into dst (which may be src).
template <typename T, bool Inverse>
void Transform(const T *src, T *dst, const Tables<T> &tables, T *work, Scaling<T> scaling) {
    PermuteFirstStage<T, Inverse>(src, dst, tables.order, tables.middleReversal);
    if (tables.order <= Plan<T>::kRadixMax)
        RadixLeaf<T, Inverse>(dst, tables.order, tables.radix, scaling);
    else
        LargeOrder<T, Inverse>(dst, tables.order, 0, tables, work, scaling);
}

} // namespace fft
