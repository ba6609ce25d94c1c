#pragma once

// Element loops over more data than the caches hold: above a threshold they run in blocks. In
// place the blocks prefetch their sources ahead (a long loop body otherwise keeps too few reads
// in flight); results bound for a fresh destination are staged and written on with non-temporal
// stores, which spare the read of each destination line before it is written.

#include "primitives/core/Dispatch.h"

#include <cstddef>
#include <cstdint>
#include <immintrin.h>

namespace primitives {

/// Results of at least this many bytes bypass the caches: more than a core's private caches
/// hold, so they would be evicted before a caller could read them back anyway.
inline constexpr std::size_t kStreamingBytes = std::size_t{4} << 20;

/// The staging block: eight cache lines. Measured here, larger blocks lose a quarter of the
/// bandwidth (the stores come in bursts that stall the reads).
inline constexpr std::size_t kStagingBytes = 512;

/// Blocks this far ahead of an in-place loop are prefetched: 1 KB of results. Measured here,
/// twice that, or prefetching for the non-temporal loops too, costs up to a tenth of the
/// bandwidth: the prefetches then compete with the reads the loop is waiting for.
inline constexpr std::int32_t kPrefetchBlocks = 2;

/// Asks for the cache lines of count elements at p.
template <typename T> SV_LOOP_INLINE void PrefetchLines(const T *p, std::int32_t count) {
    const char *bytes = reinterpret_cast<const char *>(p);
    for (std::size_t b = 0; b < std::size_t(count) * sizeof(T); b += 64)
        __builtin_prefetch(bytes + b);
}

/// StreamOut's loop for AVX2 machines: one 32-byte store per two 16-byte ones keeps a quarter
/// more of the write bandwidth. Inlined into the AVX2 builds of the routines; dst is 32-byte
/// aligned.
[[gnu::target("avx2")]] inline void StreamOutWide(void *dst, const void *src, std::size_t bytes) {
    auto *d = static_cast<__m256i *>(dst);
    const auto *s = static_cast<const __m256i *>(src);
    for (std::size_t i = 0; i < bytes / 32; ++i)
        _mm256_stream_si256(d + i, _mm256_load_si256(s + i));
}

/// Copies bytes (a multiple of 32) from an aligned block to a 32-byte-aligned destination with
/// non-temporal stores.
SV_LOOP_INLINE void StreamOut(void *dst, const void *src, std::size_t bytes) {
    if (__builtin_cpu_supports("avx2")) {
        StreamOutWide(dst, src, bytes);
        return;
    }
    auto *d = static_cast<__m128i *>(dst);
    const auto *s = static_cast<const __m128i *>(src);
    for (std::size_t i = 0; i < bytes / 16; ++i)
        _mm_stream_si128(d + i, _mm_load_si128(s + i));
}

/// Runs produce(begin, count, out), which writes the results begin .. begin+count-1 to
/// out[0 .. count-1], over the n results meant for dst; sources are the arrays produce reads,
/// element for element. A destination that is one of the sources is written in place (its lines
/// are in the cache after the reads anyway).
template <typename Out, typename Produce, typename... In>
SV_LOOP_INLINE void ProduceStreamed(Out *dst, std::int32_t n, Produce produce,
                                    const In *...sources) {
    static_assert(32 % sizeof(Out) == 0);
    const auto address = reinterpret_cast<std::uintptr_t>(dst);
    if (std::size_t(n) * sizeof(Out) < kStreamingBytes || address % sizeof(Out) != 0) {
        produce(0, n, dst);
        return;
    }
    const bool inPlace = (false || ... || (static_cast<const void *>(sources) == dst));
    constexpr std::int32_t kBlock = kStagingBytes / sizeof(Out), kAhead = kPrefetchBlocks * kBlock;
    const std::int32_t head = std::int32_t((-address & 31) / sizeof(Out));
    produce(0, head, dst);
    alignas(64) Out staged[kBlock];
    std::int32_t i = head;
    for (; n - i >= kBlock; i += kBlock) {
        if (inPlace && n - i >= kAhead + kBlock)
            (PrefetchLines(sources + i + kAhead, kBlock), ...);
        if (inPlace) {
            produce(i, kBlock, dst + i);
        } else {
            produce(i, kBlock, staged);
            StreamOut(dst + i, staged, kStagingBytes);
        }
    }
    produce(i, n - i, dst + i);
    _mm_sfence();
}

} // namespace primitives
