#pragma once

// Timing and data helpers shared by the transform comparison programs.

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <random>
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
inline double MicrosPerCall(const std::function<void()> &run, double minSeconds) {
    run();
    double best = 1e30;
    for (int round = 0; round < 5; ++round) {
        long calls = 0;
        const auto start = std::chrono::steady_clock::now();
        double elapsed = 0;
        do {
            run();
            ++calls;
            elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } while (elapsed < minSeconds / 5);
        best = std::min(best, elapsed / calls * 1e6);
    }
    return best;
}

/// Uniform values in [-1, 1) from a fixed seed.
inline std::vector<double> RandomValues(std::size_t n, unsigned seed) {
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> dist(-1, 1);
    std::vector<double> v(n);
    for (auto &x : v)
        x = dist(gen);
    return v;
}

} // namespace bench
