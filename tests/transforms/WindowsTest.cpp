#include "transforms/Windows.h"
#include "tests/support/RandomData.h"
#include "tests/transforms/Reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

/// Applies a window to ones through the out-of-place form and returns the weights.
std::vector<double>
Weights(std::function<PrimitiveStatus(const double *, double *, std::int32_t)> window, int n) {
    std::vector<double> ones(n, 1.0), w(n, -7.0);
    EXPECT_EQ(window(ones.data(), w.data(), n), 0);
    return w;
}

// Every window against its formula at odd and even lengths, and the three forms agree.
TEST(Windows, MatchTheirFormulas) {
    using Form = std::function<double(int n, int N)>;
    auto t = [](int n, int N) { return 2 * kPi * n / (N - 1); };
    const struct {
        const char *name;
        PrimitiveStatus (*out)(const double *, double *, std::int32_t, double);
        PrimitiveStatus (*inPlace)(double *, std::int32_t, double);
        PrimitiveStatus (*complexInPlace)(TOWRealComplex *, std::int32_t, double);
        Form formula;
    } cases[] = {
        {"Bartlett",
         [](const double *s, double *d, std::int32_t n, double) {
             return ippsWinBartlett_64f(s, d, n);
         },
         [](double *x, std::int32_t n, double) { return ippsWinBartlett_64f_I(x, n); },
         [](TOWRealComplex *x, std::int32_t n, double) { return ippsWinBartlett_64fc_I(x, n); },
         [](int n, int N) {
             return n <= (N - 1) / 2 ? 2.0 * n / (N - 1) : 2.0 * (N - 1 - n) / (N - 1);
         }},
        {"Hann",
         [](const double *s, double *d, std::int32_t n, double) {
             return ippsWinHann_64f(s, d, n);
         },
         [](double *x, std::int32_t n, double) { return ippsWinHann_64f_I(x, n); },
         [](TOWRealComplex *x, std::int32_t n, double) { return ippsWinHann_64fc_I(x, n); },
         [&](int n, int N) { return 0.5 - 0.5 * std::cos(t(n, N)); }},
        {"Hamming",
         [](const double *s, double *d, std::int32_t n, double) {
             return ippsWinHamming_64f(s, d, n);
         },
         [](double *x, std::int32_t n, double) { return ippsWinHamming_64f_I(x, n); },
         [](TOWRealComplex *x, std::int32_t n, double) { return ippsWinHamming_64fc_I(x, n); },
         [&](int n, int N) { return 0.54 - 0.46 * std::cos(t(n, N)); }},
        {"Blackman", ippsWinBlackman_64f, ippsWinBlackman_64f_I, ippsWinBlackman_64fc_I,
         [&](int n, int N) {
             return 0.42 - 0.5 * std::cos(t(n, N)) + 0.08 * std::cos(2 * t(n, N));
         }},
    };
    for (const auto &c : cases)
        for (int N : {4, 5, 8, 33, 1000}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << N);
            const auto x = RandomValues<double>(N, N);
            std::vector<double> out(N), inPlace = x;
            std::vector<TOWRealComplex> cx(N);
            for (int n = 0; n < N; ++n)
                cx[n] = {x[n], -2 * x[n]};
            ASSERT_EQ(c.out(x.data(), out.data(), N, -0.16), 0);
            ASSERT_EQ(c.inPlace(inPlace.data(), N, -0.16), 0);
            ASSERT_EQ(c.complexInPlace(cx.data(), N, -0.16), 0);
            EXPECT_EQ(out, inPlace);
            const auto w = Weights(
                [&](const double *s, double *d, std::int32_t n) { return c.out(s, d, n, -0.16); },
                N);
            for (int n = 0; n < N; ++n) {
                EXPECT_NEAR(w[n], c.formula(n, N), 1e-12) << n;
                EXPECT_EQ(out[n], x[n] * w[n]) << n;
                EXPECT_EQ(cx[n].Real, x[n] * w[n]) << n;
                EXPECT_EQ(cx[n].Imaginary, (-2 * x[n]) * w[n]) << n;
            }
        }
}

TEST(Windows, ShortLengthsAndEnds) {
    const double inf = INFINITY;
    std::vector<double> x = {inf, 2, inf};
    ASSERT_EQ(ippsWinBartlett_64f_I(x.data(), 3), 0);
    EXPECT_EQ(x, (std::vector<double>{0, 2, 0})) << "ends are set, not multiplied";
    x = {inf, 2, 3, inf};
    ASSERT_EQ(ippsWinBartlett_64f_I(x.data(), 4), 0);
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(x[3], 0);
    EXPECT_DOUBLE_EQ(x[1], 2 * (2.0 / 3));
    x = {5, 2, 5};
    ASSERT_EQ(ippsWinBlackman_64f_I(x.data(), 3, -0.16), 0);
    EXPECT_EQ(x, (std::vector<double>{0, 2, 0}));
    EXPECT_EQ(Weights(ippsWinHann_64f, 3), (std::vector<double>{0, 1, 0}));
    const auto hamming = Weights(ippsWinHamming_64f, 3);
    EXPECT_DOUBLE_EQ(hamming[0], 0.08);
    EXPECT_EQ(hamming[1], 1);
    const auto bartlett = Weights(ippsWinBartlett_64f, 5);
    EXPECT_EQ(bartlett, (std::vector<double>{0, 0.5, 1, 0.5, 0}));
    const auto even = Weights(ippsWinHann_64f, 6);
    EXPECT_EQ(even[2], even[3]);
    EXPECT_LT(even[2], 1.0);

    double v[2] = {1, 1};
    EXPECT_EQ(ippsWinHann_64f_I(v, 2), kPrimSizeErr);
    EXPECT_EQ(ippsWinBartlett_64f(v, v, 2), kPrimSizeErr);
    EXPECT_EQ(ippsWinBlackman_64fc_I(nullptr, 2, 0.0), kPrimNullPtr);
    EXPECT_EQ(ippsWinHamming_64f(v, nullptr, 5), kPrimNullPtr);
    EXPECT_EQ(v[0], 1.0);
}

TEST(Windows, KaiserAgainstBesselFunction) {
    for (float alpha : {0.5f, 2.0f, 7.0f, -3.0f})
        for (int N : {2, 5, 64, 81}) {
            SCOPED_TRACE(testing::Message() << alpha << " " << N);
            const auto w =
                Weights([&](const double *s, double *d,
                            std::int32_t n) { return ippsWinKaiser_64f(s, d, n, alpha); },
                        N);
            const double a = std::fabs(double(alpha)),
                         denominator = std::cyl_bessel_i(0.0, a * (N - 1) / 2);
            for (int n = 0; n < N; ++n) {
                const double want =
                    std::cyl_bessel_i(0.0, a * std::sqrt(double(n) * (N - 1 - n))) / denominator;
                EXPECT_NEAR(w[n], want, 2e-5 * want) << n;
            }
        }
    const auto flat = Weights(
        [](const double *s, double *d, std::int32_t n) { return ippsWinKaiser_64f(s, d, n, 0.0f); },
        9);
    EXPECT_EQ(flat, std::vector<double>(9, 1.0));
}

TEST(Windows, KaiserLimitsAndLongWindows) {
    double x[3] = {4, 5, 6}, y[3] = {0, 0, 0};
    ASSERT_EQ(ippsWinKaiser_64f(x, y, 1, 3.0f), 0);
    EXPECT_EQ(y[0], 4);
    ASSERT_EQ(ippsWinKaiser_64f_I(x, 1, 3.0f), 0);
    EXPECT_EQ(x[0], 4);
    EXPECT_EQ(ippsWinKaiser_64f_I(x, 3, 308.0f), 0) << "0.5 * |alpha| * (N-1) = 308 is accepted";
    EXPECT_EQ(ippsWinKaiser_64f_I(x, 3, 308.1f), kPrimWindowParamErr);
    EXPECT_EQ(ippsWinKaiser_64fc_I(nullptr, 3, 1.0f), kPrimNullPtr);
    EXPECT_EQ(ippsWinKaiser_64f(x, y, 0, 1.0f), kPrimSizeErr);

    // n * (N-1-n) passes 2^31 here; the window stays finite and symmetric.
    const int N = 200001;
    const auto w = Weights([](const double *s, double *d,
                              std::int32_t n) { return ippsWinKaiser_64f(s, d, n, 1e-4f); },
                           N);
    for (int n : {0, 50000, 99999, 100000}) {
        EXPECT_TRUE(std::isfinite(w[n])) << n;
        EXPECT_EQ(w[n], w[N - 1 - n]);
    }
    EXPECT_GT(w[100000], w[0]);
}

} // namespace
