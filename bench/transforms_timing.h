#pragma once

// Timing and data helpers shared by the transform comparison programs.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <functional>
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

/// Time per call in microseconds of each routine, one entry per round, over batches of calls
/// that take about minSeconds per routine in all. Each round runs one batch of every routine,
/// in turn, so a load that comes and goes on a shared machine slows them alike; the order
/// reverses from round to round, so that no routine always runs first or right after another. A
/// batch runs for about a millisecond: the clock reads and the loop cost next to nothing per
/// call, and after its first call a batch finds the routine's own tables and data in the caches,
/// as a steady stream of calls would.
template <typename... Runs>
std::vector<std::array<double, sizeof...(Runs)>> InterleavedRounds(double minSeconds,
                                                                   Runs &&...runs) {
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t kRuns = sizeof...(Runs);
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
    const std::array<long, kRuns> batch{batchOf(runs)...};
    // One indirect call per batch, none per call.
    const std::array<std::function<double(long)>, kRuns> timed{
        [&](long calls) { return secondsOf(runs, calls); }...};
    std::vector<std::array<double, kRuns>> rounds;
    std::array<double, kRuns> spent{};
    while (*std::min_element(spent.begin(), spent.end()) < minSeconds) {
        std::array<double, kRuns> round;
        const bool reversed = rounds.size() % 2 == 1;
        for (std::size_t turn = 0; turn < kRuns; ++turn) {
            const std::size_t i = reversed ? kRuns - 1 - turn : turn;
            const double seconds = timed[i](batch[i]);
            spent[i] += seconds;
            round[i] = seconds / double(batch[i]) * 1e6;
        }
        rounds.push_back(round);
    }
    return rounds;
}

/// Best time per call in microseconds of each routine (see InterleavedRounds).
template <typename... Runs>
std::array<double, sizeof...(Runs)> InterleavedMicrosPerCall(double minSeconds, Runs &&...runs) {
    std::array<double, sizeof...(Runs)> best;
    best.fill(1e30);
    for (const auto &round : InterleavedRounds(minSeconds, runs...))
        for (std::size_t i = 0; i < best.size(); ++i)
            best[i] = std::min(best[i], round[i]);
    return best;
}

/// Best time per call in microseconds of one routine (see InterleavedMicrosPerCall).
template <typename Run> double MicrosPerCall(Run &&run, double minSeconds) {
    return InterleavedMicrosPerCall(minSeconds, run)[0];
}

} // namespace bench
