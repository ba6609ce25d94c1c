#pragma once

// The cubic vector forms written once for SV_CUBIC_LANES double lanes with the compiler's vector
// types. Each instruction set's file sets its target and SV_CUBIC_LANES, then includes this.

#include "resize/CubicSimd.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <immintrin.h>
#include <type_traits>
#include <utility>

namespace resize {

namespace {

constexpr int kLanes = SV_CUBIC_LANES;

using D = double __attribute__((vector_size(8 * kLanes)));
using F = float __attribute__((vector_size(4 * kLanes)));
using I = std::int32_t __attribute__((vector_size(4 * kLanes)));
using Q = std::int64_t __attribute__((vector_size(8 * kLanes)));
using Bytes = std::uint8_t __attribute__((vector_size(kLanes)));
using Words = std::uint16_t __attribute__((vector_size(2 * kLanes)));

// Destination columns in one vector of a multi-channel row: four lanes each.
constexpr int kPixelsPerVector = kLanes / 4;

// A vector from memory of any alignment.
template <class V, class E> inline V Load(const E *p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A vector to memory of any alignment.
template <class V, class E> inline void Store(E *p, V v) {
    std::memcpy(p, &v, sizeof v);
}

// Lanes as doubles; the conversions are spelled out, as the compiler splits them otherwise.
inline D ToDouble(D v) {
    return v;
}
#if SV_CUBIC_LANES == 8
inline D ToDouble(I v) {
    return (D)_mm512_maskz_cvtepi32_pd(0xFF, (__m256i)v);
}
inline D ToDouble(F v) {
    return (D)_mm512_maskz_cvtps_pd(0xFF, (__m256)v);
}
#else
inline D ToDouble(I v) {
    return (D)_mm256_cvtepi32_pd((__m128i)v);
}
inline D ToDouble(F v) {
    return (D)_mm256_cvtps_pd((__m128)v);
}
#endif

// The value in every lane.
inline D Splat(double value) {
    D v;
    for (int l = 0; l < kLanes; ++l)
        v[l] = value;
    return v;
}

// The coefficients of Newton's forward form, as the scalar kernel forms them.
struct Coefficients {
    D a1, a2, a3;
};

// The coefficients of fractions t.
inline Coefficients CoefficientsOf(D t) {
    const D a2 = t * (t + 1.0) * 0.5;
    return {t + 1.0, a2, (t - 1.0) * a2 / 3.0};
}

// The first sample and the three differences of the scalar kernel, as doubles. Differences of
// integer samples are whole numbers, exact in 32-bit integers, so they are formed there.
struct Differences {
    D p0, d1, d2, d3;
};

template <class V> inline Differences DifferencesOf(V p0, V p1, V p2, V p3) {
    const V d1 = p1 - p0;
    const V d2 = (p2 - p1) - d1;
    const V d3 = (p3 - p2 - p2 + p1) - d2;
    return {ToDouble(p0), ToDouble(d1), ToDouble(d2), ToDouble(d3)};
}

// p0 + a1 d1 + a2 d2 + a3 d3, summed left to right as the scalar kernel does.
inline D Evaluate(const Coefficients &k, const Differences &d) {
    return d.p0 + k.a1 * d.d1 + k.a2 * d.d2 + k.a3 * d.d3;
}

// The 32-bit words at byte offsets scale * index[lane] from base.
template <int Scale> inline I Gather32(const void *base, Q index) {
#if SV_CUBIC_LANES == 8
    return (I)_mm512_mask_i64gather_epi32(_mm256_setzero_si256(), 0xFF, (__m512i)index, base,
                                          Scale);
#else
    return (I)_mm256_i64gather_epi32(static_cast<const int *>(base), (__m256i)index, Scale);
#endif
}

// The taps x - 1 ... x + 2 of the one-channel columns at x = columns[lane].
inline Differences TapsOfColumns(const std::uint8_t *line, const std::ptrdiff_t *columns) {
    const I g = Gather32<1>(line, Load<Q>(columns) - 1);
    return DifferencesOf(g & 255, (g >> 8) & 255, (g >> 16) & 255, (g >> 24) & 255);
}
inline Differences TapsOfColumns(const std::uint16_t *line, const std::ptrdiff_t *columns) {
    const Q index = Load<Q>(columns);
    const I low = Gather32<2>(line, index - 1);
    const I high = Gather32<2>(line, index + 1);
    return DifferencesOf(low & 0xFFFF, (low >> 16) & 0xFFFF, high & 0xFFFF, (high >> 16) & 0xFFFF);
}
// Floats: the four taps of each column are loaded together and transposed, which is quicker
// than gathering each tap.
inline Differences TapsOfColumns(const float *line, const std::ptrdiff_t *columns) {
    auto at = [&](int l) { return line + columns[l] - 1; };
#if SV_CUBIC_LANES == 8
    auto fourColumns = [&](int first) {
        __m512 v = _mm512_castps128_ps512(_mm_loadu_ps(at(first)));
        v = _mm512_insertf32x4(v, _mm_loadu_ps(at(first + 1)), 1);
        v = _mm512_insertf32x4(v, _mm_loadu_ps(at(first + 2)), 2);
        return _mm512_insertf32x4(v, _mm_loadu_ps(at(first + 3)), 3);
    };
    const __m512 low = fourColumns(0);
    const __m512 high = fourColumns(4);
    auto tap = [&](int t) {
        const __m512i lanes = _mm512_setr_epi32(t, 4 + t, 8 + t, 12 + t, 16 + t, 20 + t, 24 + t,
                                                28 + t, 0, 0, 0, 0, 0, 0, 0, 0);
        return ToDouble(
            (F)_mm512_maskz_extractf32x8_ps(0xFF, _mm512_permutex2var_ps(low, lanes, high), 0));
    };
    return DifferencesOf(tap(0), tap(1), tap(2), tap(3));
#else
    __m128 t0 = _mm_loadu_ps(at(0)), t1 = _mm_loadu_ps(at(1)), t2 = _mm_loadu_ps(at(2)),
           t3 = _mm_loadu_ps(at(3));
    _MM_TRANSPOSE4_PS(t0, t1, t2, t3);
    return DifferencesOf(ToDouble((F)t0), ToDouble((F)t1), ToDouble((F)t2), ToDouble((F)t3));
#endif
}

// Four elements from each of the pixels p[m], lanes 4m ... 4m + 3.
inline I FourOfEach(const std::uint8_t *const (&p)[kPixelsPerVector]) {
    auto word = [](const std::uint8_t *q) {
        std::int32_t v;
        std::memcpy(&v, q, sizeof v);
        return v;
    };
    const __m128i bytes = _mm_cvtsi32_si128(word(p[0]));
#if SV_CUBIC_LANES == 8
    return (I)_mm256_cvtepu8_epi32(_mm_insert_epi32(bytes, word(p[1]), 1));
#else
    return (I)_mm_cvtepu8_epi32(bytes);
#endif
}
inline D FourOfEach(const float *const (&p)[kPixelsPerVector]) {
#if SV_CUBIC_LANES == 8
    return ToDouble((F)_mm256_loadu2_m128(p[1], p[0]));
#else
    return ToDouble((F)_mm_loadu_ps(p[0]));
#endif
}

// Each group of four lanes moved down by one; the last lane of a group keeps its value.
template <class V, int... L> inline V MoveDown(V v, std::integer_sequence<int, L...>) {
    return __builtin_shufflevector(v, v, (L % 4 == 3 ? L : L + 1)...);
}

// The three channels of each pixel packed together, the lanes after them left as they were.
template <int... L> inline F CloseGaps(F v, std::integer_sequence<int, L...>) {
    return __builtin_shufflevector(v, v, (L < 3 * kPixelsPerVector ? L / 3 * 4 + L % 3 : L)...);
}

// Lanes 4m + c of tap t: channel c of the pixel at pixels[m] + (t - 1) stride. A three-channel
// pixel reads its last tap as the four elements ending at its third channel, moved down a lane,
// so that nothing past the last tap is touched; lanes beyond the channels are dropped later.
template <int Channels, class T>
inline auto TapOfPixels(const T *const (&pixels)[kPixelsPerVector], std::ptrdiff_t stride, int t) {
    const std::ptrdiff_t early = Channels == 3 && t == 3 ? 1 : 0;
    const T *at[kPixelsPerVector];
    for (int m = 0; m < kPixelsPerVector; ++m)
        at[m] = pixels[m] + (t - 1) * stride - early;
    auto taps = FourOfEach(at);
    if (early)
        taps = MoveDown(taps, std::make_integer_sequence<int, kLanes>{});
    return taps;
}

// Lane 4m + c of the result is lane `group` * kPixelsPerVector + m of a.
template <int Group, int... L> inline D Spread(D a, std::integer_sequence<int, L...>) {
    return __builtin_shufflevector(a, a, (Group * kPixelsPerVector + L / 4)...);
}

// Filters the kPixelsPerVector columns of `group` among the kLanes columns from j.
template <int Group, int Channels, class T>
inline void FilterPixels(const Coefficients &k, const T *line, std::ptrdiff_t stride,
                         const std::ptrdiff_t *columns, float *out) {
    const T *pixels[kPixelsPerVector];
    for (int m = 0; m < kPixelsPerVector; ++m)
        pixels[m] = line + columns[Group * kPixelsPerVector + m];
    constexpr auto kAll = std::make_integer_sequence<int, kLanes>{};
    const Coefficients spread{Spread<Group>(k.a1, kAll), Spread<Group>(k.a2, kAll),
                              Spread<Group>(k.a3, kAll)};
    const Differences d = DifferencesOf(
        TapOfPixels<Channels>(pixels, stride, 0), TapOfPixels<Channels>(pixels, stride, 1),
        TapOfPixels<Channels>(pixels, stride, 2), TapOfPixels<Channels>(pixels, stride, 3));
    F values = __builtin_convertvector(Evaluate(spread, d), F);
    if constexpr (Channels == 3)
        values = CloseGaps(values, kAll);
    Store(out + Channels * Group * kPixelsPerVector, values);
}

// Filters the kLanes columns from j, kPixelsPerVector at a time.
template <int Channels, class T, int... Group>
inline void FilterGroups(std::integer_sequence<int, Group...>, const Coefficients &k, const T *line,
                         std::ptrdiff_t stride, const std::ptrdiff_t *columns, float *out) {
    (FilterPixels<Group, Channels>(k, line, stride, columns, out), ...);
}

} // namespace

template <int N, class T, int Channels>
std::int32_t CubicRowLanes<N, T, Channels>::Row(const T *line, std::ptrdiff_t stride,
                                                const std::ptrdiff_t *columns,
                                                const CubicColumnCoefficients &coefficients,
                                                float *out, std::int32_t width) {
    static_assert(N == kLanes);
    std::int32_t j = 0;
    for (; j + kLanes <= width; j += kLanes) {
        const Coefficients k{Load<D>(coefficients.a1 + j), Load<D>(coefficients.a2 + j),
                             Load<D>(coefficients.a3 + j)};
        if constexpr (Channels == 1) {
            // A shrinking filter streams its source rows from memory; asking a kilobyte ahead
            // keeps its loads from waiting.
            _mm_prefetch(reinterpret_cast<const char *>(line + columns[j] + 1024 / sizeof(T)),
                         _MM_HINT_T0);
            Store(out + j,
                  __builtin_convertvector(Evaluate(k, TapsOfColumns(line, columns + j)), F));
        } else {
            FilterGroups<Channels>(std::make_integer_sequence<int, kLanes / kPixelsPerVector>{}, k,
                                   line, stride, columns + j,
                                   out + Channels * static_cast<std::ptrdiff_t>(j));
        }
    }
    return j;
}

namespace {

// trunc(value + 0.5000001) clamped to the element's range, as the scalar store does.
template <class Narrow, int Top> inline Narrow Rounded(D value) {
    I v = __builtin_convertvector(value + 0.5000001, I);
    v = v < 0 ? I{} : v;
    v = v > Top ? I{} + Top : v;
    return __builtin_convertvector(v, Narrow);
}

// Stores the values into destination elements as the scalar store does.
inline void StoreValues(std::uint8_t *out, D value) {
    Store(out, Rounded<Bytes, 255>(value));
}
inline void StoreValues(std::uint16_t *out, D value) {
    Store(out, Rounded<Words, 65535>(value));
}
inline void StoreValues(float *out, D value) {
    Store(out, __builtin_convertvector(value, F));
}

} // namespace

template <int N, class T>
std::int32_t CubicCombineLanes<N, T>::Combine(T *const *outs, const float *fractions,
                                              std::int32_t rows, std::int32_t count,
                                              const float *const window[4]) {
    static_assert(N == kLanes);
    Coefficients k[kCubicCombineRows];
    for (std::int32_t g = 0; g < rows; ++g)
        k[g] = CoefficientsOf(Splat(fractions[g]));
    std::int32_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        const Differences d =
            DifferencesOf(ToDouble(Load<F>(window[0] + i)), ToDouble(Load<F>(window[1] + i)),
                          ToDouble(Load<F>(window[2] + i)), ToDouble(Load<F>(window[3] + i)));
        for (std::int32_t g = 0; g < rows; ++g)
            StoreValues(outs[g] + i, Evaluate(k[g], d));
    }
    return i;
}

// The forms the kernels call.
template struct CubicRowLanes<kLanes, std::uint8_t, 1>;
template struct CubicRowLanes<kLanes, std::uint8_t, 3>;
template struct CubicRowLanes<kLanes, std::uint8_t, 4>;
template struct CubicRowLanes<kLanes, std::uint16_t, 1>;
template struct CubicRowLanes<kLanes, float, 1>;
template struct CubicRowLanes<kLanes, float, 3>;
template struct CubicRowLanes<kLanes, float, 4>;
template struct CubicCombineLanes<kLanes, std::uint8_t>;
template struct CubicCombineLanes<kLanes, std::uint16_t>;
template struct CubicCombineLanes<kLanes, float>;

} // namespace resize
