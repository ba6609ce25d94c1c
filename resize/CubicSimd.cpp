#include "resize/CubicSimd.h"

#include <immintrin.h>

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

template <class T>
SV_AVX2 std::int32_t RowC1(const T *line, const std::ptrdiff_t *columns, const float *fractions,
                           float *out, std::int32_t width) {
    std::int32_t j = 0;
    for (; j + 4 <= width; j += 4) {
        alignas(16) std::int32_t taps[4][4]; // tap, then column
        for (int c = 0; c < 4; ++c) {
            const T *p = line + columns[j + c] - 1;
            for (int t = 0; t < 4; ++t)
                taps[t][c] = p[t];
        }
        const Coefficients k = CoefficientsOf(_mm256_cvtps_pd(_mm_loadu_ps(fractions + j)));
        auto tap = [&](int t) SV_AVX2 {
            return Doubles(_mm_load_si128(reinterpret_cast<const __m128i *>(taps[t])));
        };
        _mm_storeu_ps(out + j, _mm256_cvtpd_ps(Cubic(k, tap(0), tap(1), tap(2), tap(3))));
    }
    return j;
}

// trunc(cubic + 0.5000001) of four elements, as 32-bit integers.
SV_AVX2 inline __m128i CombineFour(const Coefficients &k, const float *const rows[4],
                                   std::int32_t i) {
    auto row = [&](int r) SV_AVX2 { return _mm256_cvtps_pd(_mm_loadu_ps(rows[r] + i)); };
    const __m256d value = Cubic(k, row(0), row(1), row(2), row(3));
    return _mm256_cvttpd_epi32(_mm256_add_pd(value, _mm256_set1_pd(0.5000001)));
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

SV_AVX2 void CubicRow8uC4(const std::uint8_t *line, const std::ptrdiff_t *columns,
                          const float *fractions, float *out, std::int32_t width) {
    for (std::int32_t j = 0; j < width; ++j) {
        const __m128i pixels =
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + columns[j] - 4));
        const Coefficients k = CoefficientsOf(_mm256_set1_pd(fractions[j]));
        const __m256d p0 = Doubles(_mm_cvtepu8_epi32(pixels));
        const __m256d p1 = Doubles(_mm_cvtepu8_epi32(_mm_srli_si128(pixels, 4)));
        const __m256d p2 = Doubles(_mm_cvtepu8_epi32(_mm_srli_si128(pixels, 8)));
        const __m256d p3 = Doubles(_mm_cvtepu8_epi32(_mm_srli_si128(pixels, 12)));
        _mm_storeu_ps(out + 4 * static_cast<std::ptrdiff_t>(j),
                      _mm256_cvtpd_ps(Cubic(k, p0, p1, p2, p3)));
    }
}

SV_AVX2 std::int32_t CubicRowC1(const std::uint8_t *line, const std::ptrdiff_t *columns,
                                const float *fractions, float *out, std::int32_t width) {
    return RowC1(line, columns, fractions, out, width);
}

SV_AVX2 std::int32_t CubicRowC1(const std::uint16_t *line, const std::ptrdiff_t *columns,
                                const float *fractions, float *out, std::int32_t width) {
    return RowC1(line, columns, fractions, out, width);
}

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

} // namespace resize
