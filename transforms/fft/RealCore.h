#pragma once

// The real transforms of N = 2^n samples: a complex transform of N/2 packed sample pairs and a
// recombination pass. The spectrum passes through the Perm arrangement
// (R[0], R[N/2], R[1], I[1], ..., R[N/2-1], I[N/2-1]).

#include "transforms/fft/Codelets.h"
#include "transforms/fft/SpecView.h"
#include "transforms/fft/WorkBuffer.h"

#include <cstddef>

namespace fft {

/// The two complex values of a vector in the other order.
template <typename V> SV_LOOP_INLINE V ReversePair(V v) {
    return __builtin_shufflevector(v, v, 2, 3, 0, 1);
}

/// Turns the transform of the packed pairs (M complex values) into Perm, z[0] left alone.
template <typename T>
SV_VECTOR_DISPATCH void ForwardRecombine(T *z, std::size_t M, const T *table) {
    std::size_t k = 1;
    if constexpr (Lanes<T>::kComplex == 2) {
        // Values k, k+1 against M-k, M-k-1: the scalar formulas below, lane by lane.
        using L = Lanes<T>;
        using V = typename L::V;
        for (; k + 1 < M / 2; k += 2) {
            T *zj = z + 2 * (M - k - 1);
            const V K = Load(z + 2 * k), J = ReversePair(Load(zj));
            const V w = Load(table + 2 * k); // (ar, ai)
            const V P = L::AddSub(K, J);     // (diff, f)
            const V G = MultiplySplit<T, true>(P, L::DupIm(w), L::DupRe(w) * L::kSignRe); // (g, h)
            Store(z + 2 * k, J * L::kSignIm + G);
            Store(zj, ReversePair((K - G) * L::kSignIm));
        }
    }
    for (; k < M / 2; ++k) {
        const std::size_t j = M - k;
        const T b = z[2 * k], e = z[2 * k + 1], c = z[2 * j], d = z[2 * j + 1];
        const T ar = table[2 * k], ai = table[2 * k + 1];
        const T diff = b - c, f = e + d;
        const T g = diff * ai + f * ar, h = f * ai - diff * ar;
        z[2 * k] = c + g;
        z[2 * k + 1] = h - d;
        z[2 * j] = b - g;
        z[2 * j + 1] = h - e;
    }
    z[M + 1] = -z[M + 1];
}

/// Builds the spectrum of the packed pairs from Perm-indexed values; t[0], t[1] not touched.
/// Each pair is read before it is written, so s and t may be the same array.
template <typename T>
SV_VECTOR_DISPATCH void InverseRecombine(const T *s, T *t, std::size_t M, const T *table) {
    std::size_t k = 1;
    if constexpr (Lanes<T>::kComplex == 2) {
        using L = Lanes<T>;
        using V = typename L::V;
        for (; k + 1 < M / 2; k += 2) {
            const std::size_t j = M - k - 1;
            const V K = Load(s + 2 * k), J = ReversePair(Load(s + 2 * j));
            const V w = Load(table + 2 * k); // (br, bi)
            const V P = L::AddSub(K, J);     // (c - d, e + f)
            const V H = MultiplySplit<T, false>(P, L::DupIm(w), L::DupRe(w) * L::kSignRe); // (h, g)
            const V S = K + J * L::kSignIm; // (c + d, e - f)
            Store(t + 2 * k, S + H);
            Store(t + 2 * j, ReversePair((S - H) * L::kSignIm));
        }
    }
    for (; k < M / 2; ++k) {
        const std::size_t j = M - k;
        const T c = s[2 * k], e = s[2 * k + 1], d = s[2 * j], f = s[2 * j + 1];
        const T br = table[2 * k], bi = table[2 * k + 1];
        const T h = (c - d) * bi - (e + f) * br, g = (c - d) * br + (e + f) * bi;
        t[2 * k] = c + d + h;
        t[2 * k + 1] = (e - f) + g;
        t[2 * j] = c + d - h;
        t[2 * j + 1] = g - (e - f);
    }
    const T mr = s[M], mi = s[M + 1];
    t[M] = T(2) * mr;
    t[M + 1] = T(-2) * mi;
}

/// Forward real transform into Perm, after the entry checks.
template <typename Spec, typename T>
PrimitiveStatus ForwardToPerm(const T *src, T *dst, const Spec &spec, std::uint8_t *work) {
    const auto scaling = ScalingOf(spec, false);
    if (spec.order <= 3) {
        using R = RealCodelets<T>;
        RunCodelet(R::template kForward<false>, R::template kForward<true>, spec.order, scaling.on,
                   scaling.factor, src, dst);
        return kPrimOk;
    }
    WorkBuffer buffer(spec.workSize, work);
    if (buffer.Failed())
        return kPrimNoMemory;
    const int m = spec.order - 1;
    Transform<T, false>(src, dst, TablesOf(spec, m), buffer.As<T>(), scaling);
    const T t0 = dst[0], t1 = dst[1];
    dst[0] = t0 + t1;
    dst[1] = t0 - t1;
    ForwardRecombine(dst, std::size_t{1} << m, spec.recombineForward);
    return kPrimOk;
}

} // namespace fft
