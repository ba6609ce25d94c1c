#include "tests/support/RandomData.h"
#include "tests/transforms/Reference.h"
#include "transforms/FFT.h"

#include <gtest/gtest.h>

#include <fftw3.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using reference::Cx;

struct RealSpec {
    FFTSpec *spec = nullptr;
    RealSpec(int order, int flag) { EXPECT_EQ(ippsFFTInitAlloc_R_64f(&spec, order, flag, 0), 0); }
    ~RealSpec() { ippsFFTFree_R_64f(spec); }
};

/// The spectrum of real data as R[0..N/2], I[0..N/2] from the direct DFT.
std::vector<Cx> Spectrum(const std::vector<double> &x) {
    std::vector<Cx> xl(x.begin(), x.end());
    auto y = reference::Dft(xl, -1);
    y.resize(x.size() / 2 + 1);
    return y;
}

/// Writes a half spectrum in one of the three layouts.
enum class Layout { CCS, Pack, Perm };
std::vector<double> InLayout(const std::vector<Cx> &X, std::size_t N, Layout layout) {
    std::vector<double> out(layout != Layout::CCS ? N : N == 1 ? 2 : N + 2);
    if (layout == Layout::CCS) {
        for (std::size_t k = 0; k <= N / 2; ++k) {
            out[2 * k] = double(X[k].real());
            out[2 * k + 1] = k == 0 || 2 * k == N ? 0.0 : double(X[k].imag());
        }
        if (N == 1)
            out[1] = 0.0;
        return out;
    }
    out[0] = double(X[0].real());
    if (N == 1)
        return out;
    const std::size_t nyquist = layout == Layout::Pack ? N - 1 : 1,
                      first = layout == Layout::Pack ? 1 : 2;
    out[nyquist] = double(X[N / 2].real());
    for (std::size_t k = 1; k < N / 2; ++k) {
        out[first + 2 * (k - 1)] = double(X[k].real());
        out[first + 2 * (k - 1) + 1] = double(X[k].imag());
    }
    return out;
}

using Transform = PrimitiveStatus (*)(const double *, double *, const FFTSpec *, std::uint8_t *);
struct LayoutCase {
    Layout layout;
    Transform forward, inverse;
};
const LayoutCase kLayouts[] = {
    {Layout::CCS, ippsFFTFwd_RToCCS_64f, ippsFFTInv_CCSToR_64f},
    {Layout::Pack, FFTForwardRealToPack, FFTInversePackToReal},
    {Layout::Perm, FFTForwardRealToPerm, FFTInversePermToReal},
};

// Every layout, flag and order up to 11 against the direct DFT; the round trip; in place.
TEST(FFTReal, LayoutsMatchDirectDftForEveryFlag) {
    for (const auto &lc : kLayouts)
        for (int order = 0; order <= 11; ++order)
            for (int flag : {1, 2, 4, 8}) {
                SCOPED_TRACE(testing::Message() << "layout " << int(lc.layout) << " order " << order
                                                << " flag " << flag);
                RealSpec s(order, flag);
                const std::size_t N = std::size_t{1} << order;
                const auto x = RandomValues<double>(N, 11 * order + flag);
                const double fs = flag == 1   ? 1.0 / N
                                  : flag == 4 ? 1.0 / std::sqrt(double(N))
                                              : 1.0;
                const double is = flag == 2   ? 1.0 / N
                                  : flag == 4 ? 1.0 / std::sqrt(double(N))
                                              : 1.0;
                const double tol = 1e-13 * std::max(1, order) * reference::Norm(x);
                const auto want = InLayout(Spectrum(x), N, lc.layout);
                std::vector<double> spectrum(want.size(), 99.0);
                ASSERT_EQ(lc.forward(x.data(), spectrum.data(), s.spec, nullptr), 0);
                for (std::size_t i = 0; i < want.size(); ++i)
                    EXPECT_NEAR(spectrum[i], want[i] * fs, tol * fs) << i;

                std::vector<double> inPlace = x;
                inPlace.resize(want.size());
                ASSERT_EQ(lc.forward(inPlace.data(), inPlace.data(), s.spec, nullptr), 0);
                EXPECT_EQ(inPlace, spectrum);

                std::vector<double> back(N);
                ASSERT_EQ(lc.inverse(spectrum.data(), back.data(), s.spec, nullptr), 0);
                for (std::size_t i = 0; i < N; ++i)
                    EXPECT_NEAR(back[i], x[i] * N * fs * is, tol * N * fs * is) << i;
                ASSERT_EQ(lc.inverse(inPlace.data(), inPlace.data(), s.spec, nullptr), 0);
                for (std::size_t i = 0; i < N; ++i)
                    EXPECT_EQ(inPlace[i], back[i]);
            }
}

// The CCS inverse never reads the imaginary slots of R[0] and R[N/2].
TEST(FFTReal, CcsInverseIgnoresImaginarySlotsOfRealBins) {
    for (int order : {0, 1, 3, 4, 9}) {
        RealSpec s(order, 8);
        const std::size_t N = std::size_t{1} << order;
        const auto x = RandomValues<double>(N, order);
        std::vector<double> ccs(N + 2);
        ASSERT_EQ(ippsFFTFwd_RToCCS_64f(x.data(), ccs.data(), s.spec, nullptr), 0);
        std::vector<double> a(N), b(N);
        ASSERT_EQ(ippsFFTInv_CCSToR_64f(ccs.data(), a.data(), s.spec, nullptr), 0);
        ccs[1] = 1e9;
        ccs[N + 1] = -1e9;
        ASSERT_EQ(ippsFFTInv_CCSToR_64f(ccs.data(), b.data(), s.spec, nullptr), 0);
        EXPECT_EQ(a, b);
    }
}

TEST(FFTReal, SmallOrderLayoutExamples) {
    RealSpec two(2, 8);
    const double x[4] = {1, 2, 3, 4};
    double perm[4], pack[4], back[4];
    ASSERT_EQ(FFTForwardRealToPerm(x, perm, two.spec, nullptr), 0);
    ASSERT_EQ(FFTForwardRealToPack(x, pack, two.spec, nullptr), 0);
    EXPECT_EQ(std::vector<double>(perm, perm + 4), (std::vector<double>{10, -2, -2, 2}));
    EXPECT_EQ(std::vector<double>(pack, pack + 4), (std::vector<double>{10, -2, 2, -2}));
    ASSERT_EQ(FFTInversePermToReal(perm, back, two.spec, nullptr), 0);
    EXPECT_EQ(std::vector<double>(back, back + 4), (std::vector<double>{4, 8, 12, 16}));

    RealSpec four(4, 8);
    std::vector<double> ones(18, 1.0), alternating(18);
    for (int i = 0; i < 16; ++i)
        alternating[i] = i % 2 ? -1.0 : 1.0;
    ASSERT_EQ(ippsFFTFwd_RToCCS_64f(ones.data(), ones.data(), four.spec, nullptr), 0);
    ASSERT_EQ(ippsFFTFwd_RToCCS_64f(alternating.data(), alternating.data(), four.spec, nullptr), 0);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(ones[i], i == 0 ? 16.0 : 0.0) << i;
        EXPECT_EQ(alternating[i], i == 16 ? 16.0 : 0.0) << i;
    }
}

// Real orders 12 to 23 against FFTW's real transform (the CCS layout is FFTW's r2c output).
TEST(FFTReal, MatchesFftwForLargeOrders) {
    for (int order = 12; order <= 23; ++order) {
        SCOPED_TRACE(testing::Message() << "order " << order);
        const int N = 1 << order;
        RealSpec s(order, 2);
        const auto x = RandomValues<double>(N, order);
        std::vector<double> ccs(N + 2), back(N);
        ASSERT_EQ(ippsFFTFwd_RToCCS_64f(x.data(), ccs.data(), s.spec, nullptr), 0);
        ASSERT_EQ(ippsFFTInv_CCSToR_64f(ccs.data(), back.data(), s.spec, nullptr), 0);
        std::vector<double> in = x, want(N + 2);
        fftw_plan plan = fftw_plan_dft_r2c_1d(
            N, in.data(), reinterpret_cast<fftw_complex *>(want.data()), FFTW_ESTIMATE);
        fftw_execute(plan);
        fftw_destroy_plan(plan);
        const double tol = 1e-13 * order * reference::Norm(x);
        EXPECT_LT(reference::MaxDiff(ccs, want), tol);
        EXPECT_LT(reference::MaxDiff(back, x), tol / std::sqrt(double(N)));
    }
}

// The single-precision transform against the double one, and its small-order examples.
TEST(FFTRealFloat, MatchesDoublePrecisionPerm) {
    for (int order = 0; order <= 23; order += (order < 16 ? 1 : 7)) {
        SCOPED_TRACE(testing::Message() << "order " << order);
        const std::size_t N = std::size_t{1} << order;
        FFTSpecFloat *fs = nullptr;
        ASSERT_EQ(FFTInitAllocRealFloat(&fs, order, 8, 0), 0);
        RealSpec ds(order, 8);
        const auto xf = RandomValues<float>(N, order);
        std::vector<double> xd(xf.begin(), xf.end()), want(N);
        std::vector<float> got(N), inPlace = xf;
        ASSERT_EQ(FFTForwardRealToPermFloat(xf.data(), got.data(), fs, nullptr), 0);
        ASSERT_EQ(FFTForwardRealToPermFloat(inPlace.data(), inPlace.data(), fs, nullptr), 0);
        ASSERT_EQ(FFTForwardRealToPerm(xd.data(), want.data(), ds.spec, nullptr), 0);
        EXPECT_EQ(got, inPlace);
        EXPECT_LT(reference::MaxDiff(got, want), 1e-6 * std::max(1, order) * reference::Norm(xd));
        EXPECT_EQ(FFTFreeRealFloat(fs), 0);
    }
}

TEST(FFTRealFloat, SmallOrderExamplesAndScaling) {
    FFTSpecFloat *s = nullptr;
    ASSERT_EQ(FFTInitAllocRealFloat(&s, 3, 8, 0), 0);
    float ones[8] = {1, 1, 1, 1, 1, 1, 1, 1}, impulse[8] = {0, 1, 0, 0, 0, 0, 0, 0}, out[8];
    ASSERT_EQ(FFTForwardRealToPermFloat(ones, out, s, nullptr), 0);
    EXPECT_EQ(std::vector<float>(out, out + 8), (std::vector<float>{8, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(FFTForwardRealToPermFloat(impulse, out, s, nullptr), 0);
    EXPECT_EQ(out[2], 0.70710677f);
    EXPECT_EQ(out[3], -0.70710677f);
    EXPECT_EQ(FFTFreeRealFloat(s), 0);

    ASSERT_EQ(FFTInitAllocRealFloat(&s, 4, 8, 0), 0);
    std::vector<float> x16(16, 1.0f), y16(16), want(16, 0.0f);
    ASSERT_EQ(FFTForwardRealToPermFloat(x16.data(), y16.data(), s, nullptr), 0);
    want[0] = 16;
    EXPECT_EQ(y16, want);
    for (int i = 1; i < 16; i += 2)
        x16[i] = -1.0f;
    ASSERT_EQ(FFTForwardRealToPermFloat(x16.data(), y16.data(), s, nullptr), 0);
    want[0] = 0;
    want[1] = 16; // R[N/2] stands second in Perm
    EXPECT_EQ(y16, want);
    EXPECT_EQ(s->scale, 0.0f) << "flag 8 scales nothing";
    EXPECT_EQ(s->scaleForward, 0);
    EXPECT_EQ(FFTFreeRealFloat(s), 0);

    ASSERT_EQ(FFTInitAllocRealFloat(&s, 2, 4, 0), 0);
    EXPECT_EQ(s->scale, 0.5f);
    EXPECT_EQ(FFTFreeRealFloat(s), 0);
    ASSERT_EQ(FFTInitAllocRealFloat(&s, 0, 1, 0), 0);
    EXPECT_EQ(s->scale, 1.0f);
    float one = 3.0f, scaled = 0;
    ASSERT_EQ(FFTForwardRealToPermFloat(&one, &scaled, s, nullptr), 0);
    EXPECT_EQ(scaled, 3.0f);
    EXPECT_EQ(FFTFreeRealFloat(s), 0);
}

} // namespace
