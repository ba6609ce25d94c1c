#include "resize/LanczosSimd.h"

#include "resize/Avx512Region.h"

#include <immintrin.h>

namespace resize {

__attribute__((target("avx2"))) void LanczosInteriorRow8uC4(const std::uint8_t *line,
                                                            const std::ptrdiff_t *columns,
                                                            const float *weights, float *out,
                                                            std::int32_t begin, std::int32_t end) {
    for (std::int32_t i = begin; i < end; ++i) {
        const std::uint8_t *p = line + columns[i] - 8;
        const float *w = weights + 6 * static_cast<std::ptrdiff_t>(i);
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i last = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(p + 16));
        const __m256d x0 = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(first));
        const __m256d x1 = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_srli_si128(first, 4)));
        const __m256d x2 = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_srli_si128(first, 8)));
        const __m256d x3 = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_srli_si128(first, 12)));
        const __m256d x4 = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(last));
        const __m256d x5 = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_srli_si128(last, 4)));
        __m256d sum = _mm256_mul_pd(_mm256_set1_pd(w[0]), x0);
        sum = _mm256_add_pd(sum, _mm256_mul_pd(_mm256_set1_pd(w[1]), x1));
        sum = _mm256_add_pd(sum, _mm256_mul_pd(_mm256_set1_pd(w[2]), x2));
        sum = _mm256_add_pd(sum, _mm256_mul_pd(_mm256_set1_pd(w[3]), x3));
        sum = _mm256_add_pd(sum, _mm256_mul_pd(_mm256_set1_pd(w[4]), x4));
        sum = _mm256_add_pd(sum, _mm256_mul_pd(_mm256_set1_pd(w[5]), x5));
        _mm_storeu_ps(out + 4 * static_cast<std::ptrdiff_t>(i), _mm256_cvtpd_ps(sum));
    }
}

namespace {

// trunc(w0 r0 + ... + w5 r5 + 0.5000001) of four elements, as 32-bit integers.
__attribute__((target("avx2"))) inline __m128i
combineFour(const __m256d (&w)[6], const float *const rows[6], std::int32_t k) {
    __m256d sum = _mm256_mul_pd(w[0], _mm256_cvtps_pd(_mm_loadu_ps(rows[0] + k)));
    for (int t = 1; t < 6; ++t)
        sum = _mm256_add_pd(sum, _mm256_mul_pd(w[t], _mm256_cvtps_pd(_mm_loadu_ps(rows[t] + k))));
    return _mm256_cvttpd_epi32(_mm256_add_pd(sum, _mm256_set1_pd(0.5000001)));
}

} // namespace

__attribute__((target("avx2"))) std::int32_t LanczosCombine8u(std::uint8_t *out, std::int32_t count,
                                                              const float *weights,
                                                              const float *const rows[6]) {
    __m256d w[6];
    for (int t = 0; t < 6; ++t)
        w[t] = _mm256_set1_pd(weights[t]);
    std::int32_t k = 0;
    for (; k + 8 <= count; k += 8) {
        // Saturating packs clamp to 0 ... 255 as the scalar store does.
        const __m128i words = _mm_packs_epi32(combineFour(w, rows, k), combineFour(w, rows, k + 4));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + k), _mm_packus_epi16(words, words));
    }
    return k;
}

// The eight-lane combiners are built for AVX-512.
SV_AVX512_BEGIN

namespace {

// w0 r0 + ... + w5 r5 of eight elements, summed left to right.
inline __m512d sumEight(const __m512d (&w)[6], const float *const rows[6], std::int32_t k) {
    __m512d sum = _mm512_mul_pd(w[0], _mm512_maskz_cvtps_pd(0xFF, _mm256_loadu_ps(rows[0] + k)));
    for (int t = 1; t < 6; ++t)
        sum = _mm512_add_pd(
            sum, _mm512_mul_pd(w[t], _mm512_maskz_cvtps_pd(0xFF, _mm256_loadu_ps(rows[t] + k))));
    return sum;
}

// trunc(sum + 0.5000001) clamped to 0 ... top as the scalar store does; the clamp comes first,
// in double, so that no value can overflow the conversion (and NaN gives 0, as there).
inline __m256i roundedEight(__m512d sum, double top) {
    const __m512d rounded = _mm512_add_pd(sum, _mm512_set1_pd(0.5000001));
    return _mm512_maskz_cvttpd_epi32(
        0xFF, _mm512_maskz_min_pd(0xFF, _mm512_maskz_max_pd(0xFF, rounded, _mm512_setzero_pd()),
                                  _mm512_set1_pd(top)));
}

inline void storeEight(std::uint8_t *out, __m512d sum) {
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out),
                     _mm256_maskz_cvtepi32_epi8(0xFF, roundedEight(sum, 255.0)));
}
inline void storeEight(std::uint16_t *out, __m512d sum) {
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out),
                     _mm256_maskz_cvtepi32_epi16(0xFF, roundedEight(sum, 65535.0)));
}
inline void storeEight(float *out, __m512d sum) {
    _mm256_storeu_ps(out, _mm512_maskz_cvtpd_ps(0xFF, sum));
}

} // namespace

template <class T>
std::int32_t LanczosCombineWide(T *out, std::int32_t count, const float *weights,
                                const float *const rows[6]) {
    __m512d w[6];
    for (int t = 0; t < 6; ++t)
        w[t] = _mm512_set1_pd(weights[t]);
    std::int32_t k = 0;
    for (; k + 8 <= count; k += 8)
        storeEight(out + k, sumEight(w, rows, k));
    return k;
}

template std::int32_t LanczosCombineWide<std::uint8_t>(std::uint8_t *, std::int32_t, const float *,
                                                       const float *const[6]);
template std::int32_t LanczosCombineWide<std::uint16_t>(std::uint16_t *, std::int32_t,
                                                        const float *, const float *const[6]);
template std::int32_t LanczosCombineWide<float>(float *, std::int32_t, const float *,
                                                const float *const[6]);

SV_AVX512_END

} // namespace resize
