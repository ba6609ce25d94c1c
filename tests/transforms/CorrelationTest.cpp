#include "transforms/Correlation.h"
#include "tests/transforms/Reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

namespace {

using Cl = std::complex<long double>;

/// Cross-correlation by definition: sum of conj(a[i]) * b[i + lag] (conj is a no-op on reals).
template <typename E>
std::vector<Cl> Reference(const std::vector<E> &a, const std::vector<E> &b, long lowLag, long count,
                          double &scale) {
    auto cl = [](const E &e) {
        if constexpr (std::is_same_v<E, double>)
            return Cl(e, 0);
        else
            return Cl(e.Real, e.Imaginary);
    };
    std::vector<Cl> out(count);
    long double mag = 0;
    for (long k = 0; k < count; ++k)
        for (long i = 0; i < long(a.size()); ++i) {
            const long j = i + lowLag + k;
            if (j < 0 || j >= long(b.size()))
                continue;
            out[k] += std::conj(cl(a[i])) * cl(b[j]);
            mag += std::abs(cl(a[i])) * std::abs(cl(b[j]));
        }
    scale = double(mag) / double(std::max(1L, count));
    return out;
}

std::vector<TOWRealComplex> ComplexIntegers(std::size_t n, unsigned seed) {
    const auto v = reference::RandomIntegers(2 * n, seed);
    std::vector<TOWRealComplex> x(n);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = {v[2 * i], v[2 * i + 1]};
    return x;
}

/// Compares exactly (direct paths on integers) or within the FFT tolerance.
template <typename E>
void ExpectMatches(const std::vector<E> &got, const std::vector<Cl> &want, bool exact,
                   double scale) {
    ASSERT_EQ(got.size(), want.size());
    const double tol = exact ? 0.0 : 1e-12 * scale;
    for (std::size_t k = 0; k < got.size(); ++k) {
        if constexpr (std::is_same_v<E, double>) {
            EXPECT_NEAR(got[k], double(want[k].real()), tol) << k;
        } else {
            EXPECT_NEAR(got[k].Real, double(want[k].real()), tol) << k;
            EXPECT_NEAR(got[k].Imaginary, double(want[k].imag()), tol) << k;
        }
    }
}

TEST(RealCorrelation, SmallExamples) {
    const double src[3] = {1, 2, 3};
    std::vector<double> dst(4, 9.0);
    ASSERT_EQ(ippsAutoCorr_64f(src, 3, dst.data(), 4), 0);
    EXPECT_EQ(dst, (std::vector<double>{14, 8, 3, 0}));
    ASSERT_EQ(ippsAutoCorr_NormA_64f(src, 3, dst.data(), 4), 0);
    EXPECT_EQ(dst, (std::vector<double>{14 * (1.0 / 3), 8 * (1.0 / 3), 3 * (1.0 / 3), 0}));
    ASSERT_EQ(ippsAutoCorr_NormB_64f(src, 3, dst.data(), 4), 0);
    EXPECT_EQ(dst, (std::vector<double>{14.0 / 3, 4, 3, 0}));
    const double four[4] = {1, 2, 3, 4};
    ASSERT_EQ(ippsAutoCorr_NormA_64f(four, 4, dst.data(), 2), 0);
    EXPECT_EQ(dst[0], 30 * 0.25);
    EXPECT_EQ(dst[1], 20 * 0.25);
    ASSERT_EQ(ippsAutoCorr_NormB_64f(four, 4, dst.data(), 2), 0);
    EXPECT_EQ(dst[0], 30.0 / 4);
    EXPECT_EQ(dst[1], 20.0 / 3);

    const double a[2] = {1, 2}, b[3] = {1, 0, 0};
    ASSERT_EQ(ippsCrossCorr_64f(a, 2, b, 3, dst.data(), 4, -1), 0);
    EXPECT_EQ(dst, (std::vector<double>{2, 1, 0, 0}));
    dst.assign(3, 9.0);
    ASSERT_EQ(ippsCrossCorr_64f(a, 2, b, 3, dst.data(), 3, -(2 + 5)), 0);
    EXPECT_EQ(dst, (std::vector<double>(3, 0.0)));
    dst.assign(3, 9.0);
    ASSERT_EQ(ippsCrossCorr_64f(a, 2, b, 3, dst.data(), 3, 3), 0);
    EXPECT_EQ(dst, (std::vector<double>(3, 0.0)));
}

TEST(RealCorrelation, Statuses) {
    double x[4] = {1, 2, 3, 4}, d[4];
    EXPECT_EQ(ippsAutoCorr_64f(x, 0, nullptr, 4), kPrimNullPtr);
    EXPECT_EQ(ippsAutoCorr_NormB_64f(nullptr, 4, d, 4), kPrimNullPtr);
    EXPECT_EQ(ippsAutoCorr_NormA_64f(x, 4, d, 0), kPrimSizeErr);
    EXPECT_EQ(ippsCrossCorr_64f(x, 4, x, 4, nullptr, 0, 0), kPrimNullPtr);
    EXPECT_EQ(ippsCrossCorr_64f(x, 4, x, 0, d, 4, 0), kPrimSizeErr);
    TOWRealComplex c[2] = {};
    EXPECT_EQ(ippsAutoCorr_64fc(c, 2, nullptr, 2), kPrimNullPtr);
    EXPECT_EQ(ippsAutoCorr_NormB_64fc(c, -1, c, 2), kPrimSizeErr);
    EXPECT_EQ(ippsCrossCorr_64fc(nullptr, 2, c, 2, c, 2, 0), kPrimNullPtr);
    EXPECT_EQ(ippsCrossCorr_64fc(c, 2, c, 2, c, 0, 0), kPrimSizeErr);
}

// Autocorrelation on both sides of its direct limit, with a longer destination.
template <typename E>
void AutoAcrossLimit(std::vector<E> (*make)(std::size_t, unsigned),
                     PrimitiveStatus (*autoCorr)(const E *, std::int32_t, E *, std::int32_t),
                     int limit) {
    for (int lags : {limit - 1, limit}) {
        SCOPED_TRACE(lags);
        const auto x = make(lags, lags);
        std::vector<E> dst(lags + 7);
        ASSERT_EQ(autoCorr(x.data(), lags, dst.data(), lags + 7), 0);
        double scale = 0;
        auto want = Reference(x, x, 0, lags + 7, scale);
        ExpectMatches(dst, want, lags < limit, scale);
        const E zero{};
        for (int k = lags; k < lags + 7; ++k)
            EXPECT_EQ(std::memcmp(&dst[k], &zero, sizeof(E)), 0) << "lag " << k;
    }
}

TEST(RealCorrelation, AutoDirectBelow600FftFrom600) {
    AutoAcrossLimit<double>(reference::RandomIntegers, ippsAutoCorr_64f, 600);
}

TEST(ComplexCorrelation, AutoDirectBelow96FftFrom96) {
    AutoAcrossLimit<TOWRealComplex>(ComplexIntegers, ippsAutoCorr_64fc, 96);
}

// Cross-correlations over lag ranges that start and end outside the overlap, both length
// orders, and both sides of the 512 cost threshold.
template <typename E>
void CrossCases(std::vector<E> (*make)(std::size_t, unsigned),
                PrimitiveStatus (*cross)(const E *, std::int32_t, const E *, std::int32_t, E *,
                                         std::int32_t, std::int32_t)) {
    const struct {
        int n1, n2, count, low;
        bool direct;
    } cases[] = {
        {40, 70, 140, -50, true},
        {70, 40, 140, -90, true},
        {5, 300, 320, -10, true},
        {300, 5, 320, -310, true},
        {600, 600, 511, -255, true},
        {600, 600, 512, -256, false},
        {1000, 3000, 900, -800, false},
        {3000, 1000, 1500, -2500, true},
        {1, 1, 3, -1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n1 << " " << c.n2 << " " << c.count << " " << c.low);
        const auto a = make(c.n1, c.n1), b = make(c.n2, c.n2 + 3);
        std::vector<E> dst(c.count);
        ASSERT_EQ(cross(a.data(), c.n1, b.data(), c.n2, dst.data(), c.count, c.low), 0);
        double scale = 0;
        const auto want = Reference(a, b, c.low, c.count, scale);
        ExpectMatches(dst, want, c.direct, scale);
    }
}

TEST(RealCorrelation, CrossPathsAndLagRanges) {
    CrossCases<double>(reference::RandomIntegers, ippsCrossCorr_64f);
}

TEST(ComplexCorrelation, CrossPathsAndLagRanges) {
    CrossCases<TOWRealComplex>(ComplexIntegers, ippsCrossCorr_64fc);
}

TEST(ComplexCorrelation, SmallExamplesAndNormalisations) {
    const TOWRealComplex src[2] = {{1, 0}, {0, 1}};
    TOWRealComplex dst[3];
    ASSERT_EQ(ippsAutoCorr_64fc(src, 2, dst, 3), 0);
    EXPECT_EQ(dst[0].Real, 2);
    EXPECT_EQ(dst[0].Imaginary, 0);
    EXPECT_EQ(dst[1].Real, 0);
    EXPECT_EQ(dst[1].Imaginary, 1);
    EXPECT_EQ(dst[2].Real, 0);
    ASSERT_EQ(ippsAutoCorr_NormB_64fc(src, 2, dst, 2), 0);
    EXPECT_EQ(dst[0].Real, 1);
    EXPECT_EQ(dst[1].Imaginary, 1);
    ASSERT_EQ(ippsAutoCorr_NormA_64fc(src, 2, dst, 2), 0);
    EXPECT_EQ(dst[0].Real, 1);
    EXPECT_EQ(dst[1].Imaginary, 0.5);
    const TOWRealComplex i[1] = {{0, 1}}, one[1] = {{1, 0}};
    ASSERT_EQ(ippsCrossCorr_64fc(i, 1, one, 1, dst, 1, 0), 0);
    EXPECT_EQ(dst[0].Real, 0);
    EXPECT_EQ(dst[0].Imaginary, -1);
}

} // namespace
