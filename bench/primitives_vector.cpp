// Vector primitives against the same operation as a plain loop compiled at -O3, in cache and
// out of cache, and against memcpy bandwidth. Counters: bytes read plus written per second and,
// out of cache, the share of memcpy's bandwidth measured call by call.
#include "primitives/Primitives.h"
#include "primitives/core/Aligned.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kInCache = 32 << 10;     // bytes per vector
constexpr int kOutOfCache = 128 << 20; // bytes per vector, beyond the last-level cache

template <typename T> struct Buffer {
    T *data;
    explicit Buffer(int n, T first)
        : data(reinterpret_cast<T *>(
              primitives::PrimAlignedAlloc_8u(static_cast<int>(n * sizeof(T))))) {
        for (int i = 0; i < n; ++i)
            data[i] = static_cast<T>(first + (i & 63));
    }
    ~Buffer() { primitives::PrimAlignedFree(data); }
    Buffer(const Buffer &) = delete;
    Buffer &operator=(const Buffer &) = delete;
};

// The element count of a vector of the benchmark's byte size.
template <typename T> int elements(const benchmark::State &state) {
    return static_cast<int>(state.range(0) / sizeof(T));
}

// Runs body once per iteration and reports the bytes read and written: vectors touched times
// the vector size. Out of cache, each call is followed by a memcpy of one vector, both timed by
// the wall clock: the median of their per-call bandwidth ratios ("of_memcpy") sees the same
// load from the rest of the machine on both sides, which separate runs do not.
template <typename T, typename Body>
void run(benchmark::State &state, int vectorsTouched, Body body) {
    using Clock = std::chrono::steady_clock;
    const int n = elements<T>(state);
    const bool outOfCache = state.range(0) >= kOutOfCache;
    const int copyBytes = outOfCache ? static_cast<int>(state.range(0)) : 1;
    Buffer<char> copyFrom(copyBytes, 1), copyTo(copyBytes, 0);
    std::vector<double> shares;
    for (auto _ : state) {
        const auto start = Clock::now();
        body(n);
        benchmark::ClobberMemory();
        if (!outOfCache)
            continue;
        state.PauseTiming();
        const auto copyStart = Clock::now();
        std::memcpy(copyTo.data, copyFrom.data, copyBytes);
        benchmark::ClobberMemory();
        const std::chrono::duration<double> call = copyStart - start,
                                            copy = Clock::now() - copyStart;
        shares.push_back(vectorsTouched * copy.count() / (2 * call.count()));
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t{n} * sizeof(T) * vectorsTouched);
    if (!shares.empty()) {
        std::nth_element(shares.begin(), shares.begin() + shares.size() / 2, shares.end());
        state.counters["of_memcpy"] = shares[shares.size() / 2];
    }
}

// The plain loops, compiled at -O3 whatever the build type.
#define PLAIN [[gnu::noinline, gnu::optimize("O3")]]

PLAIN void plainAdd(const double *a, const double *b, double *d, int n) {
    for (int i = 0; i < n; ++i)
        d[i] = a[i] + b[i];
}
PLAIN void plainMulC(double c, double *d, int n) {
    for (int i = 0; i < n; ++i)
        d[i] *= c;
}
PLAIN void plainDiv(const double *s, double *d, int n) {
    for (int i = 0; i < n; ++i)
        d[i] /= s[i];
}
PLAIN void plainSqrt(double *d, int n) {
    for (int i = 0; i < n; ++i)
        d[i] = std::sqrt(d[i]);
}
PLAIN void plainAdd32(const std::int32_t *s, std::int32_t *d, int n) {
    for (int i = 0; i < n; ++i)
        d[i] = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t{s[i]} + d[i], INT32_MIN, INT32_MAX));
}
PLAIN void plainAdd16(const std::int16_t *s, std::int16_t *d, int n) {
    for (int i = 0; i < n; ++i)
        d[i] = static_cast<std::int16_t>(std::clamp(s[i] + d[i], -32768, 32767));
}
PLAIN void plainMulC16(std::int16_t c, std::int16_t *d, int n) {
    for (int i = 0; i < n; ++i) {
        const std::int32_t v = d[i] * c;
        d[i] = static_cast<std::int16_t>(std::clamp((v + ((v >> 1) & 1)) >> 1, -32768, 32767));
    }
}
PLAIN void plainCopy(const double *s, double *d, int n) {
    for (int i = 0; i < n; ++i)
        d[i] = s[i];
}

void Add_64f(benchmark::State &state) {
    Buffer<double> a(elements<double>(state), 1), b(elements<double>(state), 2),
        d(elements<double>(state), 0);
    run<double>(state, 3, [&](int n) { ippsAdd_64f(a.data, b.data, d.data, n); });
}
void PlainAdd_64f(benchmark::State &state) {
    Buffer<double> a(elements<double>(state), 1), b(elements<double>(state), 2),
        d(elements<double>(state), 0);
    run<double>(state, 3, [&](int n) { plainAdd(a.data, b.data, d.data, n); });
}
void MulC_64f_I(benchmark::State &state) {
    Buffer<double> d(elements<double>(state), 1);
    run<double>(state, 2, [&](int n) { ippsMulC_64f_I(1.0000001, d.data, n); });
}
void PlainMulC_64f_I(benchmark::State &state) {
    Buffer<double> d(elements<double>(state), 1);
    run<double>(state, 2, [&](int n) { plainMulC(1.0000001, d.data, n); });
}
void Div_64f_I(benchmark::State &state) {
    Buffer<double> s(elements<double>(state), 1), d(elements<double>(state), 1);
    run<double>(state, 3, [&](int n) { ippsDiv_64f_I(s.data, d.data, n); });
}
void PlainDiv_64f_I(benchmark::State &state) {
    Buffer<double> s(elements<double>(state), 1), d(elements<double>(state), 1);
    run<double>(state, 3, [&](int n) { plainDiv(s.data, d.data, n); });
}
void Sqrt_64f_I(benchmark::State &state) {
    Buffer<double> d(elements<double>(state), 1);
    run<double>(state, 2, [&](int n) { ippsSqrt_64f_I(d.data, n); });
}
void PlainSqrt_64f_I(benchmark::State &state) {
    Buffer<double> d(elements<double>(state), 1);
    run<double>(state, 2, [&](int n) { plainSqrt(d.data, n); });
}
void Add_32s_ISfs(benchmark::State &state) {
    Buffer<std::int32_t> s(elements<std::int32_t>(state), 1), d(elements<std::int32_t>(state), 2);
    run<std::int32_t>(state, 3, [&](int n) { ippsAdd_32s_ISfs(s.data, d.data, n, 0); });
}
void PlainAdd_32s_ISfs(benchmark::State &state) {
    Buffer<std::int32_t> s(elements<std::int32_t>(state), 1), d(elements<std::int32_t>(state), 2);
    run<std::int32_t>(state, 3, [&](int n) { plainAdd32(s.data, d.data, n); });
}
void Add_16s_I(benchmark::State &state) {
    Buffer<std::int16_t> s(elements<std::int16_t>(state), 1), d(elements<std::int16_t>(state), 2);
    run<std::int16_t>(state, 3, [&](int n) { ippsAdd_16s_I(s.data, d.data, n); });
}
void PlainAdd_16s_I(benchmark::State &state) {
    Buffer<std::int16_t> s(elements<std::int16_t>(state), 1), d(elements<std::int16_t>(state), 2);
    run<std::int16_t>(state, 3, [&](int n) { plainAdd16(s.data, d.data, n); });
}
void MulC_16s_ISfs(benchmark::State &state) {
    Buffer<std::int16_t> d(elements<std::int16_t>(state), 1);
    run<std::int16_t>(state, 2, [&](int n) { ippsMulC_16s_ISfs(3, d.data, n, 1); });
}
void PlainMulC_16s_ISfs(benchmark::State &state) {
    Buffer<std::int16_t> d(elements<std::int16_t>(state), 1);
    run<std::int16_t>(state, 2, [&](int n) { plainMulC16(3, d.data, n); });
}
void Copy_64f(benchmark::State &state) {
    Buffer<double> s(elements<double>(state), 1), d(elements<double>(state), 0);
    run<double>(state, 2, [&](int n) { ippsCopy_64f(s.data, d.data, n); });
}
void PlainCopy_64f(benchmark::State &state) {
    Buffer<double> s(elements<double>(state), 1), d(elements<double>(state), 0);
    run<double>(state, 2, [&](int n) { plainCopy(s.data, d.data, n); });
}
void Memcpy(benchmark::State &state) {
    Buffer<double> s(elements<double>(state), 1), d(elements<double>(state), 0);
    run<double>(state, 2, [&](int n) { std::memcpy(d.data, s.data, sizeof(double) * n); });
}

} // namespace

#define SV_SIZES Arg(kInCache)->Arg(kOutOfCache)
BENCHMARK(Add_64f)->SV_SIZES;
BENCHMARK(PlainAdd_64f)->SV_SIZES;
BENCHMARK(MulC_64f_I)->SV_SIZES;
BENCHMARK(PlainMulC_64f_I)->SV_SIZES;
BENCHMARK(Div_64f_I)->SV_SIZES;
BENCHMARK(PlainDiv_64f_I)->SV_SIZES;
BENCHMARK(Sqrt_64f_I)->SV_SIZES;
BENCHMARK(PlainSqrt_64f_I)->SV_SIZES;
BENCHMARK(Add_32s_ISfs)->SV_SIZES;
BENCHMARK(PlainAdd_32s_ISfs)->SV_SIZES;
BENCHMARK(Add_16s_I)->SV_SIZES;
BENCHMARK(PlainAdd_16s_I)->SV_SIZES;
BENCHMARK(MulC_16s_ISfs)->SV_SIZES;
BENCHMARK(PlainMulC_16s_ISfs)->SV_SIZES;
BENCHMARK(Copy_64f)->SV_SIZES;
BENCHMARK(PlainCopy_64f)->SV_SIZES;
BENCHMARK(Memcpy)->SV_SIZES;

BENCHMARK_MAIN();
