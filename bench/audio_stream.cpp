// A steady stream of 1024-frame stereo blocks as the tone's road makes them: each block is
// created, filled, handed on as a second buffer on the same store and released, with a pool
// trim tick every ninth block (23 ms blocks, 200 ms ticks). After warm-up no block may reach the
// heap: the counters report heap blocks and operator new calls per block.
#include "audio/buffers/AudioBuffer.h"
#include "audio/stores/BufferPool.h"
#include "binders/PrimitiveStartup.h"
#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> gNewCalls{0};

void OneBlock(int index) {
    auto block = audio::TALAudioBuffer::CreateSizeEx(44100, 16, 2, 1024, 3);
    block->Zero();
    block->GetTimeStamp().SetTimeStampAvailable(false);
    auto received = block->MakeCopy(); // what a supplied-buffer operation carries
    benchmark::DoNotOptimize(received.get());
    if (index % 9 == 0)
        audio::BufferPool()->TrimPools();
}

void SteadyStream(benchmark::State &state) {
    for (int i = 0; i < 100; ++i) // warm-up
        OneBlock(i);
    const long heapBefore = audio::BufferPool()->HeapBlocks();
    const long newBefore = gNewCalls.load();
    long blocks = 0;
    for (auto _ : state)
        OneBlock(int(++blocks));
    const double perBlock = 1.0 / double(blocks);
    state.counters["heap_blocks_per_block"] =
        double(audio::BufferPool()->HeapBlocks() - heapBefore) * perBlock;
    state.counters["new_calls_per_block"] = double(gNewCalls.load() - newBefore) * perBlock;
}
BENCHMARK(SteadyStream);

} // namespace

void *operator new(std::size_t size) {
    gNewCalls.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept {
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept {
    std::free(p);
}

int main(int argc, char **argv) {
    platform::CoreEventLoop loop(argc, argv); // the pool's trim timer needs the main loop
    AddPrimitiveStartupSteps();
    audio::AddBufferPoolStartupStep();
    platform::RunStartup();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::RunShutdown();
    return 0;
}
