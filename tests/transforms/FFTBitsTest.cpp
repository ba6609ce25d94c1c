#include "tests/support/RandomData.h"
#include "transforms/FFT.h"

#include <fftw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

/// FNV-1a over the bytes of the doubles.
std::uint64_t BitsHashOf(const std::vector<double> &values) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (double v : values) {
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        for (unsigned char b : bytes)
            h = (h ^ b) * 0x100000001b3ULL;
    }
    return h;
}

/// A transform entry of doubles: source, destination, spec, work buffer.
using BitsEntry = PrimitiveStatus (*)(const double *, double *, const FFTSpec *, std::uint8_t *);

/// One hash over the forward and the inverse results of a spec, each out of place and in place
/// (arrays of `values` doubles).
std::uint64_t BitsHashOfSpec(const FFTSpec *spec, std::size_t values, BitsEntry forward,
                             BitsEntry inverse, unsigned seed) {
    std::vector<double> all;
    for (BitsEntry run : {forward, inverse}) {
        const auto x = RandomValues(values, seed);
        std::vector<double> out(values), inPlace = x;
        EXPECT_EQ(run(x.data(), out.data(), spec, nullptr), 0);
        EXPECT_EQ(run(inPlace.data(), inPlace.data(), spec, nullptr), 0);
        all.insert(all.end(), out.begin(), out.end());
        all.insert(all.end(), inPlace.begin(), inPlace.end());
    }
    return BitsHashOf(all);
}

PrimitiveStatus ComplexForwardBits(const double *s, double *d, const FFTSpec *spec,
                                   std::uint8_t *w) {
    return ippsFFTFwd_CToC_64fc(reinterpret_cast<const TOWRealComplex *>(s),
                                reinterpret_cast<TOWRealComplex *>(d), spec, w);
}

PrimitiveStatus ComplexInverseBits(const double *s, double *d, const FFTSpec *spec,
                                   std::uint8_t *w) {
    return ippsFFTInv_CToC_64fc(reinterpret_cast<const TOWRealComplex *>(s),
                                reinterpret_cast<TOWRealComplex *>(d), spec, w);
}

// Faster forms of the engine must keep every operation and its order: the results of orders 4 to
// 20, complex and real (CCS), both directions, in and out of place, hash to the values the
// engine gave before them.
TEST(FFTBits, ResultsKeepEveryBit) {
    struct Want {
        int order;
        std::uint64_t complex, real;
    };
    const Want wants[] = {
        {4, 0x5edad1f8d5f45025ULL, 0xe75b873a59f4e20cULL},
        {5, 0xe515b232d649850dULL, 0x392ea0978b2664d9ULL},
        {6, 0x0caa538b5b9e607dULL, 0xbfb1df78a80f2325ULL},
        {7, 0x5469511b4e2f5d71ULL, 0xe7aacfe08c58d758ULL},
        {8, 0x4103116627175e5dULL, 0x5779426232073ed9ULL},
        {9, 0x0d8b5da476d660f1ULL, 0x7d3fc6956f2fd9cbULL},
        {10, 0x1371e9b7e852d57dULL, 0xf6a30453b034da10ULL},
        {11, 0x342570167e5ec82dULL, 0xd0f50f6201bf6e42ULL},
        {12, 0x4a29f8bc97efa379ULL, 0x6322f6c8de8fbe2dULL},
        {13, 0x9d9ae0bffbe31e79ULL, 0xd01297dd5eac62bfULL},
        {14, 0xf4735df1320fc8bdULL, 0x9fe13c46b5a1f4acULL},
        {15, 0xc3a56506c2ffc991ULL, 0x0fb560a8fecf6d0aULL},
        {16, 0x8648a32f0fa717f1ULL, 0x1aff1555e4869d2aULL},
        {17, 0xf187cd419139e809ULL, 0x8a7b41dbc65c84f8ULL},
        {18, 0xaf4f539a31497441ULL, 0x129417fd7eb2caffULL},
        {19, 0xfa5cb0d14e4fa0edULL, 0x47fe49e4793fd0e2ULL},
        {20, 0x5aac9ada625e87f5ULL, 0xcecfc7e0ef5eab2dULL},
    };
    for (const Want &want : wants) {
        SCOPED_TRACE(testing::Message() << "order " << want.order);
        const std::size_t N = std::size_t{1} << want.order;
        FFTSpec *complex = nullptr, *real = nullptr;
        ASSERT_EQ(ippsFFTInitAlloc_C_64fc(&complex, want.order, 2, 0), 0);
        ASSERT_EQ(ippsFFTInitAlloc_R_64f(&real, want.order, 8, 0), 0);
        const std::uint64_t gotComplex = BitsHashOfSpec(complex, 2 * N, ComplexForwardBits,
                                                        ComplexInverseBits, unsigned(want.order));
        const std::uint64_t gotReal = BitsHashOfSpec(real, N + 2, ippsFFTFwd_RToCCS_64f,
                                                     ippsFFTInv_CCSToR_64f, unsigned(want.order));
        EXPECT_EQ(gotComplex, want.complex);
        EXPECT_EQ(gotReal, want.real);
        ippsFFTFree_C_64fc(complex);
        ippsFFTFree_R_64f(real);
    }
}

/// FFTW's unscaled transform of `x` into `values` doubles: complex of 2^order points forward
/// or backward, or real to CCS (forward) and CCS to real (backward) of 2^order samples.
std::vector<double> FftwReference(int order, bool complex, bool forward, std::vector<double> x,
                                  std::size_t values) {
    const int N = 1 << order;
    std::vector<double> want(values);
    fftw_plan plan =
        complex   ? fftw_plan_dft_1d(N, reinterpret_cast<fftw_complex *>(x.data()),
                                     reinterpret_cast<fftw_complex *>(want.data()),
                                   forward ? FFTW_FORWARD : FFTW_BACKWARD, FFTW_ESTIMATE)
        : forward ? fftw_plan_dft_r2c_1d(N, x.data(), reinterpret_cast<fftw_complex *>(want.data()),
                                         FFTW_ESTIMATE)
                  : fftw_plan_dft_c2r_1d(N, reinterpret_cast<fftw_complex *>(x.data()), want.data(),
                                         FFTW_ESTIMATE);
    fftw_execute(plan);
    fftw_destroy_plan(plan);
    return want;
}

/// The first value of `got` that parts from `want` by more than `bound`, or -1.
std::ptrdiff_t FirstBeyond(const std::vector<double> &got, const std::vector<double> &want,
                           double bound) {
    for (std::size_t i = 0; i < want.size(); ++i)
        if (!(std::abs(got[i] - want[i]) <= bound))
            return std::ptrdiff_t(i);
    return -1;
}

// The oracle behind the hashes: when one changes, this names the value that went wrong. Every
// run the hashes take (orders 4 to 20, complex and real, both directions, out of place and in
// place) against FFTW within a bound that grows with the order, and in place against out of
// place bit for bit.
TEST(FFTBits, EveryHashedValueAgreesWithFftw) {
    for (int order = 4; order <= 20; ++order) {
        const std::size_t N = std::size_t{1} << order;
        FFTSpec *complex = nullptr, *real = nullptr;
        ASSERT_EQ(ippsFFTInitAlloc_C_64fc(&complex, order, 2, 0), 0); // the inverse takes 1/N
        ASSERT_EQ(ippsFFTInitAlloc_R_64f(&real, order, 8, 0), 0);
        const struct {
            const char *what;
            const FFTSpec *spec;
            BitsEntry run;
            bool complex, forward;
            std::size_t values;
            double scale; // of the result against FFTW's unscaled one
        } runs[] = {
            {"complex forward", complex, ComplexForwardBits, true, true, 2 * N, 1},
            {"complex inverse", complex, ComplexInverseBits, true, false, 2 * N, 1.0 / double(N)},
            {"real forward", real, ippsFFTFwd_RToCCS_64f, false, true, N + 2, 1},
            {"real inverse", real, ippsFFTInv_CCSToR_64f, false, false, N + 2, 1},
        };
        for (const auto &r : runs) {
            const std::string where = "order " + std::to_string(order) + ", " + r.what;
            // The same data the hashes take; a real inverse reads the CCS form's N + 2 values.
            const auto x = RandomValues(r.values, unsigned(order));
            std::vector<double> out(r.values), inPlace = x;
            ASSERT_EQ(r.run(x.data(), out.data(), r.spec, nullptr), 0) << where;
            ASSERT_EQ(r.run(inPlace.data(), inPlace.data(), r.spec, nullptr), 0) << where;
            const std::size_t produced = r.complex || r.forward ? r.values : N;
            std::vector<double> want = FftwReference(order, r.complex, r.forward, x, r.values);
            want.resize(produced);
            for (double &v : want)
                v *= r.scale;
            out.resize(produced);
            inPlace.resize(produced);
            double norm = 0;
            for (double v : x)
                norm += v * v;
            const double bound = 1e-13 * order * std::sqrt(norm) * r.scale;
            const std::ptrdiff_t wrong = FirstBeyond(out, want, bound);
            EXPECT_EQ(-1, wrong) << where << ": value " << wrong << " is "
                                 << (wrong < 0 ? 0 : out[size_t(wrong)]) << ", FFTW gives "
                                 << (wrong < 0 ? 0 : want[size_t(wrong)]);
            const std::ptrdiff_t moved = FirstBeyond(inPlace, out, 0);
            EXPECT_EQ(-1, moved) << where << ": value " << moved << " differs in place";
        }
        ippsFFTFree_C_64fc(complex);
        ippsFFTFree_R_64f(real);
    }
}

} // namespace
