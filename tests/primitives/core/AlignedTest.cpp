#include "primitives/core/Aligned.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

using namespace primitives;

namespace {

bool isAligned(const void *p) {
    return reinterpret_cast<std::uintptr_t>(p) % 32 == 0;
}

TEST(AlignedAlloc, BlocksAreAlignedWritableAndFreed) {
    for (std::int32_t n : {1, 7, 32, 33, 4096}) {
        std::uint8_t *bytes = PrimAlignedAlloc_8u(n);
        double *doubles = PrimAlignedAlloc_64f(n);
        TOWRealComplex *pairs = PrimAlignedAlloc_64fc(n);
        ASSERT_TRUE(bytes && doubles && pairs) << n;
        EXPECT_TRUE(isAligned(bytes) && isAligned(doubles) && isAligned(pairs)) << n;
        // Writing every usable byte must not disturb the back pointer (ASan checks the bounds).
        std::memset(bytes, 0xA5, n);
        std::memset(doubles, 0xA5, n * sizeof(double));
        std::memset(pairs, 0xA5, n * sizeof(TOWRealComplex));
        PrimAlignedFree(bytes);
        PrimAlignedFree(doubles);
        PrimAlignedFree(pairs);
    }
    PrimAlignedFree(nullptr);
}

TEST(AlignedAlloc, RefusesEmptyNegativeAndOversizedRequests) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(PrimAlignedAlloc_8u(0), nullptr);
    EXPECT_EQ(PrimAlignedAlloc_8u(-1), nullptr);
    EXPECT_EQ(PrimAlignedAlloc_8u(kMax), nullptr);
    EXPECT_EQ(PrimAlignedAlloc_64f(0), nullptr);
    EXPECT_EQ(PrimAlignedAlloc_64f(kMax / 8 + 1), nullptr);
    EXPECT_EQ(PrimAlignedAlloc_64fc(-5), nullptr);
    EXPECT_EQ(PrimAlignedAlloc_64fc(kMax / 16 + 1), nullptr);
}

} // namespace
