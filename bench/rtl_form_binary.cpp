// Reading the same form from its text and from its binary form, side by side: the binary form
// is the compact one and must read at least as fast as the text.
#include "platform/rtl/BinaryForm.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Reader.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

using namespace platform;

namespace {

// A part with a property of each common kind.
class TBenchPart : public TComponent {
    PLATFORM_CLASS(TComponent)
    using TComponent::TComponent;
    int32_t Left = 0;
    int32_t Top = 0;
    std::string Caption;
    double Value = 0;
};

} // namespace

PLATFORM_DESCRIBE(TBenchPart, .Property("Left", &TBenchPart::Left, &TBenchPart::Left)
                                  .Property("Top", &TBenchPart::Top, &TBenchPart::Top)
                                  .Property("Caption", &TBenchPart::Caption, &TBenchPart::Caption)
                                  .Property("Value", &TBenchPart::Value, &TBenchPart::Value))

namespace {

// A form of `parts` parts, about 120 bytes of text each.
std::string BenchFormText(int64_t parts) {
    std::string text = "object Form1: TBenchPart\n";
    for (int64_t i = 0; i < parts; ++i)
        text += "  object p" + std::to_string(i) +
                ": TBenchPart\n    Left = " + std::to_string(i % 1000) +
                "\n    Top = " + std::to_string(i * 7) + "\n    Caption = 'Part " +
                std::to_string(i) + "'\n    Value = 0.333333333333333300\n  end\n";
    return text + "end\n";
}

template <class Load> void ReadForm(benchmark::State &state, const std::string &form, Load load) {
    RegisterClass(TBenchPart::StaticClass());
    for (auto _ : state) {
        TComponent *root = Create<TBenchPart>(nullptr);
        load(*root, form);
        Free(root);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(form.size()));
    state.counters["form_bytes"] = double(form.size());
}

void ReadFormText(benchmark::State &state) {
    ReadForm(state, BenchFormText(state.range(0)),
             [](TComponent &root, const std::string &s) { LoadForm(root, s); });
}

void ReadFormBinary(benchmark::State &state) {
    ReadForm(state, ObjectTextToBinary(BenchFormText(state.range(0))),
             [](TComponent &root, const std::string &s) { LoadFormBinary(root, s); });
}

} // namespace

BENCHMARK(ReadFormText)->Arg(1000)->Arg(12000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFormBinary)->Arg(1000)->Arg(12000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
