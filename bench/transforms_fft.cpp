// Forward complex and real FFTs side by side with FFTW (estimated and measured plans, the
// measured one the fastest of three, see FastestMeasuredPlan), out of place and in place, on the
// same 32-byte-aligned arrays. The three take turns batch by batch in one process (see
// bench::InterleavedRounds); each round gives our time divided by FFTW's, and the ratios printed
// are the medians over the rounds, with the quartiles of the ratio to the measured plan beside
// them: on a shared machine the load moves both sides of one round alike, where the best times
// of separate runs could each have caught a different quiet moment. The times printed are the
// best per call. --benchmark_min_time=0.001 runs one short round over two orders only: measured
// FFTW plans of the large orders take minutes to make. --orders=6,14 runs the given orders only.

#include "transforms/FFT.h"

#include <fftw3.h>

#include "bench/transforms_timing.h"
#include "tests/support/RandomData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

double g_minSeconds = 0.2; // per measurement

/// One printed row: times and ratios of one kind and order.
struct Row {
    double ours, estimate, measure; // best microseconds per call
    double perEstimate, perMeasure; // medians of the per-round ratios
    double measureLow, measureHigh; // quartiles of the per-round ratio to the measured plan
};

/// The value at fraction q of the sorted values.
double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::size_t(q * double(values.size() - 1) + 0.5)];
}

/// One kind of transform: real or complex input, in place or out of place.
struct Kind {
    const char *name;
    bool real;
    bool inPlace;
};

/// A 32-byte-aligned array of doubles.
struct Array {
    std::unique_ptr<double, decltype(&std::free)> data;
    explicit Array(std::size_t n)
        : data(static_cast<double *>(std::aligned_alloc(32, (n * sizeof(double) + 31) / 32 * 32)),
               &std::free) {}
    double *get() const { return data.get(); }
};

/// The fastest of three plans made with FFTW_MEASURE, each from no wisdom, timed against each
/// other by turns; the others are destroyed. The plan FFTW measures best varies from run to run
/// on a loaded machine (five plans of the real in-place order 16 ran at medians of 185 to 252 us),
/// which moved single rows by a tenth and more; the fastest of three steadies FFTW's side, and
/// can only favour it.
template <typename MakePlan> fftw_plan FastestMeasuredPlan(MakePlan make) {
    fftw_plan plans[3];
    for (fftw_plan &plan : plans) {
        fftw_forget_wisdom();
        plan = make(FFTW_MEASURE);
    }
    const auto rounds = bench::InterleavedRounds(
        g_minSeconds / 4, [&] { fftw_execute(plans[0]); }, [&] { fftw_execute(plans[1]); },
        [&] { fftw_execute(plans[2]); });
    std::size_t fastest = 0;
    double best = 1e30;
    for (std::size_t i = 0; i < 3; ++i) {
        std::vector<double> times;
        for (const auto &round : rounds)
            times.push_back(round[i]);
        if (const double median = Quantile(times, 0.5); median < best) {
            best = median;
            fastest = i;
        }
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (i != fastest)
            fftw_destroy_plan(plans[i]);
    return plans[fastest];
}

Row Measure(const Kind &kind, int order) {
    const std::size_t N = std::size_t{1} << order, values = 2 * N + 2;
    const auto x = RandomValues(kind.real ? N : 2 * N, 42);
    Array in(values), out(values);
    double *dst = kind.inPlace ? in.get() : out.get();
    auto reset = [&] { std::memcpy(in.get(), x.data(), x.size() * sizeof(double)); };
    FFTSpec *spec = nullptr;
    std::int32_t workSize = 0;
    if (kind.real) {
        ippsFFTInitAlloc_R_64f(&spec, order, 8, 0);
        FFTWorkSizeReal(spec, &workSize);
    } else {
        ippsFFTInitAlloc_C_64fc(&spec, order, 8, 0);
        FFTWorkSizeComplex(spec, &workSize);
    }
    Array work(std::size_t(workSize) / sizeof(double) + 1);
    auto *workBytes = reinterpret_cast<std::uint8_t *>(work.get());
    auto *spectrum = reinterpret_cast<fftw_complex *>(dst);
    auto plan = [&](unsigned flags) {
        return kind.real ? fftw_plan_dft_r2c_1d(int(N), in.get(), spectrum, flags)
                         : fftw_plan_dft_1d(int(N), reinterpret_cast<fftw_complex *>(in.get()),
                                            spectrum, FFTW_FORWARD, flags);
    };
    fftw_plan estimated = plan(FFTW_ESTIMATE), measured = FastestMeasuredPlan(plan);
    reset(); // planning with FFTW_MEASURE overwrites the input, and so may running the plans
    // Repeated in-place calls let the values grow; both sides see the same kind of data.
    auto ours = [&] {
        if (kind.real)
            ippsFFTFwd_RToCCS_64f(in.get(), dst, spec, workBytes);
        else
            ippsFFTFwd_CToC_64fc(reinterpret_cast<const TOWRealComplex *>(in.get()),
                                 reinterpret_cast<TOWRealComplex *>(dst), spec, workBytes);
    };
    // Ours and the measured plan run next to each other in every round, forwards or backwards.
    const auto rounds = bench::InterleavedRounds(
        g_minSeconds, ours, [&] { fftw_execute(measured); }, [&] { fftw_execute(estimated); });
    fftw_destroy_plan(estimated);
    fftw_destroy_plan(measured);
    (kind.real ? ippsFFTFree_R_64f : ippsFFTFree_C_64fc)(spec);
    Row row{1e30, 1e30, 1e30, 0, 0, 0, 0};
    std::vector<double> perMeasure, perEstimate;
    for (const auto &round : rounds) {
        row.ours = std::min(row.ours, round[0]);
        row.measure = std::min(row.measure, round[1]);
        row.estimate = std::min(row.estimate, round[2]);
        perMeasure.push_back(round[0] / round[1]);
        perEstimate.push_back(round[0] / round[2]);
    }
    row.perEstimate = Quantile(perEstimate, 0.5);
    row.perMeasure = Quantile(perMeasure, 0.5);
    row.measureLow = Quantile(perMeasure, 0.25);
    row.measureHigh = Quantile(perMeasure, 0.75);
    return row;
}

/// The orders of --orders=a,b,... (to look at a few closely), or the fallback.
std::vector<int> OrdersOf(int argc, char **argv, std::vector<int> fallback) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--orders=", 9) == 0) {
            std::vector<int> orders;
            for (char *p = argv[i] + 9, *end;; p = end + 1) {
                const long order = std::strtol(p, &end, 10);
                if (end == p)
                    break;
                orders.push_back(int(order));
                if (*end != ',')
                    break;
            }
            return orders;
        }
    return fallback;
}

} // namespace

int main(int argc, char **argv) {
    g_minSeconds = bench::MinSeconds(argc, argv, g_minSeconds);
    const bool smoke = g_minSeconds < 0.01;
    const std::vector<int> orders =
        OrdersOf(argc, argv,
                 smoke ? std::vector<int>{6, 10}
                       : std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20});
    std::printf("%-8s %-6s %5s %12s %12s %12s %8s %8s %13s\n", "kind", "place", "order", "ours us",
                "est us", "meas us", "/est", "/meas", "/meas q1-q3");
    for (const Kind kind : {Kind{"complex", false, false}, Kind{"complex", false, true},
                            Kind{"real", true, false}, Kind{"real", true, true}})
        for (int order : orders) {
            const Row r = Measure(kind, order);
            std::printf("%-8s %-6s %5d %12.3f %12.3f %12.3f %8.2f %8.2f %8.2f-%4.2f\n", kind.name,
                        kind.inPlace ? "in" : "out", order, r.ours, r.estimate, r.measure,
                        r.perEstimate, r.perMeasure, r.measureLow, r.measureHigh);
            std::fflush(stdout);
        }
    return 0;
}
