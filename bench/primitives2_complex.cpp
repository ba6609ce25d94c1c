// Complex vector arithmetic against plain loops compiled at -O3 with the same formulas.
#include "primitives/complex/ComplexVector.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t kLength = 4096;

// Unit magnitudes, so repeated in-place products and quotients stay in range.
std::vector<TOWRealComplex> Make(unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> angle(-3.14, 3.14);
    std::vector<TOWRealComplex> v(kLength);
    for (TOWRealComplex &x : v) {
        const double a = angle(rng);
        x = {std::cos(a), std::sin(a)};
    }
    return v;
}

const std::vector<TOWRealComplex> &Source() {
    static const std::vector<TOWRealComplex> v = Make(5);
    return v;
}

__attribute__((optimize("O3"))) void PlainMul(const TOWRealComplex *src, TOWRealComplex *sd,
                                              std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
        const TOWRealComplex c = src[i], x = sd[i];
        sd[i] = {c.Real * x.Real - c.Imaginary * x.Imaginary,
                 c.Imaginary * x.Real + c.Real * x.Imaginary};
    }
}

__attribute__((optimize("O3"))) void PlainDiv(const TOWRealComplex *src, TOWRealComplex *sd,
                                              std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
        const TOWRealComplex s = src[i], x = sd[i];
        const double r = 1.0 / (s.Real * s.Real + s.Imaginary * s.Imaginary);
        sd[i] = {r * (s.Real * x.Real + s.Imaginary * x.Imaginary),
                 r * (s.Real * x.Imaginary - s.Imaginary * x.Real)};
    }
}

__attribute__((optimize("O3"))) void PlainMagnitude(const TOWRealComplex *src, double *dst,
                                                    std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
        dst[i] = std::sqrt(src[i].Real * src[i].Real + src[i].Imaginary * src[i].Imaginary);
    }
}

void Elements(benchmark::State &state) {
    state.SetItemsProcessed(state.iterations() * kLength);
}

template <typename Run> void InPlace(benchmark::State &state, Run run) {
    std::vector<TOWRealComplex> sd = Make(6);
    for (auto _ : state) {
        run(Source().data(), sd.data());
        benchmark::ClobberMemory();
    }
    Elements(state);
}

void BM_ippsMul_64fc_I(benchmark::State &state) {
    InPlace(state,
            [](const TOWRealComplex *s, TOWRealComplex *d) { ippsMul_64fc_I(s, d, kLength); });
}

void BM_PlainLoopMul(benchmark::State &state) {
    InPlace(state, [](const TOWRealComplex *s, TOWRealComplex *d) { PlainMul(s, d, kLength); });
}

void BM_ippsDiv_64fc_I(benchmark::State &state) {
    InPlace(state,
            [](const TOWRealComplex *s, TOWRealComplex *d) { ippsDiv_64fc_I(s, d, kLength); });
}

void BM_PlainLoopDiv(benchmark::State &state) {
    InPlace(state, [](const TOWRealComplex *s, TOWRealComplex *d) { PlainDiv(s, d, kLength); });
}

void BM_ippsMulC_64fc(benchmark::State &state) {
    std::vector<TOWRealComplex> out(kLength);
    for (auto _ : state) {
        ippsMulC_64fc(Source().data(), {0.5, -1.5}, out.data(), kLength);
        benchmark::ClobberMemory();
    }
    Elements(state);
}

void BM_ippsMagnitude_64fc(benchmark::State &state) {
    std::vector<double> out(kLength);
    for (auto _ : state) {
        ippsMagnitude_64fc(Source().data(), out.data(), kLength);
        benchmark::ClobberMemory();
    }
    Elements(state);
}

void BM_PlainLoopMagnitude(benchmark::State &state) {
    std::vector<double> out(kLength);
    for (auto _ : state) {
        PlainMagnitude(Source().data(), out.data(), kLength);
        benchmark::ClobberMemory();
    }
    Elements(state);
}

} // namespace

BENCHMARK(BM_ippsMul_64fc_I);
BENCHMARK(BM_PlainLoopMul);
BENCHMARK(BM_ippsDiv_64fc_I);
BENCHMARK(BM_PlainLoopDiv);
BENCHMARK(BM_ippsMulC_64fc);
BENCHMARK(BM_ippsMagnitude_64fc);
BENCHMARK(BM_PlainLoopMagnitude);
BENCHMARK_MAIN();
