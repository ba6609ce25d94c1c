#include "tests/support/RandomData.h"
#include "tests/transforms/Reference.h"
#include "transforms/FFT.h"

#include <gtest/gtest.h>

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using reference::Cx;

struct SpecHolder {
    FFTSpec *spec = nullptr;
    ~SpecHolder() {
        if (spec)
            (spec->kind == kFFTKindComplex ? ippsFFTFree_C_64fc : ippsFFTFree_R_64f)(spec);
    }
};

double ScaleOf(int flag, double N, bool inverse) {
    switch (flag) {
    case 1:
        return inverse ? 1.0 : 1.0 / N;
    case 2:
        return inverse ? 1.0 / N : 1.0;
    case 4:
        return 1.0 / std::sqrt(N);
    default:
        return 1.0;
    }
}

std::vector<TOWRealComplex> RandomComplex(std::size_t n, unsigned seed) {
    const auto v = RandomValues<double>(2 * n, seed);
    std::vector<TOWRealComplex> x(n);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = {v[2 * i], v[2 * i + 1]};
    return x;
}

double ComplexNorm(const std::vector<TOWRealComplex> &x) {
    long double s = 0;
    for (const auto &c : x)
        s += (long double)c.Real * c.Real + (long double)c.Imaginary * c.Imaginary;
    return double(std::sqrt(s));
}

// Every order up to 10 and every flag against the direct DFT, both directions, in and out of place.
TEST(FFTComplex, MatchesDirectDftForEveryFlagAndSmallOrder) {
    for (int order = 0; order <= 10; ++order)
        for (int flag : {1, 2, 4, 8}) {
            SCOPED_TRACE(testing::Message() << "order " << order << " flag " << flag);
            SpecHolder h;
            ASSERT_EQ(ippsFFTInitAlloc_C_64fc(&h.spec, order, flag, 0), 0);
            const std::size_t N = std::size_t{1} << order;
            const auto x = RandomComplex(N, 7 + order);
            std::vector<Cx> xl(N);
            for (std::size_t i = 0; i < N; ++i)
                xl[i] = Cx(x[i].Real, x[i].Imaginary);
            const double tol = 1e-13 * std::max(1, order) * ComplexNorm(x);
            for (bool inverse : {false, true}) {
                const auto want = reference::Dft(xl, inverse ? 1 : -1);
                const double s = ScaleOf(flag, double(N), inverse);
                auto run = inverse ? ippsFFTInv_CToC_64fc : ippsFFTFwd_CToC_64fc;
                std::vector<TOWRealComplex> out(N), inPlace = x;
                ASSERT_EQ(run(x.data(), out.data(), h.spec, nullptr), 0);
                ASSERT_EQ(run(inPlace.data(), inPlace.data(), h.spec, nullptr), 0);
                for (std::size_t k = 0; k < N; ++k) {
                    EXPECT_NEAR(out[k].Real, double(want[k].real()) * s, tol * s) << k;
                    EXPECT_NEAR(out[k].Imaginary, double(want[k].imag()) * s, tol * s) << k;
                    EXPECT_EQ(out[k].Real, inPlace[k].Real);
                    EXPECT_EQ(out[k].Imaginary, inPlace[k].Imaginary);
                }
            }
        }
}

// Orders that take the blocked form and one, two and three split levels, against FFTW; in place
// gives exactly the out-of-place values.
TEST(FFTComplex, MatchesFftwForLargeOrders) {
    for (int order = 11; order <= 22; ++order) {
        SCOPED_TRACE(testing::Message() << "order " << order);
        const int N = 1 << order;
        SpecHolder h;
        ASSERT_EQ(ippsFFTInitAlloc_C_64fc(&h.spec, order, 8, 0), 0);
        const auto x = RandomComplex(N, order);
        std::vector<TOWRealComplex> out(N), back(N);
        ASSERT_EQ(ippsFFTFwd_CToC_64fc(x.data(), out.data(), h.spec, nullptr), 0);
        ASSERT_EQ(ippsFFTInv_CToC_64fc(out.data(), back.data(), h.spec, nullptr), 0);
        std::vector<TOWRealComplex> inPlace = x;
        ASSERT_EQ(ippsFFTFwd_CToC_64fc(inPlace.data(), inPlace.data(), h.spec, nullptr), 0);

        std::vector<TOWRealComplex> want(N), in = x;
        fftw_plan plan = fftw_plan_dft_1d(N, reinterpret_cast<fftw_complex *>(in.data()),
                                          reinterpret_cast<fftw_complex *>(want.data()),
                                          FFTW_FORWARD, FFTW_ESTIMATE);
        fftw_execute(plan);
        fftw_destroy_plan(plan);
        const double tol = 1e-13 * order * ComplexNorm(x);
        double err = 0, errBack = 0;
        bool same = true;
        for (int k = 0; k < N; ++k) {
            err = std::max({err, std::abs(out[k].Real - want[k].Real),
                            std::abs(out[k].Imaginary - want[k].Imaginary)});
            errBack = std::max({errBack, std::abs(back[k].Real / N - x[k].Real),
                                std::abs(back[k].Imaginary / N - x[k].Imaginary)});
            same =
                same && inPlace[k].Real == out[k].Real && inPlace[k].Imaginary == out[k].Imaginary;
        }
        EXPECT_LT(err, tol);
        EXPECT_LT(errBack, tol / std::sqrt(double(N)));
        EXPECT_TRUE(same) << "in place differs from out of place";
    }
}

// The engine groups columns by where the caller's array starts within a cache line, and reads the
// 64- and 128-point sources at odd offsets: every start gives exactly the values of a line-aligned
// array, in place and out of place, both directions.
TEST(FFTComplex, ArrayStartWithinCacheLineChangesNoBit) {
    for (int order : {6, 7, 14, 15}) {
        SCOPED_TRACE(testing::Message() << "order " << order);
        const std::size_t values = std::size_t{2} << order;
        SpecHolder h;
        ASSERT_EQ(ippsFFTInitAlloc_C_64fc(&h.spec, order, 2, 0), 0);
        const auto x = RandomValues(values, order);
        // Room for an offset of up to seven doubles past a 64-byte boundary.
        auto lineAligned = [](std::vector<double> &v) {
            auto at = reinterpret_cast<std::uintptr_t>(v.data());
            return v.data() + ((64 - at % 64) % 64) / sizeof(double);
        };
        std::vector<double> srcStore(values + 16), dstStore(values + 16);
        for (bool inverse : {false, true}) {
            auto run = inverse ? ippsFFTInv_CToC_64fc : ippsFFTFwd_CToC_64fc;
            auto transform = [&](std::size_t offset, bool inPlace) {
                double *src = lineAligned(srcStore) + offset, *dst = lineAligned(dstStore) + offset;
                std::copy(x.begin(), x.end(), src);
                if (inPlace)
                    dst = src;
                EXPECT_EQ(run(reinterpret_cast<const TOWRealComplex *>(src),
                              reinterpret_cast<TOWRealComplex *>(dst), h.spec, nullptr),
                          0);
                return std::vector<double>(dst, dst + values);
            };
            const auto want = transform(0, false);
            for (std::size_t offset : {1, 2, 4, 6})
                for (bool inPlace : {false, true})
                    EXPECT_TRUE(transform(offset, inPlace) == want)
                        << "offset " << offset << (inPlace ? " in place" : " out of place")
                        << (inverse ? " inverse" : " forward");
        }
    }
}

} // namespace
