// Tone, triangle and square generation in blocks of 1024 samples, against a plain sin loop.
// Items are samples; bench/primitives_sox.sh runs sox generating the same samples beside it.
#include "primitives/waveform/Waveform.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kBlock = 1024;
constexpr float kFrequency = 528.0f / 44100.0f;
constexpr std::int16_t kMagnitude = 30000;
constexpr float kSawtooth = 3.1415925f; // asymmetry of the square wave's two sawtooth parts

template <typename Fill> void generate(benchmark::State &state, Fill fill) {
    std::vector<std::int16_t> block(kBlock);
    for (auto _ : state) {
        fill(block.data());
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}

void Tone(benchmark::State &state) {
    float phase = 0.0f;
    generate(state, [&](std::int16_t *dst) {
        ippsTone_Direct_16s(dst, kBlock, kMagnitude, kFrequency, &phase, 0);
    });
}

void Triangle(benchmark::State &state) {
    float phase = 0.0f;
    generate(state, [&](std::int16_t *dst) {
        ippsTriangle_Direct_16s(dst, kBlock, kMagnitude, kFrequency, 0.0f, &phase);
    });
}

// Two opposite sawtooths half a period apart, summed and clipped at the level.
void Square(benchmark::State &state) {
    float rising = 0.0f, falling = 3.1415927f;
    std::vector<std::int16_t> other(kBlock);
    generate(state, [&](std::int16_t *dst) {
        ippsTriangle_Direct_16s(dst, kBlock, kMagnitude, kFrequency, -kSawtooth, &rising);
        ippsTriangle_Direct_16s(other.data(), kBlock, kMagnitude, kFrequency, kSawtooth, &falling);
        ippsAdd_16s_I(other.data(), dst, kBlock);
        ippsThreshold_LTValGTVal_16s_I(dst, kBlock, -kMagnitude, -kMagnitude, kMagnitude,
                                       kMagnitude);
    });
}

void PlainSin(benchmark::State &state) {
    double phase = 0.0;
    const double step = 2 * 3.141592653589793 * kFrequency;
    generate(state, [&](std::int16_t *dst) {
        for (int k = 0; k < kBlock; ++k)
            dst[k] = static_cast<std::int16_t>(kMagnitude * std::sin(phase + step * k));
        phase = std::fmod(phase + step * kBlock, 2 * 3.141592653589793);
    });
}

} // namespace

BENCHMARK(Tone);
BENCHMARK(Triangle);
BENCHMARK(Square);
BENCHMARK(PlainSin);

BENCHMARK_MAIN();
