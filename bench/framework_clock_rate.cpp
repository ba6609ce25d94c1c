// Probe of the interval clocks on the real 1 ms timer: over a run (10 s, or one short round
// with --benchmark_min_time) an audio-block clock of 23.22 ms must be released at the rate its
// interval gives, within 0.1 %.
#include "framework/threads/ClockGen.h"
#include "framework/threads/MasterClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

/// Counts releases and remembers when the first and the last came.
struct Counter : platform::TObject {
    void OnClock() {
        const auto now = std::chrono::steady_clock::now();
        if (count++ == 0)
            first = now;
        last = now;
    }
    long count = 0; // touched only on the clock thread until it has ended
    std::chrono::steady_clock::time_point first, last;
};

} // namespace

int main(int argc, char **argv) {
    auto duration = std::chrono::seconds(10);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_min_time", 20) == 0)
            duration = std::chrono::seconds(1);
    constexpr int64_t kInterval = 232200; // 23.22 ms in units of 100 ns
    Counter counter;
    auto *clock = platform::Create<framework::TSLClockGen>(
        nullptr, kInterval, framework::TSLClockGenEvent(&counter, &Counter::OnClock));
    std::this_thread::sleep_for(duration);
    platform::Free(clock); // joins the clock thread: the counter is ours from here on
    if (counter.count < 2) {
        std::printf("interval clock: too few releases (%ld)\n", counter.count);
        return 0;
    }
    // Rate between the first and the last release, so the run length does not quantise it.
    const double span100ns =
        std::chrono::duration<double, std::ratio<1, 10000000>>(counter.last - counter.first)
            .count();
    const double expected = span100ns / kInterval;
    const double error = ((counter.count - 1) - expected) / expected * 100.0;
    std::printf("interval clock: %ld releases over %.3f s, rate error %+.4f %%%s\n", counter.count,
                span100ns / 1e7, error, std::abs(error) <= 0.1 ? "" : " (above 0.1 %)");
    return 0;
}
