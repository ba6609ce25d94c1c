#pragma once

// The real transforms of N = 2^n samples: a complex transform of N/2 packed sample pairs and a
// recombination pass. The recombination works in the Perm arrangement
// (R[0], R[N/2], R[1], I[1], ..., R[N/2-1], I[N/2-1]) or, shifted down by one value, in the
// Pack one (R[0], R[1], I[1], ..., R[N/2]).

#include "transforms/fft/Codelets.h"
#include "transforms/fft/RecombineTable.h"
#include "transforms/fft/SpecView.h"
#include "transforms/fft/WorkBuffer.h"

#include <cstddef>
#include <cstring>

namespace fft {

/// The complex values M - k and M - k - 1 (k even) from the aligned pairs that hold them: the
/// first half of upper (M - k, M - k + 1) and the second half of lower (M - k - 2, M - k - 1).
/// A blend, where reversing one unaligned pair would take a shuffle across the vector's halves.
SV_LOOP_INLINE Lanes<double>::V MirrorOf(Lanes<double>::V upper, Lanes<double>::V lower) {
    return __builtin_shufflevector(upper, lower, 0, 1, 6, 7);
}

/// The complex conjugates of the values of v: a sign flip, which (unlike a product with -1)
/// leaves the multipliers free.
SV_LOOP_INLINE Lanes<double>::V Conjugate(Lanes<double>::V v) {
    typedef long long Bits __attribute__((vector_size(32)));
    constexpr long long kSign = static_cast<long long>(0x8000000000000000ULL);
    constexpr Bits kMask = {0, kSign, 0, kSign};
    return reinterpret_cast<Lanes<double>::V>(reinterpret_cast<Bits>(v) ^ kMask);
}

/// P times the recombination twiddles of indices k, k+1 (k even), as MultiplySplit<Inverse> gives
/// it with (im, im) and (-re, re): P * im -/+ swapped P * re lane by lane, where a product with
/// the forward table's -re is the negated product with re and turns the subtraction MultiplySplit
/// makes into the addition AddSub makes, value for value.
SV_LOOP_INLINE Lanes<double>::V TimesRecombineTwiddles(Lanes<double>::V P, const double *table,
                                                       std::size_t k) {
    using L = Lanes<double>;
    const L::V w = Load(table + 2 * k);
    return L::AddSub(P * L::DupRe(w), L::Swap(P) * L::DupIm(w));
}

/// Stores the two complex values of v apart: the first at first, the second at second.
SV_LOOP_INLINE void StoreApart(double *first, double *second, Lanes<double>::V v) {
    std::memcpy(first, &v, 2 * sizeof(double));
    std::memcpy(second, reinterpret_cast<const char *>(&v) + 2 * sizeof(double),
                2 * sizeof(double));
}

/// One index k of ForwardRecombine, against its mirror M - k.
template <std::size_t Shift, typename T>
SV_LOOP_INLINE void ForwardRecombineOne(T *z, std::size_t M, std::size_t k, const T *table) {
    const std::size_t j = M - k;
    const T b = z[2 * k], e = z[2 * k + 1], c = z[2 * j], d = z[2 * j + 1];
    const RecombineTwiddle<true, T> w(table, k);
    const T ar = w.re, ai = w.im;
    const T diff = b - c, f = e + d;
    const T g = diff * ai + f * ar, h = f * ai - diff * ar;
    z[2 * k - Shift] = c + g;
    z[2 * k + 1 - Shift] = h - d;
    z[2 * j - Shift] = b - g;
    z[2 * j + 1 - Shift] = h - e;
}

/// Turns the transform of the packed pairs (M complex values) into the spectrum: value k
/// (0 < k < M) goes to z + 2k - Shift, so Shift 0 gives Perm and Shift 1 the body of Pack.
/// z[0] is left alone, and z[1] too for Perm.
template <std::size_t Shift, typename T>
SV_VECTOR_DISPATCH void ForwardRecombine(T *z, std::size_t M, const T *table) {
    // A scalar step would overwrite the imaginary part of its mirror's neighbour before reading it.
    static_assert(Shift == 0 || Lanes<T>::kComplex == 2, "only the vector loop shifts");
    // The middle value is only conjugated; a shifted store of its neighbour covers it.
    const T middleRe = z[M], middleIm = z[M + 1];
    std::size_t k = 1;
    if constexpr (Lanes<T>::kComplex == 2) {
        // Values k, k+1 against M-k, M-k-1: the scalar formulas, lane by lane. With k even every
        // full-width access is to an aligned pair.
        using L = Lanes<T>;
        using V = typename L::V;
        // The pair of M - 2 is read before index 1 writes its mirror next to it: a wide load
        // of narrow stores would wait for them (and a shifted store covers it).
        V upper = Load(z + 2 * (M - 2));
        ForwardRecombineOne<Shift>(z, M, 1, table);
        for (k = 2; k + 1 < M / 2; k += 2) {
            const V lower = Load(z + 2 * (M - k - 2));
            const V K = Load(z + 2 * k), Jc = Conjugate(MirrorOf(upper, lower));
            const V P = K - Jc; // (diff, f)
            const V G = TimesRecombineTwiddles(P, table, k);
            Store(z + 2 * k - Shift, Jc + G);
            StoreApart(z + 2 * (M - k) - Shift, z + 2 * (M - k - 1) - Shift, Conjugate(K - G));
            upper = lower;
        }
    }
    for (; k < M / 2; ++k)
        ForwardRecombineOne<Shift>(z, M, k, table);
    z[M - Shift] = middleRe;
    z[M + 1 - Shift] = -middleIm;
}

/// One index k of InverseRecombine, against its mirror M - k.
template <std::size_t Shift, typename T>
SV_LOOP_INLINE void InverseRecombineOne(const T *s, T *t, std::size_t M, std::size_t k,
                                        const T *table) {
    const std::size_t j = M - k;
    const T c = s[2 * k - Shift], e = s[2 * k + 1 - Shift], d = s[2 * j - Shift],
            f = s[2 * j + 1 - Shift];
    const RecombineTwiddle<false, T> w(table, k);
    const T br = w.re, bi = w.im;
    const T h = (c - d) * bi - (e + f) * br, g = (c - d) * br + (e + f) * bi;
    t[2 * k] = c + d + h;
    t[2 * k + 1] = (e - f) + g;
    t[2 * j] = c + d - h;
    t[2 * j + 1] = g - (e - f);
}

/// Builds the spectrum of the packed pairs from the values of the spectrum, value k (0 < k < M)
/// read at s + 2k - Shift (Perm or CCS with Shift 0, Pack with Shift 1); t[0], t[1] not
/// touched. Every value is read before a store covers it, so s and t may be the same array.
template <std::size_t Shift, typename T>
SV_VECTOR_DISPATCH void InverseRecombine(const T *s, T *t, std::size_t M, const T *table) {
    static_assert(Shift == 0 || Lanes<T>::kComplex == 2, "only the vector loop shifts");
    const T mr = s[M - Shift], mi = s[M + 1 - Shift];
    std::size_t k = 1;
    if constexpr (Lanes<T>::kComplex == 2) {
        using L = Lanes<T>;
        using V = typename L::V;
        // Read ahead, before index 1 (and, shifted, each store) covers them, as above.
        V upper = Load(s + 2 * (M - 2) - Shift), K = Load(s + 4 - Shift);
        InverseRecombineOne<Shift>(s, t, M, 1, table);
        for (k = 2; k + 1 < M / 2; k += 2) {
            const V lower = Load(s + 2 * (M - k - 2) - Shift);
            const V next = Load(s + 2 * (k + 2) - Shift);
            const V Jc = Conjugate(MirrorOf(upper, lower));
            const V P = K - Jc;                              // (c - d, e + f)
            const V H = TimesRecombineTwiddles(P, table, k); // (h, g)
            const V S = K + Jc;                              // (c + d, e - f)
            Store(t + 2 * k, S + H);
            StoreApart(t + 2 * (M - k), t + 2 * (M - k - 1), Conjugate(S - H));
            upper = lower;
            K = next;
        }
    }
    for (; k < M / 2; ++k)
        InverseRecombineOne<Shift>(s, t, M, k, table);
    t[M] = T(2) * mr;
    t[M + 1] = T(-2) * mi;
}

/// Perm to Pack in place: the Nyquist value moves from index 1 to the end.
template <typename T> void PermToPack(T *x, std::size_t N) {
    if (N <= 2)
        return;
    const T nyquist = x[1];
    std::memmove(x + 1, x + 2, (N - 2) * sizeof(T));
    x[N - 1] = nyquist;
}

/// Forward real transform into Perm (Shift 0) or Pack (Shift 1), after the entry checks.
template <std::size_t Shift, typename Spec, typename T>
PrimitiveStatus ForwardReal(const T *src, T *dst, const Spec &spec, std::uint8_t *work) {
    const auto scaling = ScalingOf(spec, false);
    const std::size_t N = std::size_t{1} << spec.order;
    if (spec.order <= 3) {
        using R = RealCodelets<T>;
        RunCodelet(R::template kForward<false>, R::template kForward<true>, spec.order, scaling.on,
                   scaling.factor, src, dst);
        if (Shift == 1)
            PermToPack(dst, N);
        return kPrimOk;
    }
    WorkBuffer buffer(spec.workSize, work);
    if (buffer.Failed())
        return kPrimNoMemory;
    const int m = spec.order - 1;
    Transform<T, false>(src, dst, TablesOf(spec, m), buffer.As<T>(), scaling);
    const T t0 = dst[0], t1 = dst[1];
    dst[0] = t0 + t1;
    ForwardRecombine<Shift>(dst, N / 2, spec.recombineForward);
    dst[Shift == 1 ? N - 1 : 1] = t0 - t1; // the Nyquist value, once its Pack place is read
    return kPrimOk;
}

} // namespace fft
