// Conversion primitives against plain loops compiled at -O3.
#include "primitives/convert/Convert.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t kLength = 4096;

const std::vector<double> &Doubles() {
    static const std::vector<double> v = [] {
        std::mt19937_64 rng(3);
        std::uniform_real_distribution<double> value(-3e9, 3e9);
        std::vector<double> out(kLength);
        for (double &x : out) {
            x = value(rng);
        }
        return out;
    }();
    return v;
}

const std::vector<float> &Floats() {
    static const std::vector<float> v = [] {
        std::vector<float> out(kLength);
        for (std::int32_t i = 0; i < kLength; ++i) {
            out[static_cast<std::size_t>(i)] =
                static_cast<float>(Doubles()[static_cast<std::size_t>(i)] * 1e-7);
        }
        return out;
    }();
    return v;
}

// The plain loops saturate too, so that both sides do the same work.
__attribute__((optimize("O3"))) void PlainToInt32(const double *src, std::int32_t *dst,
                                                  std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
        const double x = src[i];
        dst[i] = x >= 2147483647.0      ? 2147483647
                 : !(x > -2147483648.0) ? -2147483647 - 1
                                        : static_cast<std::int32_t>(std::nearbyint(x));
    }
}

__attribute__((optimize("O3"))) void PlainToFloat(const double *src, float *dst, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
        dst[i] = static_cast<float>(src[i]);
    }
}

__attribute__((optimize("O3"))) void PlainToBytes(const float *src, std::uint8_t *dst,
                                                  std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
        const float x = src[i];
        dst[i] = x >= 255.0f ? 255 : !(x > 0.0f) ? 0 : static_cast<std::uint8_t>(std::nearbyint(x));
    }
}

void Elements(benchmark::State &state) {
    state.SetItemsProcessed(state.iterations() * kLength);
}

void BM_ippsConvert_64f32s_Sfs(benchmark::State &state) {
    std::vector<std::int32_t> out(kLength);
    for (auto _ : state) {
        ippsConvert_64f32s_Sfs(Doubles().data(), out.data(), kLength, 1, 0);
        benchmark::ClobberMemory();
    }
    Elements(state);
}

void BM_ippsConvert_64f32s_Sfs_Scaled(benchmark::State &state) {
    std::vector<std::int32_t> out(kLength);
    for (auto _ : state) {
        ippsConvert_64f32s_Sfs(Doubles().data(), out.data(), kLength, 1, 3);
        benchmark::ClobberMemory();
    }
    Elements(state);
}

void BM_PlainLoopToInt32(benchmark::State &state) {
    std::vector<std::int32_t> out(kLength);
    for (auto _ : state) {
        PlainToInt32(Doubles().data(), out.data(), kLength);
        benchmark::ClobberMemory();
    }
    Elements(state);
}

void BM_ippsConvert_64f32f(benchmark::State &state) {
    std::vector<float> out(kLength);
    for (auto _ : state) {
        ippsConvert_64f32f(Doubles().data(), out.data(), kLength);
        benchmark::ClobberMemory();
    }
    Elements(state);
}

void BM_PlainLoopToFloat(benchmark::State &state) {
    std::vector<float> out(kLength);
    for (auto _ : state) {
        PlainToFloat(Doubles().data(), out.data(), kLength);
        benchmark::ClobberMemory();
    }
    Elements(state);
}

void BM_ippiConvert_32f8u_C1R(benchmark::State &state) {
    std::vector<std::uint8_t> out(kLength);
    for (auto _ : state) {
        ippiConvert_32f8u_C1R(Floats().data(), 256, out.data(), 64, 64, kLength / 64, 1);
        benchmark::ClobberMemory();
    }
    Elements(state);
}

void BM_PlainLoopToBytes(benchmark::State &state) {
    std::vector<std::uint8_t> out(kLength);
    for (auto _ : state) {
        PlainToBytes(Floats().data(), out.data(), kLength);
        benchmark::ClobberMemory();
    }
    Elements(state);
}

} // namespace

BENCHMARK(BM_ippsConvert_64f32s_Sfs);
BENCHMARK(BM_ippsConvert_64f32s_Sfs_Scaled);
BENCHMARK(BM_PlainLoopToInt32);
BENCHMARK(BM_ippsConvert_64f32f);
BENCHMARK(BM_PlainLoopToFloat);
BENCHMARK(BM_ippiConvert_32f8u_C1R);
BENCHMARK(BM_PlainLoopToBytes);
BENCHMARK_MAIN();
