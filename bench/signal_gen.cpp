// The signal generator's blocks at the program's settings (44100 samples per second, stereo,
// 16 bits, 1024 samples, 528 Hz, level 10000), one per iteration, by waveform: the time a block
// takes against the 23.2 ms it lasts, and the pool blocks taken from the heap per block once
// warm (the work, square and audio buffers all come from the pool).
#include "audio/AudioStartup.h"
#include "audio/generators/SignalGen.h"
#include "audio/stores/BufferPool.h"
#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"

#include <benchmark/benchmark.h>

namespace {

void Blocks(benchmark::State &state) {
    auto *gen = platform::Create<audio::TALSignalGen>(nullptr);
    gen->Stop();
    gen->AudioFormat()->SetSampleRate(44100);
    gen->SetAmplitude(10000);
    gen->SetFrequency(528);
    gen->SetSignalType(static_cast<audio::TALSignalType>(state.range(0)));
    gen->SetClockSource(framework::csExternal); // a block per Pump, no clock thread
    gen->Start();
    for (int i = 0; i < 100; ++i) // warm-up
        gen->Pump();
    const long heapBefore = audio::BufferPool()->HeapBlocks();
    long blocks = 0;
    for (auto _ : state) {
        gen->Pump();
        ++blocks;
    }
    state.counters["heap_blocks_per_block"] =
        double(audio::BufferPool()->HeapBlocks() - heapBefore) / double(blocks);
    state.counters["blocks_per_second"] =
        benchmark::Counter(double(blocks), benchmark::Counter::kIsRate);
    platform::Free(gen);
}
BENCHMARK(Blocks)->DenseRange(audio::atTone, audio::atSawToothDown)->ArgName("waveform");

} // namespace

int main(int argc, char **argv) {
    platform::CoreEventLoop loop(argc, argv);
    audio::AddAudioStartupSteps();
    platform::RunStartup();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::RunShutdown();
    return 0;
}
