#include "primitives/real/Real.h"

#include "tests/primitives/support/Bits.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using primtest::Bits;

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::bit_cast<double>(0xFFF8000000000000ull);

// A routine applied to (src, dst, n); in-place routines copy src into dst first.
using Routine = std::function<PrimitiveStatus(const double *, double *, std::int32_t)>;

// The second operand of the vector-vector routines.
const double kB[] = {2.0, 4.0, -1.0, 0.5};

Routine inPlace(std::function<PrimitiveStatus(double *, std::int32_t)> f) {
    return [f](const double *src, double *dst, std::int32_t n) {
        if (src && dst && n > 0)
            std::copy(src, src + n, dst);
        return f(dst, n);
    };
}

struct Case {
    const char *name;
    Routine call;
    std::vector<double> input;
    std::vector<double> expected;
    PrimitiveStatus status;
};

const std::vector<Case> &cases() {
    static const std::vector<Case> table = {
        {"Add",
         [](auto s, auto d, auto n) { return ippsAdd_64f(s, kB, d, n); },
         {1, 2, 3, 4},
         {3, 6, 2, 4.5},
         kPrimOk},
        {"Add_I",
         inPlace([](double *d, auto n) { return ippsAdd_64f_I(kB, d, n); }),
         {1, 2},
         {3, 6},
         kPrimOk},
        {"Sub_I",
         inPlace([](double *d, auto n) { return ippsSub_64f_I(kB, d, n); }),
         {1, 2},
         {-1, -2},
         kPrimOk},
        {"Mul",
         [](auto s, auto d, auto n) { return ippsMul_64f(s, kB, d, n); },
         {1, 2, 3},
         {2, 8, -3},
         kPrimOk},
        {"Mul_I",
         inPlace([](double *d, auto n) { return ippsMul_64f_I(kB, d, n); }),
         {3},
         {6},
         kPrimOk},
        {"Div_I zero divisors",
         inPlace([](double *d, auto n) {
             const double divisors[] = {0.0, 0.0, 0.0, 2.0, -0.0, 0.0};
             return ippsDiv_64f_I(divisors, d, n);
         }),
         {1, 0, -1, 1, 1, kNaN},
         {kInf, kNaN, -kInf, 0.5, kInf, -kInf},
         kPrimDivByZero},
        {"AddC 0 keeps -0",
         [](auto s, auto d, auto n) { return ippsAddC_64f(s, 0.0, d, n); },
         {-0.0, 1},
         {-0.0, 1},
         kPrimOk},
        {"AddC_I",
         inPlace([](double *d, auto n) { return ippsAddC_64f_I(1.5, d, n); }),
         {1},
         {2.5},
         kPrimOk},
        {"SubC",
         [](auto s, auto d, auto n) { return ippsSubC_64f(s, 1.0, d, n); },
         {1, 3},
         {0, 2},
         kPrimOk},
        {"SubC_I 0 keeps -0",
         inPlace([](double *d, auto n) { return ippsSubC_64f_I(0.0, d, n); }),
         {-0.0},
         {-0.0},
         kPrimOk},
        {"MulC",
         [](auto s, auto d, auto n) { return ippsMulC_64f(s, 3.0, d, n); },
         {1, -2},
         {3, -6},
         kPrimOk},
        {"MulC_I 0 zeroes inf",
         inPlace([](double *d, auto n) { return ippsMulC_64f_I(0.0, d, n); }),
         {kInf, -1},
         {0, 0},
         kPrimOk},
        {"MulC_I 1 keeps NaN payload",
         inPlace([](double *d, auto n) { return ippsMulC_64f_I(1.0, d, n); }),
         {kNaN},
         {kNaN},
         kPrimOk},
        {"DivC by reciprocal",
         [](auto s, auto d, auto n) { return ippsDivC_64f(s, 49.0, d, n); },
         {49.0},
         {0.9999999999999999},
         kPrimOk},
        {"DivC_I 4",
         inPlace([](double *d, auto n) { return ippsDivC_64f_I(4.0, d, n); }),
         {1, 6},
         {0.25, 1.5},
         kPrimOk},
        {"DivC_I 0",
         inPlace([](double *d, auto n) { return ippsDivC_64f_I(0.0, d, n); }),
         {1},
         {1},
         kPrimDivByZeroErr},
        {"SubCRev",
         [](auto s, auto d, auto n) { return ippsSubCRev_64f(s, 1.0, d, n); },
         {3},
         {-2},
         kPrimOk},
        {"SubCRev_I",
         inPlace([](double *d, auto n) { return ippsSubCRev_64f_I(1.0, d, n); }),
         {3},
         {-2},
         kPrimOk},
        {"Abs",
         [](auto s, auto d, auto n) { return ippsAbs_64f(s, d, n); },
         {-2, -0.0},
         {2, 0.0},
         kPrimOk},
        {"Abs_I", inPlace(ippsAbs_64f_I), {-2}, {2}, kPrimOk},
        {"Sqr", [](auto s, auto d, auto n) { return ippsSqr_64f(s, d, n); }, {-3}, {9}, kPrimOk},
        {"Sqr_I", inPlace(ippsSqr_64f_I), {1.5}, {2.25}, kPrimOk},
        {"Sqrt",
         [](auto s, auto d, auto n) { return ippsSqrt_64f(s, d, n); },
         {9, -0.0, -4},
         {3, -0.0, kNaN},
         kPrimSqrtNegative},
        {"Sqrt_I",
         inPlace(ippsSqrt_64f_I),
         {4, -1, 0, -0.0},
         {2, kNaN, 0, -0.0},
         kPrimSqrtNegative},
        {"Threshold above",
         [](auto s, auto d, auto n) { return ippsThreshold_64f(s, d, n, 1.0, kPrimClipAbove); },
         {0, 2, kNaN},
         {0, 1, kNaN},
         kPrimOk},
        {"Threshold_I below",
         inPlace([](double *d, auto n) { return ippsThreshold_64f_I(d, n, 1.0, 0); }),
         {0, 2},
         {1, 2},
         kPrimOk},
        {"Normalize",
         [](auto s, auto d, auto n) { return ippsNormalize_64f(s, d, n, 1.0, 2.0); },
         {3, 5},
         {1, 2},
         kPrimOk},
        {"Normalize tiny divisor",
         [](auto s, auto d, auto n) { return ippsNormalize_64f(s, d, n, 1.0, 1e-310); },
         {3},
         {-7},
         kPrimDivByZeroErr},
    };
    return table;
}

TEST(RealVector, ResultsAndStatuses) {
    for (const Case &c : cases()) {
        const auto n = static_cast<std::int32_t>(c.input.size());
        std::vector<double> out(c.input.size(), -7.0);
        EXPECT_EQ(c.call(c.input.data(), out.data(), n), c.status) << c.name;
        // An error leaves the sentinel (or the copied input, for in-place routines) in place.
        if (c.status >= 0)
            EXPECT_EQ(Bits(out), Bits(c.expected)) << c.name;
        else
            EXPECT_TRUE(out == c.input || out == c.expected) << c.name;
    }
}

TEST(RealVector, NullPointersComeBeforeCounts) {
    for (const Case &c : cases()) {
        std::vector<double> out = {-7.0};
        EXPECT_EQ(c.call(c.input.data(), nullptr, 1), kPrimNullPtr) << c.name;
        EXPECT_EQ(c.call(c.input.data(), nullptr, 0), kPrimNullPtr) << c.name;
        EXPECT_EQ(c.call(c.input.data(), out.data(), 0), kPrimSizeErr) << c.name;
        EXPECT_EQ(c.call(c.input.data(), out.data(), -1), kPrimSizeErr) << c.name;
        EXPECT_EQ(out[0], -7.0) << c.name;
    }
}

TEST(RealVector, FloatForms) {
    std::vector<float> v = {1.0f, 4.0f};
    const float other[] = {0.5f, 2.0f};
    EXPECT_EQ(ippsSub_32f_I(other, v.data(), 2), kPrimOk);
    EXPECT_EQ(v, (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(ippsMul_32f_I(other, v.data(), 2), kPrimOk);
    EXPECT_EQ(v, (std::vector<float>{0.25f, 4.0f}));
    std::vector<float> out(2);
    EXPECT_EQ(ippsMul_32f(other, v.data(), out.data(), 2), kPrimOk);
    EXPECT_EQ(out, (std::vector<float>{0.125f, 8.0f}));
    EXPECT_EQ(ippsMulC_32f(v.data(), 0.0f, out.data(), 2), kPrimOk);
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(ippsMulC_32f_I(2.0f, v.data(), 2), kPrimOk);
    EXPECT_EQ(v, (std::vector<float>{0.5f, 8.0f}));
    EXPECT_EQ(ippsDivC_32f_I(0.0f, v.data(), 2), kPrimDivByZeroErr);
    EXPECT_EQ(ippsDivC_32f_I(4.0f, v.data(), 2), kPrimOk);
    EXPECT_EQ(v, (std::vector<float>{0.125f, 2.0f}));
    EXPECT_EQ(ippsSubCRev_32f_I(1.0f, v.data(), 2), kPrimOk);
    EXPECT_EQ(v, (std::vector<float>{0.875f, -1.0f}));
    EXPECT_EQ(ippsSqr_32f_I(v.data(), 2), kPrimOk);
    EXPECT_EQ(v[1], 1.0f);
    EXPECT_EQ(ippsThreshold_32f_I(v.data(), 2, 0.9f, kPrimClipAbove), kPrimOk);
    EXPECT_EQ(v, (std::vector<float>{0.765625f, 0.9f}));
    EXPECT_EQ(ippsNormalize_32f(v.data(), out.data(), 2, 0.0f, 1e-39f), kPrimDivByZeroErr);
    EXPECT_EQ(ippsNormalize_32f(v.data(), out.data(), 2, 0.9f, 0.5f), kPrimOk);
    EXPECT_EQ(out[1], 0.0f);
}

} // namespace
