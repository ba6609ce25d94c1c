#include "primitives/complex/ComplexVector.h"

#include "tests/primitives/support/Bits.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace primitives;

namespace {

using C = TOWRealComplex;
using Vec = std::vector<C>;

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// Exact comparison that tells -0.0 from 0.0 and NaN patterns apart.
void ExpectSame(const Vec &actual, const Vec &expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(Bits(actual[i].Real), Bits(expected[i].Real)) << "re of element " << i;
        EXPECT_EQ(Bits(actual[i].Imaginary), Bits(expected[i].Imaginary)) << "im of element " << i;
    }
}

const Vec kA = {{1, 2}, {-3, 0.5}};
const Vec kB = {{3, 4}, {2, -1}};
constexpr C kC = {2, -3};

TEST(ComplexArithmetic, ElementWiseFormsTable) {
    using Run = std::function<PrimitiveStatus(Vec &)>;
    struct Case {
        const char *name;
        Run run;
        Vec expected;
    };
    const Case cases[] = {
        {"Add",
         [](Vec &v) { return ippsAdd_64fc(kA.data(), kB.data(), v.data(), 2); },
         {{4, 6}, {-1, -0.5}}},
        {"Add_I",
         [](Vec &v) {
             v = kB;
             return ippsAdd_64fc_I(kA.data(), v.data(), 2);
         },
         {{4, 6}, {-1, -0.5}}},
        {"Sub_I",
         [](Vec &v) {
             v = kB;
             return ippsSub_64fc_I(kA.data(), v.data(), 2);
         },
         {{2, 2}, {5, -1.5}}},
        {"Mul_I",
         [](Vec &v) {
             v = kB;
             return ippsMul_64fc_I(kA.data(), v.data(), 2);
         },
         {{-5, 10}, {-5.5, 4}}},
        {"AddC",
         [](Vec &v) { return ippsAddC_64fc(kA.data(), kC, v.data(), 2); },
         {{3, -1}, {-1, -2.5}}},
        {"AddC_I",
         [](Vec &v) {
             v = kA;
             return ippsAddC_64fc_I(kC, v.data(), 2);
         },
         {{3, -1}, {-1, -2.5}}},
        {"SubC",
         [](Vec &v) { return ippsSubC_64fc(kA.data(), kC, v.data(), 2); },
         {{-1, 5}, {-5, 3.5}}},
        {"SubC_I",
         [](Vec &v) {
             v = kA;
             return ippsSubC_64fc_I(kC, v.data(), 2);
         },
         {{-1, 5}, {-5, 3.5}}},
        {"SubCRev",
         [](Vec &v) { return ippsSubCRev_64fc(kA.data(), kC, v.data(), 2); },
         {{1, -5}, {5, -3.5}}},
        {"MulC",
         [](Vec &v) { return ippsMulC_64fc(kA.data(), kC, v.data(), 2); },
         {{8, 1}, {-4.5, 10}}},
        {"MulC_I",
         [](Vec &v) {
             v = kA;
             return ippsMulC_64fc_I(kC, v.data(), 2);
         },
         {{8, 1}, {-4.5, 10}}},
        {"Sqr", [](Vec &v) { return ippsSqr_64fc(kB.data(), v.data(), 2); }, {{-7, 24}, {3, -4}}},
        {"Sqr_I",
         [](Vec &v) {
             v = kB;
             return ippsSqr_64fc_I(v.data(), 2);
         },
         {{-7, 24}, {3, -4}}},
        {"Conjugate",
         [](Vec &v) { return ConjugateComplexVector(kA.data(), v.data(), 2); },
         {{1, -2}, {-3, -0.5}}},
        {"ConjugateInPlace",
         [](Vec &v) {
             v = kA;
             return ConjugateComplexVectorInPlace(v.data(), 2);
         },
         {{1, -2}, {-3, -0.5}}},
        {"Copy", [](Vec &v) { return CopyComplexVector(kA.data(), v.data(), 2); }, kA},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Vec out(2);
        EXPECT_EQ(c.run(out), kPrimOk);
        ExpectSame(out, c.expected);
    }
}

TEST(ComplexArithmetic, DivisionUsesTheReciprocalOfTheNorm) {
    // (1/d) times the product differs from a plain quotient in the last bit here: (1/9) 15 < 5/3.
    Vec v = {{5, 0}, {1, 0}, {5, 5}, {2, 3}};
    const Vec divisors = {{3, 0}, {0, 1}, {0, 0}, {-0.0, 0}};
    ASSERT_EQ(ippsDiv_64fc_I(divisors.data(), v.data(), 4), kPrimDivByZero);
    const double nan = std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});
    ExpectSame(v, {{(1.0 / 9) * 15, 0}, {0, -1}, {nan, nan}, {nan, nan}});
    EXPECT_NE(v[0].Real, 5.0 / 3);
}

TEST(ComplexArithmetic, DivisionByAConstant) {
    Vec v = {{2, 0}, {0, 4}};
    ASSERT_EQ(ippsDivC_64fc_I({0, 2}, v.data(), 2), kPrimOk);
    ExpectSame(v, {{0, -1}, {2, 0}});
    Vec out(2, C{9, 9});
    EXPECT_EQ(ippsDivC_64fc(v.data(), {0, 0}, out.data(), 2), kPrimDivByZeroErr);
    ExpectSame(out, Vec(2, C{9, 9}));
    EXPECT_EQ(ippsDivC_64fc(v.data(), {0, 0}, nullptr, 2), kPrimNullPtr);
    EXPECT_EQ(ippsDivC_64fc(v.data(), {0, 0}, out.data(), 0), kPrimSizeErr);
}

TEST(ComplexArithmetic, PrincipalSquareRootInEveryQuadrant) {
    const Vec src = {{-4, 0}, {0, -2}, {3, 4}, {-3, -4}, {-3, 4}, {0, 0}, {0, 8}};
    Vec dst(src.size());
    ASSERT_EQ(ippsSqrt_64fc(src.data(), dst.data(), 7), kPrimOk);
    ExpectSame(dst, {{0, 2}, {1, -1}, {2, 1}, {1, -2}, {1, 2}, {0, 0}, {2, 2}});
    Vec nan = {{std::nan(""), 4}};
    ASSERT_EQ(ippsSqrt_64fc_I(nan.data(), 1), kPrimOk);
    EXPECT_TRUE(std::isnan(nan[0].Real) && std::isnan(nan[0].Imaginary));
}

TEST(ComplexArithmetic, MagnitudeClipKeepsThePhase) {
    Vec above = {{3, 4}, {0.3, 0.4}};
    ASSERT_EQ(ippsThreshold_64fc_I(above.data(), 2, 1.0, 4), kPrimOk);
    EXPECT_DOUBLE_EQ(above[0].Real, 0.6);
    EXPECT_DOUBLE_EQ(above[0].Imaginary, 0.8);
    ExpectSame({above[1]}, {{0.3, 0.4}});

    // A zero element clipped below becomes (level, 0) out of place; in place only re is set.
    const Vec below = {{0, -0.0}, {0.3, 0.4}, {3, 4}};
    Vec out(3);
    ASSERT_EQ(ippsThreshold_64fc(below.data(), out.data(), 3, 1.0, 0), kPrimOk);
    ExpectSame({out[0], out[2]}, {{1, 0}, {3, 4}});
    EXPECT_DOUBLE_EQ(out[1].Real, 0.6);
    EXPECT_DOUBLE_EQ(out[1].Imaginary, 0.8);
    Vec inPlace = below;
    ASSERT_EQ(ippsThreshold_64fc_I(inPlace.data(), 3, 1.0, 0), kPrimOk);
    ExpectSame({inPlace[0]}, {{1, -0.0}});

    EXPECT_EQ(ippsThreshold_64fc(below.data(), out.data(), 3, -1.0, 4), kPrimThresholdNegative);
    EXPECT_EQ(ippsThreshold_64fc_I(inPlace.data(), 3, std::nan(""), 0), kPrimThresholdNegative);
}

TEST(ComplexArithmetic, Normalize) {
    const Vec src = {{3, 5}, {1, 1}};
    Vec dst(2);
    EXPECT_EQ(ippsNormalize_64fc(src.data(), dst.data(), 2, {1, 1}, 1e-310), kPrimDivByZeroErr);
    EXPECT_EQ(ippsNormalize_64fc(src.data(), dst.data(), 2, {1, 1}, std::nan("")),
              kPrimDivByZeroErr);
    ASSERT_EQ(ippsNormalize_64fc(src.data(), dst.data(), 2, {1, 1}, -2), kPrimOk);
    ExpectSame(dst, {{-1, -2}, {-0.0, -0.0}});
}

TEST(ComplexArithmetic, RealValuedMeasures) {
    const Vec src = {{3, 4}, {0, 1}, {1e155, 1e155}};
    std::vector<double> power(3), magnitude(3), phase(3);
    ASSERT_EQ(ippsPowerSpectr_64fc(src.data(), power.data(), 3), kPrimOk);
    ASSERT_EQ(ippsMagnitude_64fc(src.data(), magnitude.data(), 3), kPrimOk);
    ASSERT_EQ(ippsPhase_64fc(src.data(), phase.data(), 3), kPrimOk);
    EXPECT_EQ(power[0], 25.0);
    EXPECT_EQ(magnitude[0], 5.0);
    EXPECT_EQ(magnitude[2], INFINITY); // no hypot: the squares overflow
    EXPECT_EQ(phase[1], std::atan2(1.0, 0.0));
}

TEST(ComplexArithmetic, HalfSpectrumExpansion) {
    const C a{1, 1}, b{2, 3}, c{4, 5}, junk{9, 9};
    Vec even = {a, b, c, junk};
    ASSERT_EQ(ippsConjCcs_64fc_I(even.data(), 4), kPrimOk);
    ExpectSame(even, {a, b, c, {2, -3}});
    Vec odd = {a, b, c, junk, junk};
    ASSERT_EQ(ippsConjCcs_64fc_I(odd.data(), 5), kPrimOk);
    ExpectSame(odd, {a, b, c, {4, -5}, {2, -3}});
}

// The vector sums test the length first; the rest test the pointers first.
TEST(ComplexArithmetic, CheckOrder) {
    C v[1] = {};
    EXPECT_EQ(ippsAdd_64fc(nullptr, nullptr, nullptr, 0), kPrimSizeErr);
    EXPECT_EQ(ippsAdd_64fc_I(nullptr, nullptr, 0), kPrimSizeErr);
    EXPECT_EQ(ippsSub_64fc_I(nullptr, v, 0), kPrimSizeErr);
    EXPECT_EQ(ippsAdd_64fc(v, nullptr, v, 1), kPrimNullPtr);
    EXPECT_EQ(ippsMul_64fc_I(nullptr, nullptr, 0), kPrimNullPtr);
    EXPECT_EQ(ippsDiv_64fc_I(v, nullptr, 0), kPrimNullPtr);
    EXPECT_EQ(ippsMulC_64fc_I({1, 1}, v, 0), kPrimSizeErr);
    EXPECT_EQ(ippsConjCcs_64fc_I(nullptr, 4), kPrimNullPtr);
    EXPECT_EQ(CopyComplexVector(v, v, -1), kPrimSizeErr);
    EXPECT_EQ(ippsPhase_64fc(v, nullptr, 1), kPrimNullPtr);
}

} // namespace
