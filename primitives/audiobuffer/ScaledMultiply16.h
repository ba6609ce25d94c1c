#pragma once

// The 16-bit multiply by a constant with a scale factor, sixteen elements a step on AVX2
// machines: the generic loop widens every element before its multiply and cannot keep up with
// memory.

#include "primitives/core/Checks.h"
#include "primitives/core/Dispatch.h"
#include "primitives/core/Streaming.h"
#include "primitives/integer/ScaledLoops.h"

#include <cstdint>
#include <immintrin.h>

namespace primitives {

/// The scale factors the wide loop takes: shifts whose rounding stays within 32-bit lanes.
inline constexpr std::int32_t kWideMultiplyMaxShift = kScaledMaxShift<std::int32_t>;

/// RoundShiftRight on eight 32-bit lanes, without the clamp: (v + halfBelow + tie) >> s, where
/// tie is the lowest bit of v >> s masked by tieBit.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i
RoundShiftLanes(__m256i v, __m128i shift, __m256i halfBelow, __m256i tieBit) {
    const __m256i tie = _mm256_and_si256(_mm256_sra_epi32(v, shift), tieBit);
    return _mm256_sra_epi32(_mm256_add_epi32(_mm256_add_epi32(v, halfBelow), tie), shift);
}

/// out[i] = src[i] * c * 2^-s, rounded and clamped exactly as ScaleRound does, for
/// 0 <= s <= kWideMultiplyMaxShift; src may equal out. The products are assembled in 32-bit
/// lanes from their low and high halves, and the final pack saturates to 16 bits. Called only
/// on machines with AVX2.
[[gnu::target("avx2")]] inline void MultiplyScaled16Wide(const std::int16_t *src, std::int16_t c,
                                                         std::int32_t s, std::int16_t *out,
                                                         std::int32_t count) {
    const __m256i factor = _mm256_set1_epi16(c);
    const __m128i shift = _mm_cvtsi32_si128(s);
    // With s = 0 both rounding terms vanish and the shift leaves the product as it is.
    const __m256i halfBelow = _mm256_set1_epi32(s == 0 ? 0 : (1 << (s - 1)) - 1);
    const __m256i tieBit = _mm256_set1_epi32(s == 0 ? 0 : 1);
    std::int32_t i = 0;
    for (; count - i >= 16; i += 16) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(src + i));
        const __m256i low = _mm256_mullo_epi16(x, factor), high = _mm256_mulhi_epi16(x, factor);
        // Unpacking and packing both work per 128-bit half, so the element order comes back.
        const __m256i result = _mm256_packs_epi32(
            RoundShiftLanes(_mm256_unpacklo_epi16(low, high), shift, halfBelow, tieBit),
            RoundShiftLanes(_mm256_unpackhi_epi16(low, high), shift, halfBelow, tieBit));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i), result);
    }
    for (; i < count; ++i)
        out[i] = static_cast<std::int16_t>(
            ScaleRound<kLowest<std::int16_t>, kHighest<std::int16_t>>(std::int32_t{src[i]} * c, s));
}

/// dst = scale(src * c) after the argument checks, through the wide loop; the caller has
/// checked that the machine has AVX2 and that s is within the loop's range.
SV_LOOP_INLINE PrimitiveStatus MultiplyScaled16(const std::int16_t *src, std::int16_t c,
                                                std::int16_t *dst, std::int32_t n, std::int32_t s) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, dst);
    if (status != kPrimOk)
        return status;
    ProduceStreamed(
        dst, n,
        [&](std::int32_t begin, std::int32_t count, std::int16_t *out)
            SV_LAMBDA_INLINE { MultiplyScaled16Wide(src + begin, c, s, out, count); },
        src);
    return kPrimOk;
}

} // namespace primitives
