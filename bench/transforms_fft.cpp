// Forward complex and real FFTs side by side with FFTW (estimated and measured plans).
// Prints, per order, the time of one transform and our time divided by FFTW's.
// --benchmark_min_time=0.001 runs one short round.

#include "transforms/FFT.h"

#include <fftw3.h>

#include "bench/transforms_timing.h"

#include <cstdio>
#include <vector>

namespace {

double g_minSeconds = 0.2; // per measurement

struct Row {
    double ours, estimate, measure;
};

/// One kind of transform: our call on a spec, and FFTW's plan for the same data.
struct Kind {
    const char *name;
    bool real;
};

Row Measure(const Kind &kind, int order) {
    const int N = 1 << order;
    const auto x = bench::RandomValues(kind.real ? N : 2 * N, 42);
    std::vector<double> out(2 * N + 2), in = x;
    FFTSpec *spec = nullptr;
    std::int32_t workSize = 0;
    if (kind.real) {
        ippsFFTInitAlloc_R_64f(&spec, order, 8, 0);
        FFTWorkSizeReal(spec, &workSize);
    } else {
        ippsFFTInitAlloc_C_64fc(&spec, order, 8, 0);
        FFTWorkSizeComplex(spec, &workSize);
    }
    std::vector<std::uint8_t> work(workSize + 1);
    Row r{};
    r.ours = bench::MicrosPerCall(
        [&] {
            if (kind.real)
                ippsFFTFwd_RToCCS_64f(x.data(), out.data(), spec, work.data());
            else
                ippsFFTFwd_CToC_64fc(reinterpret_cast<const TOWRealComplex *>(x.data()),
                                     reinterpret_cast<TOWRealComplex *>(out.data()), spec,
                                     work.data());
        },
        g_minSeconds);
    (kind.real ? ippsFFTFree_R_64f : ippsFFTFree_C_64fc)(spec);
    auto *spectrum = reinterpret_cast<fftw_complex *>(out.data());
    for (unsigned flags : {FFTW_ESTIMATE, FFTW_MEASURE}) {
        fftw_plan plan = kind.real
                             ? fftw_plan_dft_r2c_1d(N, in.data(), spectrum, flags)
                             : fftw_plan_dft_1d(N, reinterpret_cast<fftw_complex *>(in.data()),
                                                spectrum, FFTW_FORWARD, flags);
        in = x; // planning with FFTW_MEASURE overwrites the input
        (flags == FFTW_ESTIMATE ? r.estimate : r.measure) =
            bench::MicrosPerCall([&] { fftw_execute(plan); }, g_minSeconds);
        fftw_destroy_plan(plan);
    }
    return r;
}

} // namespace

int main(int argc, char **argv) {
    g_minSeconds = bench::MinSeconds(argc, argv, g_minSeconds);
    std::printf("%-8s %5s %12s %12s %12s %10s %10s\n", "kind", "order", "ours us", "est us",
                "meas us", "/est", "/meas");
    for (const Kind kind : {Kind{"complex", false}, Kind{"real", true}})
        for (int order : {6, 10, 12, 16, 20}) {
            const Row r = Measure(kind, order);
            std::printf("%-8s %5d %12.3f %12.3f %12.3f %10.2f %10.2f\n", kind.name, order, r.ours,
                        r.estimate, r.measure, r.ours / r.estimate, r.ours / r.measure);
        }
    return 0;
}
