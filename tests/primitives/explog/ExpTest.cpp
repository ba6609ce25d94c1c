#include "primitives/explog/ExpLog.h"

#include "primitives/core/ScalarMath.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

using namespace primitives;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Distance in units in the last place between two finite doubles of one sign.
std::uint64_t UlpDistance(double a, double b) {
    const auto ia = std::bit_cast<std::int64_t>(a);
    const auto ib = std::bit_cast<std::int64_t>(b);
    return static_cast<std::uint64_t>(ia > ib ? ia - ib : ib - ia);
}

double ReferenceExp(double x) {
    return static_cast<double>(std::exp(static_cast<long double>(x)));
}

TEST(Exp, SettlesSpecialsAndHitsExactValues) {
    const std::vector<double> src = {0, 1, -1, 709.5, 709.79, 800, -708.4, -1000};
    std::vector<double> dst(src.size());
    ASSERT_EQ(ippsExp_64f(src.data(), dst.data(), 8), kPrimOk);
    EXPECT_EQ(dst[0], 1.0);
    EXPECT_LE(UlpDistance(dst[1], 2.718281828459045), 1u);
    EXPECT_LE(UlpDistance(dst[2], ReferenceExp(-1)), 1u);
    EXPECT_TRUE(std::isfinite(dst[3]));
    EXPECT_LE(UlpDistance(dst[3], ReferenceExp(709.5)), 1u);
    EXPECT_EQ(dst[4], kInf);
    EXPECT_EQ(dst[5], kInf);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(dst[6]), 0u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(dst[7]), 0u);
}

TEST(Exp, InfinitiesAndNaNOnTheVectorPath) {
    std::vector<double> v = {kInf, -kInf, std::numeric_limits<double>::quiet_NaN(), 709.78, -0.0};
    ASSERT_EQ(ippsExp_64f_I(v.data(), 5), kPrimOk);
    EXPECT_EQ(v[0], kInf);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_TRUE(std::isnan(v[2]));
    EXPECT_EQ(v[3], 1.7928227943945155e+308);
    EXPECT_EQ(v[4], 1.0);
}

// Below four elements every value goes through the scalar shim, which keeps the subnormal
// range that the vector path flushes to zero.
TEST(Exp, ShortVectorsUseTheScalarShim) {
    const std::vector<double> src = {-708.4, 1.5, 700};
    std::vector<double> three = src;
    ASSERT_EQ(ippsExp_64f_I(three.data(), 3), kPrimOk);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(three[i], PrimExp(src[i]));
    }
    EXPECT_GT(three[0], 0.0);
    std::vector<double> four = {-708.4, 1.5, 700, 2};
    ASSERT_EQ(ippsExp_64f_I(four.data(), 4), kPrimOk);
    EXPECT_EQ(four[0], 0.0);
}

TEST(Exp, WithinOneUlpAcrossTheRange) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> wide(-708.39, 709.78);
    std::uniform_real_distribution<double> narrow(-2, 2);
    std::vector<double> src;
    for (int i = 0; i < 20000; ++i) {
        src.push_back(i % 2 ? wide(rng) : narrow(rng));
    }
    src.insert(src.end(), {1e-300, -1e-300, 0.5, -0.5, 708.39, 709.7, 1e-17});
    std::vector<double> dst(src.size());
    ASSERT_EQ(ippsExp_64f(src.data(), dst.data(), static_cast<std::int32_t>(src.size())), kPrimOk);
    for (std::size_t i = 0; i < src.size(); ++i) {
        ASSERT_LE(UlpDistance(dst[i], ReferenceExp(src[i])), 1u) << "x = " << src[i];
    }
    std::vector<double> inPlace = src;
    ASSERT_EQ(ippsExp_64f_I(inPlace.data(), static_cast<std::int32_t>(src.size())), kPrimOk);
    EXPECT_EQ(inPlace, dst);
}

TEST(Exp, ChecksPointersThenLength) {
    double v[4] = {};
    EXPECT_EQ(ippsExp_64f(nullptr, v, 0), kPrimNullPtr);
    EXPECT_EQ(ippsExp_64f(v, nullptr, 4), kPrimNullPtr);
    EXPECT_EQ(ippsExp_64f_I(v, 0), kPrimSizeErr);
    EXPECT_EQ(ippsExp_64f_I(nullptr, 4), kPrimNullPtr);
}

} // namespace
