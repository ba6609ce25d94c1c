#include "primitives/explog/ExpLog.h"

#include "tests/primitives/support/Bits.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::uint64_t kNegativeNaNBits = 0xFFF8000000000000;

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

TEST(Ln, FirstZeroOrNegativeDecidesTheWarning) {
    const double signedNaN = std::bit_cast<double>(kNegativeNaNBits);
    struct Case {
        std::vector<double> src;
        PrimitiveStatus status;
    };
    const Case cases[] = {
        {{1, 0, -1}, kPrimLnZero},      {{-1, 0}, kPrimLnNegative},
        {{-0.0}, kPrimLnNegative},      {{-kInf, 2}, kPrimLnNegative},
        {{signedNaN}, kPrimLnNegative}, {{std::numeric_limits<double>::quiet_NaN(), kInf}, kPrimOk},
    };
    for (const Case &c : cases) {
        std::vector<double> dst(c.src.size());
        EXPECT_EQ(ippsLn_64f(c.src.data(), dst.data(), static_cast<std::int32_t>(c.src.size())),
                  c.status);
    }
}

TEST(Ln, ValuesOfEveryKindOfElement) {
    std::vector<double> v = {
        1, 0, -1, -0.0, kInf, std::exp(1.0), std::numeric_limits<double>::quiet_NaN()};
    ASSERT_EQ(ippsLn_64f_I(v.data(), static_cast<std::int32_t>(v.size())), kPrimLnZero);
    EXPECT_EQ(Bits(v[0]), Bits(0.0));
    EXPECT_EQ(v[1], -kInf);
    EXPECT_EQ(Bits(v[2]), kNegativeNaNBits);
    EXPECT_EQ(Bits(v[3]), kNegativeNaNBits);
    EXPECT_EQ(v[4], kInf);
    EXPECT_EQ(v[5], std::log(std::exp(1.0)));
    EXPECT_TRUE(std::isnan(v[6]));
}

TEST(Ln, ChecksPointersThenLength) {
    double v[2] = {1, 2};
    EXPECT_EQ(ippsLn_64f(nullptr, v, -1), kPrimNullPtr);
    EXPECT_EQ(ippsLn_64f(v, v, 0), kPrimSizeErr);
    EXPECT_EQ(ippsLn_64f_I(nullptr, 1), kPrimNullPtr);
    EXPECT_EQ(ippsLn_64f_I(v, -3), kPrimSizeErr);
    EXPECT_EQ(v[0], 1.0);
}

} // namespace
