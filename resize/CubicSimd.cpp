#include "resize/CubicSimd.h"

#include <cstring>
#include <immintrin.h>
#include <type_traits>

namespace resize {

namespace {

#define SV_AVX2 __attribute__((target("avx2")))

// The coefficients of Newton's forward form, as the scalar kernel forms them.
struct Coefficients {
    __m256d a1, a2, a3;
};

SV_AVX2 inline Coefficients CoefficientsOf(__m256d t) {
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d a1 = _mm256_add_pd(t, one);
    const __m256d a2 = _mm256_mul_pd(_mm256_mul_pd(t, a1), _mm256_set1_pd(0.5));
    const __m256d a3 = _mm256_div_pd(_mm256_mul_pd(_mm256_sub_pd(t, one), a2), _mm256_set1_pd(3.0));
    return {a1, a2, a3};
}

// p0 + a1 d1 + a2 d2 + a3 d3 with the scalar kernel's differences.
SV_AVX2 inline __m256d Cubic(const Coefficients &k, __m256d p0, __m256d p1, __m256d p2,
                             __m256d p3) {
    const __m256d d1 = _mm256_sub_pd(p1, p0);
    const __m256d d2 = _mm256_sub_pd(_mm256_sub_pd(p2, p1), d1);
    const __m256d d3 =
        _mm256_sub_pd(_mm256_add_pd(_mm256_sub_pd(_mm256_sub_pd(p3, p2), p2), p1), d2);
    __m256d sum = _mm256_add_pd(p0, _mm256_mul_pd(k.a1, d1));
    sum = _mm256_add_pd(sum, _mm256_mul_pd(k.a2, d2));
    return _mm256_add_pd(sum, _mm256_mul_pd(k.a3, d3));
}

// Four 32-bit integers as doubles.
SV_AVX2 inline __m256d Doubles(__m128i v) {
    return _mm256_cvtepi32_pd(v);
}

// Four consecutive elements from q as doubles.
SV_AVX2 inline __m256d FourAt(const std::uint8_t *q) {
    std::int32_t v;
    std::memcpy(&v, q, sizeof v);
    return Doubles(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(v)));
}
SV_AVX2 inline __m256d FourAt(const std::uint16_t *q) {
    return Doubles(_mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(q))));
}
SV_AVX2 inline __m256d FourAt(const float *q) {
    return _mm256_cvtps_pd(_mm_loadu_ps(q));
}

// The four taps of a destination column whose pixel p is, channel c in lane c. A three-channel
// pixel reads its last tap as the four elements ending at its third channel, moved down a lane,
// so that nothing past the last tap is touched; the lanes beyond the channels are dropped.
template <int Channels, class T>
SV_AVX2 inline void PixelTaps(const T *p, std::ptrdiff_t stride, __m256d (&taps)[4]) {
    taps[0] = FourAt(p - stride);
    taps[1] = FourAt(p);
    taps[2] = FourAt(p + stride);
    if constexpr (Channels == 4)
        taps[3] = FourAt(p + 2 * stride);
    else
        taps[3] = _mm256_permute4x64_pd(FourAt(p + 2 * stride - 1), _MM_SHUFFLE(3, 3, 2, 1));
}

// Lane L of every coefficient, in all four lanes.
template <int L> SV_AVX2 inline Coefficients LaneOf(const Coefficients &k) {
    constexpr int kAll = L * 0x55;
    return {_mm256_permute4x64_pd(k.a1, kAll), _mm256_permute4x64_pd(k.a2, kAll),
            _mm256_permute4x64_pd(k.a3, kAll)};
}

// Filters column L of a group of four whose coefficients k holds, into out[Channels L ...].
template <int L, int Channels, class T>
SV_AVX2 inline void FilterColumn(const Coefficients &k, const T *p, std::ptrdiff_t stride,
                                 float *out) {
    __m256d taps[4];
    PixelTaps<Channels>(p, stride, taps);
    const __m128 values = _mm256_cvtpd_ps(Cubic(LaneOf<L>(k), taps[0], taps[1], taps[2], taps[3]));
    float *o = out + Channels * L;
    if constexpr (Channels == 4) {
        _mm_storeu_ps(o, values);
    } else {
        _mm_storel_pi(reinterpret_cast<__m64 *>(o), values);
        _mm_store_ss(o + 2, _mm_movehl_ps(values, values));
    }
}

// Multi-channel pixels, the channels of a column in the lanes; the coefficients of four columns
// are formed together, one column per lane, and spread to each column in turn.
template <int Channels, class T>
SV_AVX2 std::int32_t RowPixels(const T *line, std::ptrdiff_t stride, const std::ptrdiff_t *columns,
                               const float *fractions, float *out, std::int32_t width) {
    std::int32_t j = 0;
    for (; j + 4 <= width; j += 4) {
        const Coefficients k = CoefficientsOf(_mm256_cvtps_pd(_mm_loadu_ps(fractions + j)));
        float *o = out + Channels * static_cast<std::ptrdiff_t>(j);
        FilterColumn<0, Channels>(k, line + columns[j], stride, o);
        FilterColumn<1, Channels>(k, line + columns[j + 1], stride, o);
        FilterColumn<2, Channels>(k, line + columns[j + 2], stride, o);
        FilterColumn<3, Channels>(k, line + columns[j + 3], stride, o);
    }
    return j;
}

// Four gathered taps as doubles.
SV_AVX2 inline __m256d TapDoubles(const std::int32_t *taps) {
    return Doubles(_mm_load_si128(reinterpret_cast<const __m128i *>(taps)));
}
SV_AVX2 inline __m256d TapDoubles(const float *taps) {
    return _mm256_cvtps_pd(_mm_load_ps(taps));
}

// One-channel pixels, one destination column per lane.
template <class T>
SV_AVX2 std::int32_t RowC1(const T *line, const std::ptrdiff_t *columns, const float *fractions,
                           float *out, std::int32_t width) {
    using Tap = std::conditional_t<std::is_integral_v<T>, std::int32_t, float>;
    std::int32_t j = 0;
    for (; j + 4 <= width; j += 4) {
        alignas(16) Tap taps[4][4]; // tap, then column
        for (int c = 0; c < 4; ++c) {
            const T *p = line + columns[j + c] - 1;
            for (int t = 0; t < 4; ++t)
                taps[t][c] = p[t];
        }
        const Coefficients k = CoefficientsOf(_mm256_cvtps_pd(_mm_loadu_ps(fractions + j)));
        _mm_storeu_ps(out + j, _mm256_cvtpd_ps(Cubic(k, TapDoubles(taps[0]), TapDoubles(taps[1]),
                                                     TapDoubles(taps[2]), TapDoubles(taps[3]))));
    }
    return j;
}

// The cubic through four filtered rows at elements i .. i+3.
SV_AVX2 inline __m256d CombineValues(const Coefficients &k, const float *const rows[4],
                                     std::int32_t i) {
    auto row = [&](int r) SV_AVX2 { return _mm256_cvtps_pd(_mm_loadu_ps(rows[r] + i)); };
    return Cubic(k, row(0), row(1), row(2), row(3));
}

// trunc(cubic + 0.5000001) of four elements, as 32-bit integers.
SV_AVX2 inline __m128i CombineFour(const Coefficients &k, const float *const rows[4],
                                   std::int32_t i) {
    return _mm256_cvttpd_epi32(_mm256_add_pd(CombineValues(k, rows, i), _mm256_set1_pd(0.5000001)));
}

// Saturating packs clamp as the scalar store does: below 0 to 0, above the range to its top.
template <class T, class Pack>
SV_AVX2 std::int32_t Combine(T *out, std::int32_t count, float t, const float *const rows[4],
                             Pack pack) {
    const Coefficients k = CoefficientsOf(_mm256_set1_pd(t));
    std::int32_t i = 0;
    for (; i + 8 <= count; i += 8)
        pack(out + i, CombineFour(k, rows, i), CombineFour(k, rows, i + 4));
    return i;
}

} // namespace

template <class T, int Channels>
SV_AVX2 std::int32_t CubicRow(const T *line, std::ptrdiff_t stride, const std::ptrdiff_t *columns,
                              const float *fractions, float *out, std::int32_t width) {
    if constexpr (Channels == 1)
        return RowC1(line, columns, fractions, out, width);
    else
        return RowPixels<Channels>(line, stride, columns, fractions, out, width);
}

// The forms the kernels call.
#define SV_CUBIC_ROW(T, Channels)                                                                  \
    template std::int32_t CubicRow<T, Channels>(const T *, std::ptrdiff_t, const std::ptrdiff_t *, \
                                                const float *, float *, std::int32_t);
SV_CUBIC_ROW(std::uint8_t, 1)
SV_CUBIC_ROW(std::uint8_t, 3)
SV_CUBIC_ROW(std::uint8_t, 4)
SV_CUBIC_ROW(std::uint16_t, 1)
SV_CUBIC_ROW(float, 1)
SV_CUBIC_ROW(float, 3)
SV_CUBIC_ROW(float, 4)
#undef SV_CUBIC_ROW

SV_AVX2 std::int32_t CubicCombine(std::uint8_t *out, std::int32_t count, float t,
                                  const float *const rows[4]) {
    return Combine(out, count, t, rows, [](std::uint8_t *o, __m128i a, __m128i b) SV_AVX2 {
        const __m128i words = _mm_packs_epi32(a, b);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(o), _mm_packus_epi16(words, words));
    });
}

SV_AVX2 std::int32_t CubicCombine(std::uint16_t *out, std::int32_t count, float t,
                                  const float *const rows[4]) {
    return Combine(out, count, t, rows, [](std::uint16_t *o, __m128i a, __m128i b) SV_AVX2 {
        _mm_storeu_si128(reinterpret_cast<__m128i *>(o), _mm_packus_epi32(a, b));
    });
}

SV_AVX2 std::int32_t CubicCombine(float *out, std::int32_t count, float t,
                                  const float *const rows[4]) {
    const Coefficients k = CoefficientsOf(_mm256_set1_pd(t));
    std::int32_t i = 0;
    for (; i + 4 <= count; i += 4)
        _mm_storeu_ps(out + i, _mm256_cvtpd_ps(CombineValues(k, rows, i)));
    return i;
}

} // namespace resize
