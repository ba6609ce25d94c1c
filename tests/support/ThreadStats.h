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

/// The threads of this process by kernel thread id.
inline std::map<int64_t, ThreadStats> ProcessThreads() {
    return ThreadsOf("self");
}
