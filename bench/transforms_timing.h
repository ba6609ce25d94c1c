#pragma once

// Timing and data helpers shared by the transform comparison programs.

#include <algorithm>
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

/// Best time per call in microseconds over five rounds that together take about minSeconds.
/// Calls are timed in batches, so the clock reads and the loop cost next to nothing per call.
template <typename Run> double MicrosPerCall(Run &&run, double minSeconds) {
    using Clock = std::chrono::steady_clock;
    auto secondsOf = [&](long calls) {
        const auto start = Clock::now();
        for (long i = 0; i < calls; ++i)
            run();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    long batch = 1;
    while (secondsOf(batch) < 2e-5 && batch < (1L << 30))
        batch *= 2;
    double best = 1e30;
    for (int round = 0; round < 5; ++round) {
        long calls = 0;
        double elapsed = 0;
        do {
            elapsed += secondsOf(batch);
            calls += batch;
        } while (elapsed < minSeconds / 5);
        best = std::min(best, elapsed / double(calls) * 1e6);
    }
    return best;
}

} // namespace bench
