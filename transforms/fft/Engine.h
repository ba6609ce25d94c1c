#pragma once

// The complex FFT engine shared by every transform entry: the radix passes after the first
// pass, the blocked form and the column splits of large orders. Templates on the element type
// (double or float); data are interleaved complex values between passes, except that the radix
// leaves of double precision keep planar chunks between their second and last stage.

#include "transforms/fft/Columns.h"
#include "transforms/fft/FirstPass.h"
#include "transforms/fft/Lanes.h"
#include "transforms/fft/Plan.h"
#include "transforms/fft/Planar.h"
#include "transforms/fft/PlanarColumns.h"
#include "transforms/fft/RadixStages.h"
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
    const T *planar = nullptr;  // stage twiddles in planar chunks (PlanarTableSize layout)
    const T *radix8 = nullptr;  // radix-8 stage twiddles in planar chunks (PlanarRadix8Offset)
    const T *blocked = nullptr; // radix-2 combining twiddles of the blocked form
    const T *matrix[3] = {};    // per split level: column twiddles in gather order (planar: chunks)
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
        // With r = e^(-i*pi/4): b * r = (br + bi, bi - br) * s and
        // b * conj(r) = (br - bi, bi + br) * s; the upper pair is then turned by -i (+i inverse).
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

/// Interleaved storage for the radix stages (see RadixStages.h).
template <typename T, bool Inverse> struct InterleavedFormat {
    using Value = typename Lanes<T>::V;
    static constexpr std::size_t kStep = Lanes<T>::kComplex;
    SV_LOOP_INLINE static const T *Stage(const T *radix, std::size_t L) {
        return radix + RadixStageOffset(L);
    }
    SV_LOOP_INLINE static Value Get(const T *p) { return Load(p); }
    SV_LOOP_INLINE static void Put(T *p, Value v) { Store(p, v); }
    /// The twiddles w^j, w^2j, w^3j of index j (a multiple of kStep), pre-split.
    struct Twiddles {
        Value re[3], im[3];
    };
    SV_LOOP_INLINE static Twiddles TwiddlesOf(const T *stage, std::size_t j) {
        constexpr std::size_t kSpan = 2 * Lanes<T>::kComplex;
        const T *w = stage + SplitTwiddleOffset<T>(j, 1);
        Twiddles t;
#pragma GCC unroll 3
        for (std::size_t p = 0; p < 3; ++p) {
            t.re[p] = Load(w + 2 * p * kSpan);
            t.im[p] = Load(w + (2 * p + 1) * kSpan);
        }
        return t;
    }
    SV_LOOP_INLINE static void Butterfly(Value &p0, Value &p1, Value &p2, Value &p3,
                                         const Twiddles &w) {
        const Value b = MultiplySplit<T, Inverse>(p1, w.re[1], w.im[1]);
        const Value c = MultiplySplit<T, Inverse>(p2, w.re[0], w.im[0]);
        const Value d = MultiplySplit<T, Inverse>(p3, w.re[2], w.im[2]);
        Value y[4];
        Butterfly4<Value, Inverse>(p0, b, c, d, y, TimesMinusI<T>);
        p0 = y[0];
        p1 = y[1];
        p2 = y[2];
        p3 = y[3];
    }
};

/// Completes 2^m values (3 <= m <= the radix limit) after the first pass, natural order out.
template <typename T, bool Inverse>
SV_VECTOR_DISPATCH void RadixPasses(T *x, int m, const T *radix) {
    const std::size_t M = std::size_t{1} << m;
    std::size_t L = 4;
    if (m & 1) {
        JoinEights<T, Inverse>(x, M, radix[0]);
        L = 8;
    }
    using F = InterleavedFormat<T, Inverse>;
    for (; 16 * L <= M; L *= 16)
        Radix16Pass<F>(x, M, L, radix);
    if (4 * L <= M)
        Radix4Stage<F>(x, M, L, radix);
}

/// Radix passes of one leaf, scaled when asked.
template <typename T, bool Inverse>
void RadixLeaf(T *x, int m, const Tables<T> &tables, Scaling<T> scaling) {
    if constexpr (Plan<T>::kPlanar) {
        if (UsesPlanar<T>(m))
            PlanarPasses<Inverse>(x, m, tables.planar, tables.radix8);
        else
            RadixPasses<T, Inverse>(x, m, tables.radix);
    } else {
        RadixPasses<T, Inverse>(x, m, tables.radix);
    }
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
        RadixLeaf<T, Inverse>(x + 2 * q * block, R, tables, scaling);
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
            RadixLeaf<T, Inverse>(block, d, tables, scaling);
        else
            LargeOrder<T, Inverse>(block, d, level + 1, tables, work, scaling);
    }
    if constexpr (Plan<T>::kPlanar)
        PlanarColumns<Inverse>(x, k, d, tables.matrix[level], tables.planar, work);
    else
        Columns<T, Inverse>(x, k, d, tables.matrix[level], tables.radix, work);
}

/// Bytes of one array from which an out-of-place transform copies the source first and runs in
/// place: source and destination together then far outgrow the second-level cache, where the
/// first pass, reaching all over both arrays at once, is slower than one streaming copy. At
/// 1 MB the first pass writing in order is still the faster.
inline constexpr std::size_t kCopyFirstBytes = std::size_t{2} << 20;

/// Complex transform of order m >= 3 from src into dst (which may be src).
template <typename T, bool Inverse>
void Transform(const T *src, T *dst, const Tables<T> &tables, T *work, Scaling<T> scaling) {
    const std::size_t bytes = (std::size_t{2} << tables.order) * sizeof(T);
    if (src != dst && bytes >= kCopyFirstBytes) {
        std::memcpy(dst, src, bytes);
        src = dst;
    }
    PermuteFirstStage<T, Inverse>(src, dst, tables.order, tables.middleReversal);
    if (tables.order <= Plan<T>::kRadixMax)
        RadixLeaf<T, Inverse>(dst, tables.order, tables, scaling);
    else
        LargeOrder<T, Inverse>(dst, tables.order, 0, tables, work, scaling);
}

} // namespace fft
