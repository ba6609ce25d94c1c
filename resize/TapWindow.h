#pragma once

// Gathering the taps of a group of vector lanes from one window of a source row.

#include <cstdint>
#include <immintrin.h>

namespace resize {

/// Where up to sixteen 32-bit lanes find their taps: a window of at most 128 bytes of a source
/// row, loaded with masks so that no byte outside it is touched, and for each lane the window
/// bytes of its first tap (later taps lie a fixed number of bytes further on).
struct TapWindow {
    std::uint8_t index[64]; ///< 4 per lane; those past the element size are not used
    std::int64_t base;      ///< the window's first byte, from the row's start
    std::uint64_t loadLow, loadHigh;
};

/// Plans the window of `lanes` lanes whose first taps start firstTap[l] bytes into the row,
/// with `taps` taps tapBytes apart of elementBytes each; false when they span more than the
/// window.
bool PlanTapWindow(const std::int64_t *firstTap, int lanes, int taps, std::int64_t tapBytes,
                   int elementBytes, TapWindow &out);

/// The bytes of each 32-bit lane that hold an element of the given size.
std::uint64_t LaneElementBytes(int elementBytes);

#define SV_TAP_WINDOW_TARGET                                                                       \
    __attribute__((target("avx512f,avx512bw,avx512dq,avx512vl,avx512vbmi")))

/// The window's 128 bytes (those it does not need as zeros).
struct WindowBytes {
    __m512i low, high;
};

/// Loads the window of a source row.
SV_TAP_WINDOW_TARGET inline WindowBytes LoadTapWindow(const TapWindow &w,
                                                      const std::uint8_t *line) {
    const std::uint8_t *first = line + w.base;
    return {_mm512_maskz_loadu_epi8(w.loadLow, first),
            _mm512_maskz_loadu_epi8(w.loadHigh, first + 64)};
}

/// Each lane's element at the window bytes `index` gives, zero-extended to 32 bits (keep:
/// LaneElementBytes).
SV_TAP_WINDOW_TARGET inline __m512i TapLanes(const WindowBytes &bytes, __m512i index,
                                             std::uint64_t keep) {
    return _mm512_maskz_permutex2var_epi8(keep, bytes.low, index, bytes.high);
}

/// The low eight of sixteen 32-bit lanes (spelled out: the intrinsic starts from an undefined
/// vector, which the compiler warns about).
SV_TAP_WINDOW_TARGET inline __m256i LowLanes(__m512i v) {
    using Sixteen = std::int32_t __attribute__((vector_size(64)));
    const Sixteen lanes = (Sixteen)v;
    return (__m256i)__builtin_shufflevector(lanes, lanes, 0, 1, 2, 3, 4, 5, 6, 7);
}

/// The elements of the low eight lanes as doubles: floats, or unsigned integers.
template <bool Float>
SV_TAP_WINDOW_TARGET inline __m512d TapDoubles(const WindowBytes &bytes, __m512i index,
                                               std::uint64_t keep) {
    const __m256i lanes = LowLanes(TapLanes(bytes, index, keep));
    if constexpr (Float)
        return _mm512_maskz_cvtps_pd(0xFF, _mm256_castsi256_ps(lanes));
    else
        return _mm512_maskz_cvtepi32_pd(0xFF, lanes);
}

} // namespace resize
