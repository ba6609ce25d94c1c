#include "primitives/stats/Statistics.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

const double k2p53 = std::ldexp(1.0, 53);
const double k2p60 = std::ldexp(1.0, 60);

// Inputs whose exact sums fit a 64-bit mantissa but not a 53-bit one.
TEST(Statistics, SumsAreExactInExtendedPrecision) {
    struct Case {
        std::vector<double> src;
        double sum;
    };
    const Case cases[] = {
        {{k2p53, 1, 1, 1, 1, 1, 1, 1}, 9007199254741000.0}, // 2^53 + 7, rounded once to even
        {{k2p60, 1, -k2p60, 1}, 2.0},
        {{1, k2p60, 1, 1, -k2p60}, 3.0}, // the tail element joins the first partial sum
        {{0.5}, 0.5},
    };
    for (const Case &c : cases) {
        double sum = 0;
        ASSERT_EQ(ippsSum_64f(c.src.data(), static_cast<std::int32_t>(c.src.size()), &sum),
                  kPrimOk);
        EXPECT_EQ(sum, c.sum);
    }
    const std::vector<float> floats = {16777216.0f, 1, 1, -16777216.0f, 1};
    float floatSum = 0;
    ASSERT_EQ(ippsSum_32f(floats.data(), 5, &floatSum), kPrimOk);
    EXPECT_EQ(floatSum, 3.0f);
}

TEST(Statistics, MeansDivideTheExtendedSumOnce) {
    const std::vector<double> src = {k2p60, 3, -k2p60, 1};
    double mean = 0;
    ASSERT_EQ(ippsMean_64f(src.data(), 4, &mean), kPrimOk);
    EXPECT_EQ(mean, 1.0);
    const std::vector<float> floats = {1, 2, 3, 5};
    float floatMean = 0;
    ASSERT_EQ(ippsMean_32f(floats.data(), 4, &floatMean), kPrimOk);
    EXPECT_EQ(floatMean, 2.75f);
}

TEST(Statistics, StandardDeviation) {
    struct Case {
        std::vector<double> src;
        double stdDev;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, 1.2909944487358056},
        {{1e8 + 1, 1e8 + 2, 1e8 + 3, 1e8 + 4}, 1.2909944487358056}, // double sums give 1.63
        {{7, 7, 7}, 0.0},
    };
    for (const Case &c : cases) {
        double stdDev = -1;
        ASSERT_EQ(ippsStdDev_64f(c.src.data(), static_cast<std::int32_t>(c.src.size()), &stdDev),
                  kPrimOk);
        EXPECT_EQ(stdDev, c.stdDev);
    }
    double untouched = -1;
    EXPECT_EQ(ippsStdDev_64f(cases[0].src.data(), 1, &untouched), kPrimSizeErr);
    EXPECT_EQ(untouched, -1);
}

TEST(Statistics, ExtremesReportTheFirstOccurrence) {
    const std::vector<double> low = {3, 1, 1};
    const std::vector<double> high = {2, 5, 5};
    double value = 0;
    std::int32_t index = -1;
    ASSERT_EQ(ippsMinIndx_64f(low.data(), 3, &value, &index), kPrimOk);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(index, 1);
    ASSERT_EQ(ippsMaxIndx_64f(high.data(), 3, &value, &index), kPrimOk);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(index, 1);
    ASSERT_EQ(ippsMaxIndx_64f(high.data(), 3, &value, nullptr), kPrimOk);
    ASSERT_EQ(ippsMin_64f(high.data(), 3, &value), kPrimOk);
    EXPECT_EQ(value, 2);
    ASSERT_EQ(ippsMax_64f(low.data(), 3, &value), kPrimOk);
    EXPECT_EQ(value, 3);
}

TEST(Statistics, DistanceNorms) {
    const std::vector<double> a = {1, 2, k2p60 + 256};
    const std::vector<double> b = {3, -1, k2p60};
    double l1 = 0, l2 = 0, inf = -1;
    ASSERT_EQ(ippsNormDiff_L1_64f(a.data(), b.data(), 2, &l1), kPrimOk);
    ASSERT_EQ(ippsNormDiff_L2_64f(a.data(), b.data(), 2, &l2), kPrimOk);
    ASSERT_EQ(ippsNormDiff_Inf_64f(a.data(), b.data(), 3, &inf), kPrimOk);
    EXPECT_EQ(l1, 5.0);
    EXPECT_EQ(l2, std::sqrt(13.0));
    EXPECT_EQ(inf, 256.0);
    ASSERT_EQ(ippsNormDiff_Inf_64f(a.data(), a.data(), 3, &inf), kPrimOk);
    EXPECT_EQ(inf, 0.0);
    const std::vector<TOWRealComplex> c = {{3, 4}, {0, 12}};
    double norm = 0;
    ASSERT_EQ(ippsNorm_L2_64fc64f(c.data(), 2, &norm), kPrimOk);
    EXPECT_EQ(norm, 13.0);
}

TEST(Statistics, DotProductsAccumulateExactly) {
    // (2^30 + 1)(2^30 - 1) = 2^60 - 1 needs more than 53 bits; plain doubles give 0.
    const double m = std::ldexp(1.0, 30);
    const std::vector<double> a = {m + 1, -1};
    const std::vector<double> b = {m - 1, k2p60};
    double dp = 0;
    ASSERT_EQ(ippsDotProd_64f(a.data(), b.data(), 2, &dp), kPrimOk);
    EXPECT_EQ(dp, -1.0);
    const std::vector<TOWRealComplex> ca = {{1, 2}, {m + 1, 0}};
    const std::vector<TOWRealComplex> cb = {{3, 4}, {m - 1, 1}};
    TOWRealComplex cdp{};
    ASSERT_EQ(ippsDotProd_64fc(ca.data(), cb.data(), 1, &cdp), kPrimOk);
    EXPECT_EQ(cdp.Real, -5.0);
    EXPECT_EQ(cdp.Imaginary, 10.0);
    ASSERT_EQ(ippsDotProd_64fc(ca.data(), cb.data(), 2, &cdp), kPrimOk);
    EXPECT_EQ(cdp.Real, -5.0 + (k2p60 - 1)); // rounded once: 2^60
    EXPECT_EQ(cdp.Imaginary, 10.0 + m + 1);
}

TEST(Statistics, IntegerDotProductRoundsTiesToEvenAndSaturates) {
    struct Case {
        std::int32_t a, b, scale, dp;
    };
    const Case cases[] = {
        {3, 1, 1, 2},
        {5, 1, 1, 2},
        {-3, 1, 1, -2},
        {-5, 1, 1, -2},
        {7, 1, 2, 2},
        {-7, 1, 2, -2},
        {6, 1, 2, 2},
        {2147483647, 2, 0, 2147483647},
        {-2147483647 - 1, 2, 0, -2147483647 - 1},
        {1 << 30, 1, -1, 2147483647},
        {-(1 << 30), 1, -1, -2147483647 - 1},
        {1, 1, -100, 2147483647},                   // scale limited to -31
        {-2147483647 - 1, -2147483647 - 1, 200, 0}, // scale limited to 93
        {-2147483647 - 1, -2147483647 - 1, 62, 1},
        {3, 5, 0, 15},
    };
    for (const Case &c : cases) {
        std::int32_t dp = 0;
        ASSERT_EQ(ippsDotProd_32s_Sfs(&c.a, &c.b, 1, &dp, c.scale), kPrimOk);
        EXPECT_EQ(dp, c.dp) << c.a << " * " << c.b << " scale " << c.scale;
    }
    const std::vector<std::int32_t> big(4, 2147483647);
    std::int32_t dp = 0;
    ASSERT_EQ(ippsDotProd_32s_Sfs(big.data(), big.data(), 4, &dp, 62), kPrimOk);
    EXPECT_EQ(dp, 4); // 4 (2^31 - 1)^2 / 2^62 = 3.99999999627
}

TEST(Statistics, ChecksPointersThenLength) {
    double v[2] = {1, 2};
    double out = 0;
    std::int32_t i32[1] = {1};
    EXPECT_EQ(ippsSum_64f(nullptr, 0, &out), kPrimNullPtr);
    EXPECT_EQ(ippsSum_64f(v, 0, &out), kPrimSizeErr);
    EXPECT_EQ(ippsMean_64f(v, 2, nullptr), kPrimNullPtr);
    EXPECT_EQ(ippsMinIndx_64f(v, 0, &out, nullptr), kPrimSizeErr);
    EXPECT_EQ(ippsNormDiff_L2_64f(v, nullptr, 2, &out), kPrimNullPtr);
    EXPECT_EQ(ippsDotProd_64f(v, v, -1, &out), kPrimSizeErr);
    EXPECT_EQ(ippsDotProd_32s_Sfs(i32, i32, 1, nullptr, 0), kPrimNullPtr);
    EXPECT_EQ(ippsStdDev_64f(nullptr, 1, &out), kPrimNullPtr);
    EXPECT_EQ(out, 0.0);
}

} // namespace
