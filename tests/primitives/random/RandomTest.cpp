#include "primitives/random/Random.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Expected sequences worked out by hand from the generator's definition, independently of the code.
TEST(Random, UniformSequencesAndReturnedSeed) {
    std::uint32_t seed = 1;
    std::vector<double> u(4);
    ASSERT_EQ(ippsRandUniform_Direct_64f(u.data(), 4, 0.0, 1.0, &seed), kPrimOk);
    EXPECT_EQ(u, (std::vector<double>{0.890247494447977, 0.1301432570908213, 0.1009975206106895,
                                      0.5138686741702259}));
    EXPECT_EQ(seed, 3666882849u);

    seed = 12345;
    std::vector<std::int16_t> s(5);
    ASSERT_EQ(ippsRandUniform_Direct_16s(s.data(), 5, -100, 100, &seed), kPrimOk);
    EXPECT_EQ(s, (std::vector<std::int16_t>{-39, 86, 2, 80, 70}));
    EXPECT_EQ(seed, 3247492881u);
}

TEST(Random, SameSeedSameVectorAndDegenerateRanges) {
    std::uint32_t seedA = 777, seedB = 777;
    std::vector<double> a(16), b(16);
    ASSERT_EQ(ippsRandUniform_Direct_64f(a.data(), 16, -3, 5, &seedA), kPrimOk);
    ASSERT_EQ(ippsRandUniform_Direct_64f(b.data(), 16, -3, 5, &seedB), kPrimOk);
    EXPECT_EQ(a, b);
    EXPECT_EQ(seedA, seedB);
    for (double x : a) {
        EXPECT_TRUE(x >= -3 && x < 5);
    }
    ASSERT_EQ(ippsRandUniform_Direct_64f(a.data(), 16, 2.5, 2.5, &seedA), kPrimOk);
    EXPECT_EQ(a, std::vector<double>(16, 2.5));
    std::vector<std::int16_t> g(7);
    ASSERT_EQ(ippsRandGauss_Direct_16s(g.data(), 7, -42, 0, &seedA), kPrimOk);
    EXPECT_EQ(g, std::vector<std::int16_t>(7, -42));
}

TEST(Random, GaussDrawsHalfTheLengthPlusOnePairs) {
    std::uint32_t seed = 7;
    std::vector<std::int16_t> g(5);
    ASSERT_EQ(ippsRandGauss_Direct_16s(g.data(), 5, 100, 1000, &seed), kPrimOk);
    EXPECT_EQ(g, (std::vector<std::int16_t>{-361, -242, -1173, -150, -1581}));
    EXPECT_EQ(seed, 1168307477u);
    std::uint32_t evenSeed = 7;
    ASSERT_EQ(ippsRandGauss_Direct_16s(g.data(), 4, 100, 1000, &evenSeed), kPrimOk);
    EXPECT_EQ(evenSeed, seed);

    seed = 99;
    std::vector<std::int16_t> wide(3);
    ASSERT_EQ(ippsRandGauss_Direct_16s(wide.data(), 3, 0, 30000, &seed), kPrimOk);
    EXPECT_EQ(wide, (std::vector<std::int16_t>{-21918, -32768, 32767})); // saturated
}

TEST(Random, JaehneChirp) {
    std::vector<double> v(8, 9.0);
    ASSERT_EQ(ippsVectorJaehne_64f(v.data(), 8, 2.0), kPrimOk);
    EXPECT_EQ(v[0], 0.0);
    for (int n = 1; n < 8; ++n) {
        EXPECT_DOUBLE_EQ(v[n], 2.0 * std::sin(n * n * 1.5707963267948966 / 8)) << n;
    }
    v[0] = 9.0;
    ASSERT_EQ(ippsVectorJaehne_64f(v.data(), 1, 2.0), kPrimOk);
    EXPECT_EQ(v[0], 0.0);
    const std::vector<double> before = v;
    EXPECT_EQ(ippsVectorJaehne_64f(v.data(), 8, -1.0), kPrimMagnitudeNegative);
    EXPECT_EQ(v, before);
}

TEST(Random, ChecksPointersThenLength) {
    std::uint32_t seed = 1;
    double d[1] = {5};
    std::int16_t s[1] = {5};
    EXPECT_EQ(ippsRandUniform_Direct_64f(d, 1, 0, 1, nullptr), kPrimNullPtr);
    EXPECT_EQ(ippsRandUniform_Direct_64f(nullptr, 0, 0, 1, &seed), kPrimNullPtr);
    EXPECT_EQ(ippsRandUniform_Direct_16s(s, 0, 0, 1, &seed), kPrimSizeErr);
    EXPECT_EQ(ippsRandGauss_Direct_16s(s, -1, 0, 1, &seed), kPrimSizeErr);
    EXPECT_EQ(ippsVectorJaehne_64f(nullptr, 1, -1), kPrimNullPtr);
    EXPECT_EQ(ippsVectorJaehne_64f(d, 0, -1), kPrimSizeErr);
    EXPECT_EQ(seed, 1u);
    EXPECT_EQ(d[0], 5.0);
}

} // namespace
