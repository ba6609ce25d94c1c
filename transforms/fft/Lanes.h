#pragma once

// 32-byte vectors of interleaved complex values (real part first) and the complex products
// the FFT engine applies to them. Every lane computes exactly what the scalar formula
// computes, so vector and scalar paths agree bit for bit.

#include "primitives/core/Dispatch.h"

#include <cstddef>
#include <cstring>

#pragma GCC diagnostic ignored "-Wpsabi"

/// SV_VECTOR_DISPATCH plus a build for AVX-512 CPUs, for passes that hold more values than
/// sixteen vector registers: there they get 32, and the same 32-byte operations, so the
/// results do not change.
#if defined(__SANITIZE_THREAD__) || defined(__clang__)
#define SV_WIDE_DISPATCH SV_VECTOR_DISPATCH
#else
#define SV_WIDE_DISPATCH [[gnu::target_clones("arch=x86-64-v4", "avx2", "default")]]
#endif

namespace fft {

template <typename T> struct Lanes;

template <> struct Lanes<double> {
    typedef double V __attribute__((vector_size(32)));
    static constexpr std::size_t kComplex = 2;
    SV_LOOP_INLINE static V Swap(V a) { return __builtin_shufflevector(a, a, 1, 0, 3, 2); }
    SV_LOOP_INLINE static V DupRe(V a) { return __builtin_shufflevector(a, a, 0, 0, 2, 2); }
    SV_LOOP_INLINE static V DupIm(V a) { return __builtin_shufflevector(a, a, 1, 1, 3, 3); }
    static constexpr V kSignRe = {-1.0, 1.0, -1.0, 1.0};
    static constexpr V kSignIm = {1.0, -1.0, 1.0, -1.0};
    /// a - b in the real slots, a + b in the imaginary ones: one instruction on AVX.
    SV_LOOP_INLINE static V AddSub(V a, V b) {
        return __builtin_shufflevector(a - b, a + b, 0, 5, 2, 7);
    }
};

template <> struct Lanes<float> {
    typedef float V __attribute__((vector_size(32)));
    static constexpr std::size_t kComplex = 4;
    SV_LOOP_INLINE static V Swap(V a) {
        return __builtin_shufflevector(a, a, 1, 0, 3, 2, 5, 4, 7, 6);
    }
    SV_LOOP_INLINE static V DupRe(V a) {
        return __builtin_shufflevector(a, a, 0, 0, 2, 2, 4, 4, 6, 6);
    }
    SV_LOOP_INLINE static V DupIm(V a) {
        return __builtin_shufflevector(a, a, 1, 1, 3, 3, 5, 5, 7, 7);
    }
    static constexpr V kSignRe = {-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f};
    static constexpr V kSignIm = {1.0f, -1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f, -1.0f};
    SV_LOOP_INLINE static V AddSub(V a, V b) {
        return __builtin_shufflevector(a - b, a + b, 0, 9, 2, 11, 4, 13, 6, 15);
    }
};

template <typename T> SV_LOOP_INLINE typename Lanes<T>::V Load(const T *p) {
    typename Lanes<T>::V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T> SV_LOOP_INLINE void Store(T *p, typename Lanes<T>::V v) {
    std::memcpy(p, &v, sizeof v);
}

/// a * w, or a * conj(w) for the inverse direction, with w given pre-split: re holds wr in
/// both slots of each lane, im holds (-wi, wi). (ar*wr - ai*wi, ai*wr + ar*wi).
template <typename T, bool Inverse>
SV_LOOP_INLINE typename Lanes<T>::V MultiplySplit(typename Lanes<T>::V a, typename Lanes<T>::V re,
                                                  typename Lanes<T>::V im) {
    const auto cross = Lanes<T>::Swap(a) * im;
    return Inverse ? a * re - cross : a * re + cross;
}

/// The same product with w interleaved (real part first).
template <typename T, bool Inverse>
SV_LOOP_INLINE typename Lanes<T>::V Multiply(typename Lanes<T>::V a, typename Lanes<T>::V w) {
    using L = Lanes<T>;
    if (Inverse)
        return MultiplySplit<T, Inverse>(a, L::DupRe(w), L::DupIm(w) * L::kSignRe);
    return L::AddSub(a * L::DupRe(w), L::Swap(a) * L::DupIm(w));
}

/// -i * a.
template <typename T> SV_LOOP_INLINE typename Lanes<T>::V TimesMinusI(typename Lanes<T>::V a) {
    return Lanes<T>::Swap(a) * Lanes<T>::kSignIm;
}

} // namespace fft
