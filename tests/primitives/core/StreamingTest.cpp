// Results large enough to be written with non-temporal stores must equal the results of the
// same routine on pieces that stay in the caches, whatever the alignment of the destination.
#include "primitives/core/Streaming.h"
#include "primitives/Primitives.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace primitives;

namespace {

// Enough elements of 2 bytes to pass the threshold, plus a tail shorter than a staging block.
constexpr std::int32_t kCount = std::int32_t(kStreamingBytes / 2) + 1234;
constexpr std::int32_t kPiece = 1 << 16; // stays below the threshold for every element type

template <typename T> std::vector<T> Pattern(std::int32_t n, int seed) {
    std::vector<T> v(n);
    for (std::int32_t i = 0; i < n; ++i)
        v[i] = static_cast<T>((i * 37 + seed) % 2001 - 1000) / static_cast<T>(seed);
    return v;
}

/// Runs the routine over [0, n) in one call and in small pieces, the destination starting at
/// each offset from an aligned address, and compares the two results.
template <typename T>
void ExpectStreamedEqualsPieces(
    const std::function<PrimitiveStatus(const T *, const T *, T *, std::int32_t)> &run) {
    const auto a = Pattern<T>(kCount, 3), b = Pattern<T>(kCount, 7);
    for (std::int32_t offset : {0, 1, 2, 3}) {
        std::vector<T> whole(kCount + offset, T(5)), pieces(kCount + offset, T(5));
        ASSERT_EQ(run(a.data(), b.data(), whole.data() + offset, kCount), 0);
        for (std::int32_t i = 0; i < kCount; i += kPiece)
            ASSERT_EQ(run(a.data() + i, b.data() + i, pieces.data() + offset + i,
                          std::min(kPiece, kCount - i)),
                      0);
        EXPECT_EQ(whole, pieces) << "offset " << offset;
    }
}

TEST(StreamedResults, EqualCachedResultsForEachLoopFamily) {
    ExpectStreamedEqualsPieces<double>([](const double *a, const double *b, double *d,
                                          std::int32_t n) { return ippsAdd_64f(a, b, d, n); });
    ExpectStreamedEqualsPieces<double>([](const double *a, const double *, double *d,
                                          std::int32_t n) { return ippsMulC_64f(a, 1.25, d, n); });
    ExpectStreamedEqualsPieces<std::int16_t>(
        [](const std::int16_t *a, const std::int16_t *, std::int16_t *d, std::int32_t n) {
            return ippsMulC_16s_Sfs(a, 3, d, n, 1);
        });
    ExpectStreamedEqualsPieces<float>([](const float *a, const float *, float *d, std::int32_t n) {
        return ippsMulC_32f(a, 0.75f, d, n);
    });
}

} // namespace
