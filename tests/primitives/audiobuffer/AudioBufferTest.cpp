#include "primitives/audiobuffer/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <tuple>
#include <vector>

namespace {

using U8s = std::vector<std::uint8_t>;
using I16s = std::vector<std::int16_t>;

TEST(VectorConstant, ScaledResults) {
    I16s v = {5, -5, 3};
    ASSERT_EQ(ippsDivC_16s_ISfs(2, v.data(), 3, 0), kPrimOk);
    EXPECT_EQ(v, (I16s{2, -2, 2}));
    EXPECT_EQ(ippsDivC_16s_ISfs(0, v.data(), 3, 0), kPrimDivByZeroErr);
    EXPECT_EQ(v, (I16s{2, -2, 2}));
    const I16s low = {-32768, 7};
    I16s out(2);
    ASSERT_EQ(ippsDivC_16s_Sfs(low.data(), -1, out.data(), 2, 0), kPrimOk);
    EXPECT_EQ(out, (I16s{32767, -7}));
    ASSERT_EQ(ippsDivC_16s_Sfs(low.data(), 3, out.data(), 2, -1), kPrimOk);
    EXPECT_EQ(out, (I16s{-21845, 5})); // -65536/3, 14/3
    // Exact ties go to the even neighbour whatever the divisor: 48852 / 32568 and 48342 / 32228
    // are 1.5, 53508 / 15288 is 3.5.
    const I16s ties = {-24426, 24171, -26754};
    I16s tieResults(3);
    for (const auto &[c, index, expected] :
         {std::tuple{-32568, 0, 2}, std::tuple{-32228, 1, -2}, std::tuple{-15288, 2, 4}}) {
        ASSERT_EQ(ippsDivC_16s_Sfs(ties.data() + index, static_cast<std::int16_t>(c),
                                   tieResults.data(), 1, -1),
                  kPrimOk);
        EXPECT_EQ(tieResults[0], expected) << ties[index] << " / " << c;
    }

    // The 8-bit division uses six-decimal reciprocals: 3/6 and 15/6 round up.
    const U8s bytes = {3, 2, 15, 64, 255};
    U8s quotient(5);
    ASSERT_EQ(ippsDivC_8u_Sfs(bytes.data(), 6, quotient.data(), 5, 0), kPrimOk);
    EXPECT_EQ(quotient, (U8s{1, 0, 3, 11, 43}));
    ASSERT_EQ(ippsDivC_8u_Sfs(bytes.data(), 128, quotient.data(), 5, 0), kPrimOk);
    EXPECT_EQ(quotient[3], 1);
    ASSERT_EQ(ippsDivC_8u_Sfs(bytes.data(), 3, quotient.data(), 5, 0), kPrimOk);
    EXPECT_EQ(quotient[4], 85);
    ASSERT_EQ(ippsDivC_8u_Sfs(bytes.data(), 1, quotient.data(), 5, -1), kPrimOk);
    EXPECT_EQ(quotient, (U8s{6, 4, 30, 128, 255}));
    EXPECT_EQ(ippsDivC_8u_Sfs(bytes.data(), 0, quotient.data(), 5, 0), kPrimDivByZeroErr);

    U8s b = {200, 3};
    ASSERT_EQ(ippsAddC_8u_ISfs(100, b.data(), 2, 0), kPrimOk);
    EXPECT_EQ(b, (U8s{255, 103}));
    ASSERT_EQ(ippsSubC_8u_ISfs(104, b.data(), 2, 0), kPrimOk);
    EXPECT_EQ(b, (U8s{151, 0}));
    ASSERT_EQ(ippsMulC_8u_Sfs(b.data(), 0, b.data(), 2, 3), kPrimOk);
    EXPECT_EQ(b, (U8s{0, 0}));
    I16s w = {3, -32000};
    ASSERT_EQ(ippsMulC_16s_ISfs(3, w.data(), 2, 1), kPrimOk);
    EXPECT_EQ(w, (I16s{4, -32768}));
    ASSERT_EQ(ippsSubC_16s_Sfs(w.data(), 1, w.data(), 2, 0), kPrimOk);
    ASSERT_EQ(ippsAddC_16s_Sfs(w.data(), 0, w.data(), 2, 1), kPrimOk);
    EXPECT_EQ(w, (I16s{2, -16384})); // 3/2 and -32768/2
}

// x * c * 2^-s rounded to nearest with ties to even and clamped: exact in double, since the
// product has at most 31 bits and the scaling is a power of two.
std::int16_t ExactScaledProduct(std::int16_t x, std::int16_t c, int s) {
    const double v = std::nearbyint(std::ldexp(double(x) * c, -s));
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

// Random words with the extremes first, against every constant that reaches a saturation edge
// and every scale factor from left shifts to shifts that leave nothing; the odd count and
// offsets give unaligned loads and a tail.
TEST(VectorConstant, MultiplyWordsMatchesExactRounding) {
    constexpr int kCount = 1003;
    std::mt19937 generator(17);
    std::uniform_int_distribution<int> word(-32768, 32767);
    I16s src(kCount + 1);
    for (std::int16_t &x : src)
        x = static_cast<std::int16_t>(word(generator));
    std::copy_n(I16s{-32768, 32767, -1, 0, 1, -32767}.begin(), 6, src.begin() + 1);
    for (const std::int16_t c : {-32768, -32767, -1, 0, 2, 3, 181, 1000, 32767, -12345}) {
        for (int s = -2; s <= 33; ++s) {
            I16s out(kCount + 3, 7), inPlace(src.begin() + 1, src.end());
            ASSERT_EQ(ippsMulC_16s_Sfs(src.data() + 1, c, out.data() + 3, kCount, s), kPrimOk);
            ASSERT_EQ(ippsMulC_16s_ISfs(c, inPlace.data(), kCount, s), kPrimOk);
            for (int i = 0; i < kCount; ++i) {
                const std::int16_t expected = ExactScaledProduct(src[i + 1], c, s);
                ASSERT_EQ(out[i + 3], expected) << src[i + 1] << " * " << c << " s " << s;
                ASSERT_EQ(inPlace[i], expected) << src[i + 1] << " * " << c << " s " << s;
            }
            EXPECT_EQ(out[2], 7);
        }
    }
}

// Scale factors far beyond the element width: every result is 0 for a huge right shift and
// saturated by its sign for a huge left shift, with zero results staying 0.
TEST(VectorConstant, ScaleFactorsBeyondTheRange) {
    const U8s bytes = {0, 1, 200};
    const I16s words = {0, 3, -3};
    using Run = std::function<std::vector<int>(std::int32_t)>;
    auto onBytes = [&bytes](auto routine, std::uint8_t c) {
        return Run([&bytes, routine, c](std::int32_t s) {
            U8s out(3, 9);
            EXPECT_EQ(routine(bytes.data(), c, out.data(), 3, s), kPrimOk);
            return std::vector<int>(out.begin(), out.end());
        });
    };
    auto onWords = [&words](auto routine, std::int16_t c) {
        return Run([&words, routine, c](std::int32_t s) {
            I16s out(3, 9);
            EXPECT_EQ(routine(words.data(), c, out.data(), 3, s), kPrimOk);
            return std::vector<int>(out.begin(), out.end());
        });
    };
    struct Case {
        const char *name;
        Run run;
        std::vector<int> saturated;
    };
    const Case cases[] = {
        {"AddC 8u", onBytes(ippsAddC_8u_Sfs, 1), {255, 255, 255}},
        {"SubC 8u", onBytes(ippsSubC_8u_Sfs, 1), {0, 0, 255}},
        {"MulC 8u", onBytes(ippsMulC_8u_Sfs, 2), {0, 255, 255}},
        {"DivC 8u", onBytes(ippsDivC_8u_Sfs, 3), {0, 255, 255}},
        {"AddC 16s", onWords(ippsAddC_16s_Sfs, 1), {32767, 32767, -32768}},
        {"SubC 16s", onWords(ippsSubC_16s_Sfs, 1), {-32768, 32767, -32768}},
        {"MulC 16s", onWords(ippsMulC_16s_Sfs, 2), {0, 32767, -32768}},
        {"DivC 16s", onWords(ippsDivC_16s_Sfs, 3), {0, 32767, -32768}},
    };
    for (const Case &c : cases) {
        for (const std::int32_t s : {-2147483647 - 1, -1000, -40}) {
            EXPECT_EQ(c.run(s), c.saturated) << c.name << " s " << s;
        }
        for (const std::int32_t s : {40, 1000, 2147483647}) {
            EXPECT_EQ(c.run(s), (std::vector<int>{0, 0, 0})) << c.name << " s " << s;
        }
    }
}

TEST(VectorConstant, ErrorsWriteNothing) {
    using Call = std::function<PrimitiveStatus(std::int16_t *, std::uint8_t *, std::int32_t)>;
    const Call calls[] = {
        [](auto w, auto, auto n) { return ippsAddC_16s_ISfs(1, w, n, 0); },
        [](auto w, auto, auto n) { return ippsSubC_16s_Sfs(w, 1, w, n, 0); },
        [](auto w, auto, auto n) { return ippsMulC_16s_Sfs(w, 0, w, n, 0); },
        [](auto w, auto, auto n) { return ippsDivC_16s_Sfs(w, 0, w, n, 0); },
        [](auto, auto b, auto n) { return ippsAddC_8u_Sfs(b, 1, b, n, 0); },
        [](auto, auto b, auto n) { return ippsSubC_8u_Sfs(b, 1, b, n, 0); },
        [](auto, auto b, auto n) { return ippsMulC_8u_ISfs(0, b, n, 0); },
        [](auto, auto b, auto n) { return ippsDivC_8u_Sfs(b, 0, b, n, 0); },
    };
    for (const Call &call : calls) {
        std::int16_t word = 9;
        std::uint8_t byte = 9;
        EXPECT_EQ(call(nullptr, nullptr, 1), kPrimNullPtr);
        EXPECT_EQ(call(&word, &byte, 0), kPrimSizeErr);
        EXPECT_EQ(word + byte, 18);
    }
}

// A 2 x 2 region inside rows of 4 elements: the padding must stay untouched.
TEST(ImageRegions, PaddedRowsAndStatuses) {
    U8s img = {10, 20, 99, 99, 30, 40, 99, 99};
    U8s out(8, 7);
    ASSERT_EQ(ippiAddC_8u_C1RSfs(img.data(), 4, 5, out.data(), 4, 2, 2, 0), kPrimOk);
    EXPECT_EQ(out, (U8s{15, 25, 7, 7, 35, 45, 7, 7}));
    ASSERT_EQ(ippiMulC_8u_C1IRSfs(3, img.data(), 4, 2, 2, 1), kPrimOk);
    EXPECT_EQ(img, (U8s{15, 30, 99, 99, 45, 60, 99, 99}));
    ASSERT_EQ(ippiSubC_8u_C1IRSfs(20, img.data(), 4, 2, 2, 0), kPrimOk);
    EXPECT_EQ(img, (U8s{0, 10, 99, 99, 25, 40, 99, 99}));
    ASSERT_EQ(ippiDivC_8u_C1IRSfs(5, img.data(), 4, 2, 2, 0), kPrimOk);
    EXPECT_EQ(img, (U8s{0, 2, 99, 99, 5, 8, 99, 99}));
    EXPECT_EQ(ippiDivC_8u_C1IRSfs(0, img.data(), 0, 2, 2, 0), kPrimStepErr);
    EXPECT_EQ(ippiDivC_8u_C1IRSfs(0, img.data(), 4, 2, 2, 0), kPrimDivByZeroErr);
    EXPECT_EQ(ippiDivC_8u_C1RSfs(img.data(), 4, 1, nullptr, 4, 2, 2, 0), kPrimNullPtr);
    EXPECT_EQ(ippiAddC_8u_C1RSfs(img.data(), 4, 1, out.data(), 4, 2, 0, 0), kPrimSizeErr);

    I16s words = {-7, 8, 99, 0, 9, 99};
    ASSERT_EQ(ippiSubC_16s_C1IRSfs(-1, words.data(), 6, 2, 2, 0), kPrimOk);
    ASSERT_EQ(ippiAddC_16s_C1IRSfs(32767, words.data(), 6, 2, 2, 0), kPrimOk);
    EXPECT_EQ(words, (I16s{32761, 32767, 99, 32767, 32767, 99}));
    I16s halves(6, 0);
    ASSERT_EQ(ippiDivC_16s_C1RSfs(words.data(), 6, 2, halves.data(), 6, 2, 2, 0), kPrimOk);
    ASSERT_EQ(ippiMulC_16s_C1RSfs(halves.data(), 6, -1, halves.data(), 6, 2, 2, 0), kPrimOk);
    EXPECT_EQ(halves, (I16s{-16380, -16384, 0, -16384, -16384, 0}));
    ASSERT_EQ(ippiDivC_16s_C1IRSfs(-2, halves.data(), 6, 2, 2, 1), kPrimOk);
    EXPECT_EQ(halves, (I16s{4095, 4096, 0, 4096, 4096, 0}));
    ASSERT_EQ(ippiAddC_16s_C1RSfs(halves.data(), 6, 1, halves.data(), 6, 2, 2, 12), kPrimOk);
    ASSERT_EQ(ippiSubC_8u_C1RSfs(out.data(), 4, 1, out.data(), 4, 1, 1, 0), kPrimOk);
    EXPECT_EQ(halves[0], 1);
    EXPECT_EQ(out[0], 14);
}

TEST(ImageRegions, ImageWithImage) {
    const I16s divisors = {0, 0, 2, 3};
    I16s dividends = {-7, 0, 5, 7};
    ASSERT_EQ(ippiDiv_16s_C1IRSfs(divisors.data(), 4, dividends.data(), 4, 2, 2, 0),
              kPrimDivByZero);
    EXPECT_EQ(dividends, (I16s{-32768, 0, 2, 2}));
    const U8s byteDivisors = {0, 0, 4};
    U8s byteDividends = {9, 0, 2};
    ASSERT_EQ(ippiDiv_8u_C1IRSfs(byteDivisors.data(), 3, byteDividends.data(), 3, 3, 1, -2),
              kPrimDivByZero);
    EXPECT_EQ(byteDividends, (U8s{255, 0, 2}));
    EXPECT_EQ(ippiDiv_8u_C1IRSfs(byteDivisors.data(), 0, byteDividends.data(), 3, 3, 1, 0),
              kPrimStepErr);

    const U8s a = {100, 5, 3};
    U8s b = {200, 3, 3};
    ASSERT_EQ(ippiAdd_8u_C1IRSfs(a.data(), 3, b.data(), 3, 3, 1, 0), kPrimOk);
    EXPECT_EQ(b, (U8s{255, 8, 6}));
    ASSERT_EQ(ippiSub_8u_C1IRSfs(a.data(), 3, b.data(), 3, 3, 1, 0), kPrimOk);
    EXPECT_EQ(b, (U8s{155, 3, 3}));
    ASSERT_EQ(ippiSub_8u_C1IRSfs(a.data(), 3, b.data(), 3, 3, 1, 0), kPrimOk);
    EXPECT_EQ(b, (U8s{55, 0, 0}));
    ASSERT_EQ(ippiMul_8u_C1IRSfs(a.data(), 3, b.data(), 3, 3, 1, 1), kPrimOk);
    EXPECT_EQ(b, (U8s{255, 0, 0}));
    const I16s x = {300, -2};
    I16s y = {200, 3};
    ASSERT_EQ(ippiMul_16s_C1IRSfs(x.data(), 2, y.data(), 2, 1, 2, 0), kPrimOk);
    EXPECT_EQ(y, (I16s{32767, -6}));
    ASSERT_EQ(ippiAdd_16s_C1IRSfs(x.data(), 2, y.data(), 2, 1, 2, 1), kPrimOk);
    ASSERT_EQ(ippiSub_16s_C1IRSfs(x.data(), 2, y.data(), 2, 1, 2, 0), kPrimOk);
    EXPECT_EQ(y, (I16s{16234, -2})); // (33067 / 2 = 16533.5 -> 16534) - 300; -8/2 + 2
    EXPECT_EQ(ippiAdd_16s_C1IRSfs(nullptr, 4, y.data(), 4, 1, 2, 0), kPrimNullPtr);
}

TEST(ImageRegions, FillsAndCopies) {
    I16s region(6, 1);
    ASSERT_EQ(ippiSet_16s_C1R(-3, region.data(), 6, 2, 2), kPrimOk);
    EXPECT_EQ(region, (I16s{-3, -3, 1, -3, -3, 1}));
    U8s bytes(2, 1);
    EXPECT_EQ(ippiSet_8u_C1R(5, bytes.data(), 0, 2, 1), kPrimStepErr);
    std::vector<std::int32_t> ints(2, 1);
    EXPECT_EQ(ippiSet_32s_C1R(5, ints.data(), 8, 2, 0), kPrimSizeErr);
    ASSERT_EQ(ippiSet_32s_C1R(5, ints.data(), 8, 2, 1), kPrimOk);
    EXPECT_EQ(ints[1], 5);
    EXPECT_EQ(bytes, (U8s{1, 1}));

    // A mono block written into the left channel of a stereo block.
    const I16s mono = {1, 2, 3};
    I16s stereo(6, 0);
    ASSERT_EQ(ippiCopy_16s_C1R(mono.data(), 2, stereo.data(), 4, 1, 3), kPrimOk);
    EXPECT_EQ(stereo, (I16s{1, 0, 2, 0, 3, 0}));
    U8s copy(4, 0);
    const U8s source = {1, 2, 3, 4};
    ASSERT_EQ(ippiCopy_8u_C1R(source.data(), 2, copy.data(), 2, 1, 2), kPrimOk);
    EXPECT_EQ(copy, (U8s{1, 0, 3, 0}));
    EXPECT_EQ(ippiCopy_8u_C1R(nullptr, 2, copy.data(), 2, 1, 2), kPrimNullPtr);
}

TEST(WidthScale, FullRangeMaps) {
    const U8s bytes = {0, 128, 255};
    I16s words(3);
    ASSERT_EQ(ippiScale_8u16s_C1R(bytes.data(), 3, words.data(), 6, 3, 1), kPrimOk);
    EXPECT_EQ(words, (I16s{-32768, 128, 32767}));
    std::vector<std::uint16_t> unsignedWords(3);
    ASSERT_EQ(ippiScale_8u16u_C1R(bytes.data(), 3, unsignedWords.data(), 6, 3, 1), kPrimOk);
    EXPECT_EQ(unsignedWords, (std::vector<std::uint16_t>{0, 32896, 65535}));
    std::vector<std::int32_t> ints(3);
    ASSERT_EQ(ippiScale_8u32s_C1R(bytes.data(), 3, ints.data(), 12, 3, 1), kPrimOk);
    EXPECT_EQ(ints, (std::vector<std::int32_t>{-2147483647 - 1, 8421504, 2147483647}));

    const I16s signedWords = {-32768, -1, 0, 32767};
    U8s accurate(4), fast(4);
    ASSERT_EQ(ippiScale_16s8u_C1R(signedWords.data(), 8, accurate.data(), 4, 4, 1, 2), kPrimOk);
    ASSERT_EQ(ippiScale_16s8u_C1R(signedWords.data(), 8, fast.data(), 4, 4, 1, 0), kPrimOk);
    EXPECT_EQ(accurate, (U8s{0, 127, 128, 255}));
    EXPECT_EQ(fast, (U8s{0, 128, 128, 255}));
    const std::vector<std::uint16_t> wide = {0, 32768, 65535, 257};
    ASSERT_EQ(ippiScale_16u8u_C1R(wide.data(), 8, accurate.data(), 4, 4, 1, 2), kPrimOk);
    ASSERT_EQ(ippiScale_16u8u_C1R(wide.data(), 8, fast.data(), 4, 4, 1, 1), kPrimOk);
    EXPECT_EQ(accurate, (U8s{0, 128, 255, 1}));
    EXPECT_EQ(fast, (U8s{0, 128, 255, 1}));
    const std::vector<std::int32_t> full = {-2147483647 - 1, 0, 2147483647, -1};
    ASSERT_EQ(ippiScale_32s8u_C1R(full.data(), 16, accurate.data(), 4, 4, 1, 2), kPrimOk);
    ASSERT_EQ(ippiScale_32s8u_C1R(full.data(), 16, fast.data(), 4, 4, 1, 0), kPrimOk);
    EXPECT_EQ(accurate, (U8s{0, 128, 255, 127})); // -1 lies just below the middle
    EXPECT_EQ(fast, (U8s{0, 128, 255, 128}));
    EXPECT_EQ(ippiScale_32s8u_C1R(full.data(), 16, nullptr, 4, 4, 1, 0), kPrimNullPtr);
    EXPECT_EQ(ippiScale_16s8u_C1R(signedWords.data(), 8, fast.data(), 4, 0, 1, 0), kPrimSizeErr);
}

} // namespace
