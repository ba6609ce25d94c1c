#include "resize/LinearCombine.h"

#include "resize/Avx512Region.h"

#include <immintrin.h>
#include <type_traits>

namespace resize {

// Built for AVX-512.
SV_AVX512_BEGIN

namespace {

// Sixteen 16-bit values as 32-bit lanes.
inline __m512i widen(const std::uint16_t *p) {
    return _mm512_maskz_cvtepu16_epi32(0xFFFF,
                                       _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)));
}

} // namespace

template <class T>
std::int32_t LinearCombineWide(T *out, std::int32_t count, const std::uint16_t *upper,
                               const std::uint16_t *lower, std::uint16_t w, std::int32_t round,
                               int shift) {
    const __m512i upperWeight = _mm512_set1_epi32(16384 - std::int32_t{w});
    const __m512i lowerWeight = _mm512_set1_epi32(w);
    const __m512i rounding = _mm512_set1_epi32(round);
    const __m128i bits = _mm_cvtsi32_si128(shift);
    std::int32_t k = 0;
    for (; k + 16 <= count; k += 16) {
        const __m512i sum =
            _mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(widen(upper + k), upperWeight),
                                              _mm512_mullo_epi32(widen(lower + k), lowerWeight)),
                             rounding);
        const __m512i value = _mm512_maskz_srl_epi32(0xFFFF, sum, bits);
        if constexpr (std::is_same_v<T, std::uint8_t>)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + k),
                             _mm512_maskz_cvtepi32_epi8(0xFFFF, value));
        else
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + k),
                                _mm512_maskz_cvtepi32_epi16(0xFFFF, value));
    }
    return k;
}

template std::int32_t LinearCombineWide<std::uint8_t>(std::uint8_t *, std::int32_t,
                                                      const std::uint16_t *, const std::uint16_t *,
                                                      std::uint16_t, std::int32_t, int);
template std::int32_t LinearCombineWide<std::uint16_t>(std::uint16_t *, std::int32_t,
                                                       const std::uint16_t *, const std::uint16_t *,
                                                       std::uint16_t, std::int32_t, int);

std::int32_t LinearCombineWide(float *out, std::int32_t count, const float *upper,
                               const float *lower, float t) {
    const __m512d lowerWeight = _mm512_set1_pd(t);
    const __m512d upperWeight = _mm512_set1_pd(1.0 - double{t});
    std::int32_t k = 0;
    for (; k + 8 <= count; k += 8) {
        const __m512d value = _mm512_add_pd(
            _mm512_mul_pd(lowerWeight, _mm512_maskz_cvtps_pd(0xFF, _mm256_loadu_ps(lower + k))),
            _mm512_mul_pd(upperWeight, _mm512_maskz_cvtps_pd(0xFF, _mm256_loadu_ps(upper + k))));
        _mm256_storeu_ps(out + k, _mm512_maskz_cvtpd_ps(0xFF, value));
    }
    return k;
}

SV_AVX512_END

} // namespace resize
