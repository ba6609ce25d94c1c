#include "primitives/convert/Convert.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Convert, DoubleToInt32RoundsTiesToEvenAndSaturates) {
    struct Case {
        double x;
        std::int32_t mode, scale, expected;
    };
    const Case cases[] = {
        {2.5, 1, 0, 2},
        {3.5, 1, 0, 4},
        {-2.5, 1, 0, -2},
        {-3.5, 1, 0, -4},
        {0.49999999999999994, 1, 0, 0},
        {2147483646.5, 1, 0, 2147483646},
        {2147483647.0, 1, 0, kMax},
        {1e10, 1, 0, kMax},
        {-1e10, 1, 0, kMin},
        {-2147483648.0, 0, 0, kMin},
        {kInf, 1, 0, kMax},
        {kNaN, 1, 0, kMin},
        {kNaN, 0, 3, kMin},
        {2.7, 0, 0, 2},
        {-2.7, 0, 0, -2},
        {-2.7, 7, 0, -2}, // any mode other than 1 truncates
        {5.0, 1, 1, 2},
        {7.0, 1, 1, 4},
        {1.5, 1, -1, 3},
        {0.0, 1, -2000, 0}, // a huge factor leaves zero alone
        {1e-300, 1, -2000, kMax},
        {1.0, 1, kMin, kMax},
        {-1e300, 1, kMax, 0},
        {4294967294.0, 0, 1, kMax},
    };
    for (const Case &c : cases) {
        std::int32_t out = 12345;
        ASSERT_EQ(ippsConvert_64f32s_Sfs(&c.x, &out, 1, c.mode, c.scale), kPrimOk);
        EXPECT_EQ(out, c.expected) << c.x << " mode " << c.mode << " scale " << c.scale;
    }
}

TEST(Convert, FloatToInt32SaturatesFromTwoToThe31) {
    struct Case {
        float x;
        std::int32_t scale, expected;
    };
    const Case cases[] = {
        {2147483648.0f, 0, kMax},
        {2147483520.0f, 0, 2147483520},
        {-2147483648.0f, 0, kMin},
        {4294967040.0f, 1, 2147483520},
        {4294967296.0f, 1, kMax},
        {std::numeric_limits<float>::quiet_NaN(), 0, kMin},
        {-0.5f, 0, 0},
        {-1.5f, 0, -2},
    };
    for (const Case &c : cases) {
        std::int32_t out = 12345;
        ASSERT_EQ(ippsConvert_32f32s_Sfs(&c.x, &out, 1, 1, c.scale), kPrimOk);
        EXPECT_EQ(out, c.expected) << c.x << " scale " << c.scale;
    }
}

TEST(Convert, WideningAndNarrowing) {
    const std::vector<double> wide = {1e39, -1e39, kInf, -kInf, 1.5, 3.4028235677973366e38};
    std::vector<float> narrow(wide.size());
    ASSERT_EQ(ippsConvert_64f32f(wide.data(), narrow.data(), 6), kPrimOk);
    EXPECT_EQ(narrow, (std::vector<float>{FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX, 1.5f, FLT_MAX}));
    const double nan = kNaN;
    ASSERT_EQ(ippsConvert_64f32f(&nan, narrow.data(), 1), kPrimOk);
    EXPECT_TRUE(std::isnan(narrow[0]));

    const std::vector<std::int16_t> shorts = {8, -3, 1, 1};
    std::vector<double> scaled(1);
    const std::pair<std::int32_t, double> scales[] = {
        {2, 2.0}, {-1, 16.0}, {5000, std::ldexp(8.0, -1022)}, {-5000, std::ldexp(8.0, 1008)}};
    for (const auto &[scale, expected] : scales) {
        ASSERT_EQ(ippsConvert_16s64f_Sfs(shorts.data(), scaled.data(), 1, scale), kPrimOk);
        EXPECT_EQ(scaled[0], expected) << "scale " << scale;
    }

    const std::vector<std::int32_t> ints = {16777217, kMax, -7};
    std::vector<float> floats(3);
    std::vector<double> doubles(3);
    ASSERT_EQ(ippsConvert_32s32f(ints.data(), floats.data(), 3), kPrimOk);
    EXPECT_EQ(floats, (std::vector<float>{16777216.0f, 2147483648.0f, -7.0f}));
    ASSERT_EQ(ippsConvert_32s64f(ints.data(), doubles.data(), 3), kPrimOk);
    EXPECT_EQ(doubles, (std::vector<double>{16777217.0, 2147483647.0, -7.0}));
    ASSERT_EQ(ippsConvert_32f64f(floats.data(), doubles.data(), 3), kPrimOk);
    EXPECT_EQ(doubles, (std::vector<double>{16777216.0, 2147483648.0, -7.0}));
    const std::vector<std::int8_t> bytes = {-128, 127, -1};
    std::vector<std::int16_t> words(3);
    ASSERT_EQ(ippsConvert_8s16s(bytes.data(), words.data(), 3), kPrimOk);
    EXPECT_EQ(words, (std::vector<std::int16_t>{-128, 127, -1}));
}

TEST(Convert, FloatImagesToIntegerImages) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Two rows of four, with a padded source row (six floats apart).
    const std::vector<float> src = {254.5f, 255.0f, -3.0f, 0.5f,   99, 99,
                                    1.5f,   300.0f, nan,   127.4f, 99, 99};
    std::vector<std::uint8_t> u8(8);
    ASSERT_EQ(ippiConvert_32f8u_C1R(src.data(), 24, u8.data(), 4, 4, 2, 1), kPrimOk);
    EXPECT_EQ(u8, (std::vector<std::uint8_t>{254, 255, 0, 0, 2, 255, 0, 127}));
    std::vector<std::int8_t> s8(8);
    ASSERT_EQ(ippiConvert_32f8s_C1R(src.data(), 24, s8.data(), 4, 4, 2, 0), kPrimOk);
    EXPECT_EQ(s8, (std::vector<std::int8_t>{127, 127, -3, 0, 1, 127, -128, 127}));

    const std::vector<float> wide = {32767.5f, -32768.7f, nan, -1.9f};
    std::vector<std::int16_t> s16(4);
    ASSERT_EQ(ippiConvert_32f16s_C1R(wide.data(), 16, s16.data(), 8, 4, 1, 0), kPrimOk);
    EXPECT_EQ(s16, (std::vector<std::int16_t>{32767, -32768, -32768, -1}));
}

TEST(Convert, IntegerImagesToFloatImages) {
    const std::vector<std::uint8_t> u8 = {0, 255, 7, 9};
    const std::vector<std::int8_t> s8 = {-128, 127};
    const std::vector<std::int16_t> s16 = {-32768, 32767};
    std::vector<float> out(4);
    ASSERT_EQ(ippiConvert_8u32f_C1R(u8.data(), 2, out.data(), 8, 2, 2), kPrimOk);
    EXPECT_EQ(out, (std::vector<float>{0, 255, 7, 9}));
    ASSERT_EQ(ippiConvert_8s32f_C1R(s8.data(), 2, out.data(), 8, 2, 1), kPrimOk);
    ASSERT_EQ(ippiConvert_16s32f_C1R(s16.data(), 4, out.data() + 2, 8, 2, 1), kPrimOk);
    EXPECT_EQ(out, (std::vector<float>{-128, 127, -32768, 32767}));
}

TEST(Convert, ImageChecksPointersSizesThenSteps) {
    float f[4] = {};
    std::uint8_t b[4] = {};
    EXPECT_EQ(ippiConvert_32f8u_C1R(nullptr, 0, b, 0, 0, 1, 1), kPrimNullPtr);
    EXPECT_EQ(ippiConvert_32f8u_C1R(f, 0, b, 0, 0, 1, 1), kPrimSizeErr);
    EXPECT_EQ(ippiConvert_32f8u_C1R(f, 0, b, 4, 1, 1, 1), kPrimStepErr);
    EXPECT_EQ(ippiConvert_8u32f_C1R(b, 4, f, -4, 1, 1), kPrimStepErr);
    EXPECT_EQ(ippiConvert_16s32f_C1R(nullptr, 4, f, 4, 1, 1), kPrimNullPtr);
}

TEST(Convert, ComplexJoinsAndSplits) {
    const std::vector<double> re = {1, 2};
    std::vector<TOWRealComplex> c(2, TOWRealComplex{9, 9});
    ASSERT_EQ(ippsRealToCplx_64f(re.data(), nullptr, c.data(), 2), kPrimOk);
    EXPECT_EQ(c[1].Real, 2.0);
    EXPECT_EQ(c[1].Imaginary, 0.0);
    ASSERT_EQ(ippsRealToCplx_64f(nullptr, re.data(), c.data(), 2), kPrimOk);
    EXPECT_EQ(c[0].Real, 0.0);
    EXPECT_EQ(c[0].Imaginary, 1.0);
    EXPECT_EQ(ippsRealToCplx_64f(nullptr, nullptr, c.data(), 2), kPrimNullPtr);
    EXPECT_EQ(ippsRealToCplx_64f(nullptr, nullptr, c.data(), 0), kPrimSizeErr);
    EXPECT_EQ(ippsRealToCplx_64f(re.data(), re.data(), nullptr, 2), kPrimNullPtr);

    const std::vector<float> fre = {1, 2}, fim = {3, 4};
    std::vector<FloatComplex> fc(2);
    ASSERT_EQ(ippsRealToCplx_32f(fre.data(), fim.data(), fc.data(), 2), kPrimOk);
    EXPECT_EQ(fc[1].Real, 2.0f);
    EXPECT_EQ(fc[1].Imaginary, 4.0f);

    const std::vector<TOWRealComplex> src = {{1, -1}, {2, -2}};
    std::vector<double> part(2);
    ASSERT_EQ(ippsReal_64fc(src.data(), part.data(), 2), kPrimOk);
    EXPECT_EQ(part, (std::vector<double>{1, 2}));
    ASSERT_EQ(ippsImag_64fc(src.data(), part.data(), 2), kPrimOk);
    EXPECT_EQ(part, (std::vector<double>{-1, -2}));
}

TEST(Convert, ByteSwaps) {
    const std::vector<std::uint16_t> s16 = {0x1234, 0xABCD};
    std::vector<std::uint16_t> d16(2);
    ASSERT_EQ(ippsSwapBytes_16u(s16.data(), d16.data(), 2), kPrimOk);
    EXPECT_EQ(d16, (std::vector<std::uint16_t>{0x3412, 0xCDAB}));
    std::vector<std::uint32_t> v32 = {0x12345678, 0xA1B2C3D4};
    std::vector<std::uint32_t> d32(2);
    ASSERT_EQ(ippsSwapBytes_32u(v32.data(), d32.data(), 2), kPrimOk);
    EXPECT_EQ(d32, (std::vector<std::uint32_t>{0x78563412, 0xD4C3B2A1}));
    ASSERT_EQ(ippsSwapBytes_32u_I(v32.data(), 2), kPrimOk);
    EXPECT_EQ(v32, d32);
    const std::vector<std::uint8_t> s24 = {1, 2, 3, 4, 5, 6};
    std::vector<std::uint8_t> d24(6);
    ASSERT_EQ(ippsSwapBytes_24u(s24.data(), d24.data(), 2), kPrimOk);
    EXPECT_EQ(d24, (std::vector<std::uint8_t>{3, 2, 1, 6, 5, 4}));
    EXPECT_EQ(ippsSwapBytes_24u(s24.data(), nullptr, 2), kPrimNullPtr);
    EXPECT_EQ(ippsSwapBytes_16u(s16.data(), d16.data(), 0), kPrimSizeErr);
}

} // namespace
