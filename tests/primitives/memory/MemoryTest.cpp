#include "primitives/memory/Memory.h"

#include "tests/primitives/support/Bits.h"

#include <array>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

using primtest::Bits;

// Every byte routine called on a 4-byte buffer; the first argument replaces the source pointer.
struct ByteRoutine {
    const char *name;
    std::function<PrimitiveStatus(const std::uint8_t *, std::uint8_t *, std::int32_t)> call;
};

const ByteRoutine kByteRoutines[] = {
    {"Copy_8u", ippsCopy_8u},
    {"Move_8u", ippsMove_8u},
    {"Set_8u", [](const std::uint8_t *s, std::uint8_t *d,
                  std::int32_t n) { return s ? ippsSet_8u(7, d, n) : kPrimNullPtr; }},
    {"Zero_8u",
     [](const std::uint8_t *, std::uint8_t *d, std::int32_t n) { return ippsZero_8u(d, n); }},
};

TEST(Memory, ErrorsWriteNothing) {
    const std::uint8_t src[4] = {1, 2, 3, 4};
    for (const ByteRoutine &r : kByteRoutines) {
        std::uint8_t dst[4] = {0xEE, 0xEE, 0xEE, 0xEE};
        EXPECT_EQ(r.call(src, nullptr, 4), kPrimNullPtr) << r.name;
        EXPECT_EQ(r.call(src, nullptr, 0), kPrimNullPtr) << r.name; // pointers come first
        EXPECT_EQ(r.call(src, dst, 0), kPrimSizeErr) << r.name;
        EXPECT_EQ(r.call(src, dst, -3), kPrimSizeErr) << r.name;
        EXPECT_EQ(dst[0], 0xEE) << r.name;
    }
    double d = 5.0;
    EXPECT_EQ(ippsZero_64f(nullptr, 1), kPrimNullPtr);
    EXPECT_EQ(ippsZero_64f(&d, 0), kPrimSizeErr);
    EXPECT_EQ(ippsCopy_64f(nullptr, &d, 1), kPrimNullPtr);
    EXPECT_EQ(d, 5.0);
}

TEST(Memory, MovesAndCopiesHandleOverlap) {
    std::array<std::uint8_t, 6> bytes = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(ippsMove_8u(bytes.data(), bytes.data() + 1, 5), kPrimOk);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 6>{1, 1, 2, 3, 4, 5}));
    ASSERT_EQ(ippsCopy_8u(bytes.data() + 1, bytes.data(), 5), kPrimOk);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 5}));
    std::array<double, 4> v = {1, 2, 3, 4};
    ASSERT_EQ(ippsMove_64f(v.data() + 1, v.data(), 3), kPrimOk);
    EXPECT_EQ(v, (std::array<double, 4>{2, 3, 4, 4}));
}

TEST(Memory, FillsStoreTheValueBytes) {
    std::vector<TOWRealComplex> pairs(5);
    ASSERT_EQ(ippsSet_64fc({1.0, -2.0}, pairs.data(), 5), kPrimOk);
    for (const TOWRealComplex &p : pairs)
        EXPECT_TRUE(p.Real == 1.0 && p.Imaginary == -2.0);
    std::vector<double> doubles(3, 1.0);
    ASSERT_EQ(ippsSet_64f(-0.0, doubles.data(), 3), kPrimOk);
    for (double x : doubles)
        EXPECT_EQ(Bits(x), 0x8000000000000000u);
    std::vector<std::int16_t> shorts(3);
    ASSERT_EQ(ippsSet_16s(-300, shorts.data(), 3), kPrimOk);
    EXPECT_EQ(shorts, (std::vector<std::int16_t>{-300, -300, -300}));
    std::vector<TOWRealComplex> zeros(2, TOWRealComplex{1, 1});
    ASSERT_EQ(ippsZero_64fc(zeros.data(), 2), kPrimOk);
    EXPECT_TRUE(zeros[1].Real == 0.0 && zeros[1].Imaginary == 0.0);
}

TEST(Memory, ImageCopyHonoursPaddedRowSteps) {
    // 3 x 2 region; source rows 16 bytes apart, destination rows 20 bytes apart.
    std::vector<std::int32_t> src(8), dst(10, -1);
    std::iota(src.begin(), src.end(), 0);
    ASSERT_EQ(ippiCopy_32s_C1R(src.data(), 16, dst.data(), 20, 3, 2), kPrimOk);
    EXPECT_EQ(dst, (std::vector<std::int32_t>{0, 1, 2, -1, -1, 4, 5, 6, -1, -1}));
    EXPECT_EQ(ippiCopy_32s_C1R(src.data(), 16, dst.data(), 20, 0, 2), kPrimSizeErr);
    EXPECT_EQ(ippiCopy_32s_C1R(nullptr, 16, dst.data(), 20, 3, 2), kPrimNullPtr);
}

} // namespace
