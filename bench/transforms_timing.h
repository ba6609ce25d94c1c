#pragma once

// Timing and data helpers shared by the transform comparison programs.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace bench {

/// The value of --benchmark_min_time (seconds), or the fallback.
inline double MinSeconds(int argc, char **argv, double fallback) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_min_time=", 21) == 0)
            return std::stod(argv[i] + 21);
    return fallback;
}

/// Best time per call in microseconds of each routine, over batches of calls that take about
/// minSeconds per routine in all. The routines take turns batch by batch, so a load that comes
/// and goes on a shared machine slows them alike. A batch runs for about a millisecond: the
/// clock reads and the loop cost next to nothing per call, and after its first call a batch
/// finds the routine's own tables and data in the caches, as a steady stream of calls would.
template <typename... Runs>
std::array<double, sizeof...(Runs)> InterleavedMicrosPerCall(double minSeconds, Runs &&...runs) {
    using Clock = std::chrono::steady_clock;
    auto secondsOf = [](auto &run, long calls) {
        const auto start = Clock::now();
        for (long i = 0; i < calls; ++i)
            run();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    auto batchOf = [&](auto &run) {
        long batch = 1;
        while (secondsOf(run, batch) < 1e-3 && batch < (1L << 30))
            batch *= 2;
        return batch;
    };
    const std::array<long, sizeof...(Runs)> batch{batchOf(runs)...};
    std::array<double, sizeof...(Runs)> best, spent{};
    best.fill(1e30);
    while (*std::min_element(spent.begin(), spent.end()) < minSeconds) {
        std::size_t i = 0;
        (
            [&](auto &run) {
                const double seconds = secondsOf(run, batch[i]);
                spent[i] += seconds;
                best[i] = std::min(best[i], seconds / double(batch[i]) * 1e6);
                ++i;
            }(runs),
            ...);
    }
    return best;
}

/// Best time per call in microseconds of one routine (see InterleavedMicrosPerCall).
template <typename Run> double MicrosPerCall(Run &&run, double minSeconds) {
    return InterleavedMicrosPerCall(minSeconds, run)[0];
}

} // namespace bench
