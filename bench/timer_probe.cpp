// Shows how closely the 1 ms multimedia timer keeps time: counts its ticks over a few seconds
// against the monotonic clock. --benchmark_min_time=<anything> makes it one short round.
#include "platform/timer/MultimediaTimer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <time.h>

namespace {

std::int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Probe {
    std::atomic<std::uint64_t> ticks{0};
    std::atomic<std::int64_t> firstTick{0};
    std::atomic<std::int64_t> lastTick{0};
    std::atomic<std::int64_t> longestGap{0};
};

void OnTick(std::uint32_t, std::uint32_t, std::uintptr_t user, std::uintptr_t, std::uintptr_t) {
    auto *probe = reinterpret_cast<Probe *>(user);
    const std::int64_t now = NowNs();
    const std::int64_t last = probe->lastTick.exchange(now);
    if (last != 0)
        probe->longestGap = std::max(probe->longestGap.load(), now - last);
    else
        probe->firstTick = now;
    ++probe->ticks;
}

} // namespace

int main(int argc, char **argv) {
    bool shortRound = false;
    for (int i = 1; i < argc; ++i)
        shortRound = shortRound || std::strncmp(argv[i], "--benchmark_min_time", 20) == 0;
    const auto runFor = std::chrono::milliseconds(shortRound ? 250 : 3000);

    Probe probe;
    const std::int64_t start = NowNs();
    const platform::MMRESULT id =
        platform::timeSetEvent(1, 0, OnTick, reinterpret_cast<std::uintptr_t>(&probe),
                               platform::TIME_PERIODIC | platform::TIME_KILL_SYNCHRONOUS);
    if (id == 0) {
        std::fprintf(stderr, "timeSetEvent failed\n");
        return 1;
    }
    std::this_thread::sleep_for(runFor);
    platform::timeKillEvent(id);
    const std::uint64_t counted = probe.ticks.load();

    // Periods between the first and the last tick, both counted: any drift or lost tick shows.
    const std::int64_t elapsed = probe.lastTick.load() - probe.firstTick.load();
    const double expected = std::round(elapsed / 1e6) + 1;
    std::printf("1 ms timer over %.3f s: %llu ticks for %.0f periods, difference %+.0f "
                "(%+.4f%%), longest gap %.3f ms\n",
                (NowNs() - start) / 1e9, static_cast<unsigned long long>(counted), expected,
                static_cast<double>(counted) - expected,
                100.0 * (static_cast<double>(counted) - expected) / expected,
                probe.longestGap.load() / 1e6);
    return 0;
}
