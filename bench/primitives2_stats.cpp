// Statistics primitives against plain loops: the sums against one extended-precision chain (the
// precision they must keep), and for scale against a plain double loop at -O3.
#include "primitives/stats/Statistics.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t kLength = 4096;

const std::vector<double> &Data(int which) {
    static const auto make = [](unsigned seed) {
        std::mt19937_64 rng(seed);
        std::uniform_real_distribution<double> value(-1e6, 1e6);
        std::vector<double> v(kLength);
        for (double &x : v) {
            x = value(rng);
        }
        return v;
    };
    static const std::vector<double> a = make(1), b = make(2);
    return which == 0 ? a : b;
}

__attribute__((optimize("O3"))) double LongDoubleSum(const double *x, std::int32_t n) {
    long double s = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        s += x[i];
    }
    return static_cast<double>(s);
}

__attribute__((optimize("O3"))) double DoubleSum(const double *x, std::int32_t n) {
    double s = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        s += x[i];
    }
    return s;
}

__attribute__((optimize("O3"))) double LongDoubleDot(const double *x, const double *y,
                                                     std::int32_t n) {
    long double s = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        s += static_cast<long double>(x[i]) * y[i];
    }
    return static_cast<double>(s);
}

__attribute__((optimize("O3"))) double LongDoubleStdDev(const double *x, std::int32_t n) {
    long double s = 0, q = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        s += x[i];
        q += static_cast<long double>(x[i]) * x[i];
    }
    return static_cast<double>(
        std::sqrt((n * q - s * s) / (static_cast<long double>(n) * (n - 1))));
}

void Elements(benchmark::State &state) {
    state.SetItemsProcessed(state.iterations() * kLength);
}

void BM_ippsSum_64f(benchmark::State &state) {
    double sum = 0;
    for (auto _ : state) {
        ippsSum_64f(Data(0).data(), kLength, &sum);
        benchmark::DoNotOptimize(sum);
    }
    Elements(state);
}

void BM_LongDoubleLoopSum(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LongDoubleSum(Data(0).data(), kLength));
    }
    Elements(state);
}

void BM_DoubleLoopSum(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DoubleSum(Data(0).data(), kLength));
    }
    Elements(state);
}

void BM_ippsDotProd_64f(benchmark::State &state) {
    double dp = 0;
    for (auto _ : state) {
        ippsDotProd_64f(Data(0).data(), Data(1).data(), kLength, &dp);
        benchmark::DoNotOptimize(dp);
    }
    Elements(state);
}

void BM_LongDoubleLoopDotProd(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LongDoubleDot(Data(0).data(), Data(1).data(), kLength));
    }
    Elements(state);
}

void BM_ippsStdDev_64f(benchmark::State &state) {
    double sd = 0;
    for (auto _ : state) {
        ippsStdDev_64f(Data(0).data(), kLength, &sd);
        benchmark::DoNotOptimize(sd);
    }
    Elements(state);
}

void BM_LongDoubleLoopStdDev(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LongDoubleStdDev(Data(0).data(), kLength));
    }
    Elements(state);
}

void BM_ippsMaxIndx_64f(benchmark::State &state) {
    double max = 0;
    std::int32_t index = 0;
    for (auto _ : state) {
        ippsMaxIndx_64f(Data(0).data(), kLength, &max, &index);
        benchmark::DoNotOptimize(index);
    }
    Elements(state);
}

} // namespace

BENCHMARK(BM_ippsSum_64f);
BENCHMARK(BM_LongDoubleLoopSum);
BENCHMARK(BM_DoubleLoopSum);
BENCHMARK(BM_ippsDotProd_64f);
BENCHMARK(BM_LongDoubleLoopDotProd);
BENCHMARK(BM_ippsStdDev_64f);
BENCHMARK(BM_LongDoubleLoopStdDev);
BENCHMARK(BM_ippsMaxIndx_64f);
BENCHMARK_MAIN();
