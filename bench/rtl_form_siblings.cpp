// Reading a form with many sibling components: the time per component stays flat as the count
// grows (the reader finds names through an index, not a scan of the siblings).
#include "platform/rtl/Class.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Reader.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace platform;

static void ReadSiblings(benchmark::State &state) {
    RegisterClass(TComponent::StaticClass());
    std::string text = "object Form1: TComponent\n";
    for (int64_t i = 0; i < state.range(0); ++i)
        text += "  object w" + std::to_string(i) + ": TComponent\n    Tag = 1\n  end\n";
    text += "end\n";
    for (auto _ : state) {
        TComponent *form = Create<TComponent>(nullptr);
        LoadForm(*form, text);
        Free(form);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadSiblings)->RangeMultiplier(2)->Range(1000, 8000)->Complexity();

BENCHMARK_MAIN();
