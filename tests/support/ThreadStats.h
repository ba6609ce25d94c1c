#pragma once

// What the kernel counts for each thread of this process: its name, how often it went to sleep
// of its own accord (each one a wake-up later), its time on a CPU and whether it sleeps now.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

/// One thread's counts as /proc shows them.
struct ThreadStats {
    std::string name;
    uint64_t voluntarySwitches = 0; // sleeps it chose: each is one wake-up
    uint64_t cpuNanos = 0;          // time it ran
    char state = '?';               // R running, S asleep in a wait, ...
};

/// The threads of process `pid` ("self" for this one) by kernel thread id.
inline std::map<int64_t, ThreadStats> ThreadsOf(const std::string &pid) {
    std::map<int64_t, ThreadStats> threads;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + pid + "/task", error)) {
        ThreadStats stats;
        std::ifstream(task.path() / "comm") >> stats.name;
        std::ifstream(task.path() / "schedstat") >> stats.cpuNanos;
        std::ifstream status(task.path() / "status");
        for (std::string key; status >> key;)
            if (key == "voluntary_ctxt_switches:")
                status >> stats.voluntarySwitches;
            else if (key == "State:")
                status >> stats.state;
        threads[std::stoll(task.path().filename().string())] = stats;
    }
    return threads;
}

/// What a set of threads spent between two looks: CPU time and wake-ups.
struct ThreadSpending {
    double cpuNanos = 0;
    double wakeUps = 0;
};

/// What one thread spent from its counts `start` to its counts `now`.
inline ThreadSpending SpentSince(const ThreadStats &start, const ThreadStats &now) {
    return {double(now.cpuNanos - start.cpuNanos),
            double(now.voluntarySwitches - start.voluntarySwitches)};
}

/// The counts of thread `tid` in `before`; zeros for a thread that was not there yet.
inline ThreadStats CountsBefore(const std::map<int64_t, ThreadStats> &before, int64_t tid) {
    const auto earlier = before.find(tid);
    return earlier == before.end() ? ThreadStats{} : earlier->second;
}

/// The sum over the threads of `after` since `before`; a thread new in `after` counts from zero.
inline ThreadSpending SpentBetween(const std::map<int64_t, ThreadStats> &before,
                                   const std::map<int64_t, ThreadStats> &after) {
    ThreadSpending spent;
    for (const auto &[tid, stats] : after) {
        const ThreadSpending thread = SpentSince(CountsBefore(before, tid), stats);
        spent.cpuNanos += thread.cpuNanos;
        spent.wakeUps += thread.wakeUps;
    }
    return spent;
}

/// The threads of this process by kernel thread id.
inline std::map<int64_t, ThreadStats> ProcessThreads() {
    return ThreadsOf("self");
}
