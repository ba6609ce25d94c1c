// Convolution of 1e5 by 1e3 samples against a reference built on FFTW (one real transform of
// the whole result). --benchmark_min_time=0.001 runs one short round.

#include "transforms/Convolution.h"

#include <fftw3.h>

#include "bench/transforms_timing.h"
#include "tests/support/RandomData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

/// Linear convolution through one FFTW real transform of the whole padded result.
class FftwConvolution {
public:
    FftwConvolution(std::size_t la, std::size_t lb) : la_(la), lb_(lb) {
        n_ = 1;
        while (n_ < la + lb - 1)
            n_ *= 2;
        a_ = fftw_alloc_real(n_);
        b_ = fftw_alloc_real(n_);
        fa_ = fftw_alloc_complex(n_ / 2 + 1);
        fb_ = fftw_alloc_complex(n_ / 2 + 1);
        pa_ = fftw_plan_dft_r2c_1d(int(n_), a_, fa_, FFTW_ESTIMATE);
        pb_ = fftw_plan_dft_r2c_1d(int(n_), b_, fb_, FFTW_ESTIMATE);
        inv_ = fftw_plan_dft_c2r_1d(int(n_), fa_, a_, FFTW_ESTIMATE);
    }
    ~FftwConvolution() {
        fftw_destroy_plan(pa_);
        fftw_destroy_plan(pb_);
        fftw_destroy_plan(inv_);
        fftw_free(a_);
        fftw_free(b_);
        fftw_free(fa_);
        fftw_free(fb_);
    }
    void Run(const double *a, const double *b, double *dst) {
        std::memcpy(a_, a, la_ * sizeof(double));
        std::fill(a_ + la_, a_ + n_, 0.0);
        std::memcpy(b_, b, lb_ * sizeof(double));
        std::fill(b_ + lb_, b_ + n_, 0.0);
        fftw_execute(pa_);
        fftw_execute(pb_);
        for (std::size_t k = 0; k <= n_ / 2; ++k) {
            const double re = fa_[k][0] * fb_[k][0] - fa_[k][1] * fb_[k][1];
            const double im = fa_[k][0] * fb_[k][1] + fa_[k][1] * fb_[k][0];
            fa_[k][0] = re / double(n_);
            fa_[k][1] = im / double(n_);
        }
        fftw_execute(inv_);
        std::memcpy(dst, a_, (la_ + lb_ - 1) * sizeof(double));
    }

private:
    std::size_t la_, lb_, n_;
    double *a_, *b_;
    fftw_complex *fa_, *fb_;
    fftw_plan pa_, pb_, inv_;
};

} // namespace

int main(int argc, char **argv) {
    const double minSeconds = bench::MinSeconds(argc, argv, 1.0);
    const std::size_t la = 100000, lb = 1000, L = la + lb - 1;
    const auto a = RandomValues(la, 1), b = RandomValues(lb, 2);
    std::vector<double> ours(L), theirs(L);
    FftwConvolution reference(la, lb);
    auto conv = [&] { ippsConv_64f(a.data(), int(la), b.data(), int(lb), ours.data()); };
    const double oursMs = bench::MicrosPerCall(conv, minSeconds) / 1e3;
    auto peer = [&] { reference.Run(a.data(), b.data(), theirs.data()); };
    const double fftwMs = bench::MicrosPerCall(peer, minSeconds) / 1e3;
    double diff = 0;
    for (std::size_t k = 0; k < L; ++k)
        diff = std::max(diff, std::abs(ours[k] - theirs[k]));
    std::printf("convolution %zu x %zu: ours %.3f ms, FFTW reference %.3f ms, ratio %.2f, "
                "max difference %.3g\n",
                la, lb, oursMs, fftwMs, oursMs / fftwMs, diff);
    return diff < 1e-9 ? 0 : 1;
}
