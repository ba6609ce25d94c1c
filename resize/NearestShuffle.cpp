#include "resize/NearestShuffle.h"

#include "resize/VectorSupport.h"

#include <algorithm>
#include <cstring>
#include <immintrin.h>

namespace resize {

namespace {

constexpr std::int64_t kBlock = 64;

// One block's plan: the byte permutation, the first source byte it reads and which of the 64
// bytes from there it needs (the load touches no others).
struct BlockPlan {
    std::uint8_t index[kBlock];
    std::int64_t base;
    std::uint64_t loadMask;
};

// The block's destination bytes from the source row.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline __m512i
shuffled(const BlockPlan &p, const std::uint8_t *source) {
    const __m512i bytes = _mm512_maskz_loadu_epi8(p.loadMask, source + p.base);
    return _mm512_maskz_permutexvar_epi8(~__mmask64{0}, _mm512_loadu_si512(p.index), bytes);
}

} // namespace

NearestRowShuffle::NearestRowShuffle(const std::ptrdiff_t *columns, std::int32_t width,
                                     std::int32_t pixelBytes, std::int32_t elementBytes)
    : rowBytes_(std::int64_t{width} * pixelBytes), blocks_((rowBytes_ + kBlock - 1) / kBlock),
      plan_(ResizeByteShufflesAvailable() ? blocks_ * std::int64_t{sizeof(BlockPlan)} : 0) {
    if (!plan_)
        return;
    auto *plans = reinterpret_cast<BlockPlan *>(plan_.get());
    auto sourceByte = [&](std::int64_t b) {
        return std::int64_t{columns[b / pixelBytes]} * elementBytes + b % pixelBytes;
    };
    for (std::int64_t k = 0; k < blocks_; ++k) {
        BlockPlan &p = plans[k];
        const std::int64_t first = k * kBlock;
        const std::int64_t end = std::min(first + kBlock, rowBytes_);
        std::int64_t low = sourceByte(first), high = low;
        for (std::int64_t b = first; b < end; ++b) {
            low = std::min(low, sourceByte(b));
            high = std::max(high, sourceByte(b));
        }
        if (high - low >= kBlock)
            return;
        std::memset(p.index, 0, sizeof p.index);
        for (std::int64_t b = first; b < end; ++b)
            p.index[b - first] = static_cast<std::uint8_t>(sourceByte(b) - low);
        p.base = low;
        const std::int64_t span = high - low + 1;
        p.loadMask = span == kBlock ? ~std::uint64_t{0} : (std::uint64_t{1} << span) - 1;
    }
    ready_ = true;
}

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void
NearestRowShuffle::Apply(const void *line, void *const *outs, std::int32_t count) const {
    const auto *plans = reinterpret_cast<const BlockPlan *>(plan_.get());
    const auto *source = static_cast<const std::uint8_t *>(line);
    const std::int64_t whole = rowBytes_ / kBlock;
    for (std::int64_t k = 0; k < whole; ++k) {
        const __m512i v = shuffled(plans[k], source);
        for (std::int32_t r = 0; r < count; ++r)
            _mm512_storeu_si512(static_cast<std::uint8_t *>(outs[r]) + k * kBlock, v);
    }
    if (whole < blocks_) {
        const __m512i v = shuffled(plans[whole], source);
        const std::uint64_t storeMask = (std::uint64_t{1} << (rowBytes_ - whole * kBlock)) - 1;
        for (std::int32_t r = 0; r < count; ++r)
            _mm512_mask_storeu_epi8(static_cast<std::uint8_t *>(outs[r]) + whole * kBlock,
                                    storeMask, v);
    }
}

} // namespace resize
