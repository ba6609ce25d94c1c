// Reading the same form from its text and from its binary form, side by side: the binary form
// is the compact one and must read at least as fast as the text. The rows of one long set also
// give the most heap the read held at once, which must not grow with the set.
#include "platform/rtl/BinaryForm.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Set.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>

using namespace platform;

namespace {

// The heap a row holds beyond what it held when it started counting, and the most of it at
// once; kept by the allocation functions below while `counting` is set (the benches run on
// one thread).
struct HeapWatch {
    bool counting = false;
    int64_t held = 0;
    int64_t peak = 0;
} g_heap;

void *Allocate(size_t size) {
    void *p = std::malloc(size == 0 ? 1 : size);
    if (p != nullptr && g_heap.counting) {
        g_heap.held += int64_t(malloc_usable_size(p));
        g_heap.peak = std::max(g_heap.peak, g_heap.held);
    }
    return p;
}

void Release(void *p) {
    if (p != nullptr && g_heap.counting)
        g_heap.held -= int64_t(malloc_usable_size(p));
    std::free(p);
}

} // namespace

void *operator new(size_t size) {
    if (void *p = Allocate(size))
        return p;
    throw std::bad_alloc();
}
void *operator new[](size_t size) {
    return operator new(size);
}
void *operator new(size_t size, const std::nothrow_t &) noexcept {
    return Allocate(size);
}
void *operator new[](size_t size, const std::nothrow_t &) noexcept {
    return Allocate(size);
}
void operator delete(void *p) noexcept {
    Release(p);
}
void operator delete[](void *p) noexcept {
    Release(p);
}
void operator delete(void *p, size_t) noexcept {
    Release(p);
}
void operator delete[](void *p, size_t) noexcept {
    Release(p);
}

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

PLATFORM_ENUM(TBenchAnchor, akLeft, akTop, akRight, akBottom)

// A part with nothing but a set, for forms of one long set.
class TBenchAnchored : public TComponent {
    PLATFORM_CLASS(TComponent)
    using TComponent::TComponent;
    TSet<TBenchAnchor> Anchors;
};

} // namespace

PLATFORM_DESCRIBE(TBenchAnchored,
                  .Property("Anchors", &TBenchAnchored::Anchors, &TBenchAnchored::Anchors))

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

// A form whose one set names akLeft `names` times: 8 bytes of text and 7 of binary a name.
std::string LongSetText(int64_t names) {
    std::string text = "object Form1: TBenchAnchored\n  Anchors = [akLeft";
    for (int64_t i = 1; i < names; ++i)
        text += ", akLeft";
    return text + "]\nend\n";
}

// Runs `read` on `input` as a row, with the most heap one read held beyond its input.
template <class Read>
void ReadLongSet(benchmark::State &state, const std::string &input, Read read) {
    RegisterClass(TBenchAnchored::StaticClass());
    int64_t peak = 0;
    for (auto _ : state) {
        g_heap = {true, 0, 0};
        read(input);
        g_heap.counting = false;
        peak = std::max(peak, g_heap.peak);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.size()));
    using benchmark::Counter;
    state.counters["input_bytes"] =
        Counter(double(input.size()), Counter::kDefaults, Counter::kIs1024);
    state.counters["peak_heap_bytes"] = Counter(double(peak), Counter::kDefaults, Counter::kIs1024);
}

void LoadAnchored(std::string_view form, void (*load)(TComponent &, std::string_view)) {
    TComponent *root = Create<TBenchAnchored>(nullptr);
    load(*root, form);
    Free(root);
}

void ReadLongSetText(benchmark::State &state) {
    ReadLongSet(state, LongSetText(state.range(0)),
                [](const std::string &s) { LoadAnchored(s, LoadForm); });
}

void ReadLongSetBinary(benchmark::State &state) {
    ReadLongSet(state, ObjectTextToBinary(LongSetText(state.range(0))),
                [](const std::string &s) { LoadAnchored(s, LoadFormBinary); });
}

void LongSetBinaryToText(benchmark::State &state) {
    ReadLongSet(state, ObjectTextToBinary(LongSetText(state.range(0))), [](const std::string &s) {
        std::string text = ObjectBinaryToText(s);
        benchmark::DoNotOptimize(text);
    });
}

} // namespace

BENCHMARK(ReadFormText)->Arg(1000)->Arg(12000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFormBinary)->Arg(1000)->Arg(12000)->Unit(benchmark::kMillisecond);
// 1.5 million names: a set of 10 MB in the binary form.
BENCHMARK(ReadLongSetText)->Arg(1500000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLongSetBinary)->Arg(1500000)->Unit(benchmark::kMillisecond);
BENCHMARK(LongSetBinaryToText)->Arg(1500000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
