// Soak of the tone road beside its peers: a signal generator linked to an audio output plays a
// 528 Hz tone on the capture device, paced by the generator's own clock, as in the program. In
// the same run, as child processes, the minimal player (bench_minimal_player: one wake per
// 1024-frame block) and GStreamer's paced test source (audiotestsrc with 1024-frame buffers into
// fakesink sync=true) play as long. Prints, per round and as medians: CPU per audio second,
// wake-ups per second (voluntary context switches) for the whole process and per thread of the
// road with the CPU each wake-up costs, underruns, and the road's ratios to both peers. The
// ratios compare the same seconds of steady play on every side, counted from /proc: a peer's
// whole run would add its start-up (GStreamer's is 60-100 ms of CPU) to its figure. A peer that
// ends before the window closes has no steady figure (its ended threads drop out of the count):
// it is reported as ended early and left out of the ratios.
// --seconds N (default 60), --rounds R (default 1), --wav PATH, --no-peers;
// --benchmark_min_time=... runs one short round.

#include "audio/AudioStartup.h"
#include "audio/generators/SignalGen.h"
#include "audio/output/AudioOut.h"
#include "platform/audio/backends/CaptureBackend.h"
#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"
#include "tests/support/ThreadStats.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr double kRate = 44100;
constexpr double kBlocksPerSecond = kRate / 1024;

/// CPU time and voluntary switches (wake-ups) of a process.
struct Usage {
    double cpuSeconds = 0;
    double wakeUps = 0;
};

Usage UsageOf(const rusage &usage) {
    return {usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6,
            static_cast<double>(usage.ru_nvcsw)};
}

Usage SelfUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return UsageOf(usage);
}

/// What one player spent per second of audio it played.
struct Figures {
    double cpuMsPerAudioSecond = 0;
    double wakeUpsPerSecond = 0;
};

Figures FiguresOf(const Usage &used, double audioSeconds) {
    return {1000 * used.cpuSeconds / audioSeconds, used.wakeUps / audioSeconds};
}

/// A peer player running as a child process.
class Peer {
public:
    Peer(std::string name, std::vector<std::string> argv, double audioSeconds)
        : name_(std::move(name)), audioSeconds_(audioSeconds) {
        std::vector<char *> args;
        for (std::string &arg : argv)
            args.push_back(arg.data());
        args.push_back(nullptr);
        if (posix_spawnp(&pid_, args[0], nullptr, nullptr, args.data(), environ) != 0)
            pid_ = 0;
    }
    const std::string &Name() const { return name_; }
    /// Its threads now, as /proc counts them (none once it ended or when it could not run).
    std::map<int64_t, ThreadStats> Threads() const {
        return pid_ ? ThreadsOf(std::to_string(pid_)) : std::map<int64_t, ThreadStats>{};
    }
    /// Whether it is still playing: started and not ended (an ended one is left for Finish).
    bool Running() const {
        siginfo_t info{};
        return pid_ && waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    }
    /// Waits for the peer to end; false when it could not run or failed.
    bool Finish(Figures &figures) {
        if (pid_ == 0)
            return false;
        int status = 0;
        rusage usage{};
        if (wait4(pid_, &status, 0, &usage) != pid_ || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            return false;
        figures = FiguresOf(UsageOf(usage), audioSeconds_);
        return true;
    }

private:
    std::string name_;
    double audioSeconds_;
    pid_t pid_ = 0;
};

std::vector<Peer> StartPeers(double seconds) {
    const long buffers = std::lround(seconds * kBlocksPerSecond);
    const double audioSeconds = buffers / kBlocksPerSecond;
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = length > 0 ? std::string(self, size_t(length)) : "";
    dir = dir.substr(0, dir.rfind('/') + 1);
    std::vector<Peer> peers;
    peers.emplace_back("minimal player",
                       std::vector<std::string>{dir + "bench_minimal_player", "--seconds",
                                                std::to_string(audioSeconds)},
                       audioSeconds);
    peers.emplace_back(
        "gstreamer",
        std::vector<std::string>{
            "gst-launch-1.0", "-q", "audiotestsrc", "num-buffers=" + std::to_string(buffers),
            "samplesperbuffer=1024", "freq=528", "volume=0.305", "!",
            "audio/x-raw,format=S16LE,rate=44100,channels=2", "!", "fakesink", "sync=true"},
        audioSeconds);
    return peers;
}

void RunFor(std::chrono::duration<double> duration) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(duration), &loop,
                       &QEventLoop::quit);
    loop.exec();
}

/// One round's figures for the road.
struct RoadFigures {
    Figures road;
    Figures steadyRoad; // the road's threads over the steady window
    // Each peer's threads over the same window; none for a peer that was not playing throughout.
    std::vector<std::optional<Figures>> steadyPeers;
    double audioSeconds = 0;
    uint32_t underruns = 0;
    std::vector<std::pair<std::string, Figures>> threads; // per thread, while playing
};

/// What threads spent over `window` seconds, per second.
Figures PerSecond(const ThreadSpending &spent, double window) {
    return {spent.cpuNanos / 1e6 / window, spent.wakeUps / window};
}

RoadFigures PlayRoad(double seconds, const std::string &wav, const std::vector<Peer> &peers) {
    auto backend = std::make_shared<platform::CaptureBackend>(
        platform::CaptureOptions{wav, {"Capture"}, false}); // as the program's capture device
    platform::SelectWaveBackend(backend);
    auto *out = platform::Create<audio::TALAudioOut>(nullptr);
    auto *generator = platform::Create<audio::TALSignalGen>(nullptr);
    generator->SetEnabled(false);
    generator->AudioFormat()->SetSampleRate(44100);
    generator->SetAmplitude(10000);
    generator->SetFrequency(528.0);
    RoadFigures figures;
    if (!generator->OutputPin()->Connect(out->InputPin())) {
        std::fprintf(stderr, "cannot link the generator to the output\n");
        return figures;
    }

    const Usage before = SelfUsage();
    generator->SetEnabled(true);
    // Threads are looked at once the road is running: from one second in to the end of play.
    const double settle = std::min(1.0, seconds / 4);
    RunFor(std::chrono::duration<double>(settle));
    const auto threadsBefore = ProcessThreads();
    std::vector<std::map<int64_t, ThreadStats>> peersBefore;
    for (const Peer &peer : peers)
        peersBefore.push_back(peer.Threads());
    // The peers play as long as the road and may end a little sooner: the window stops short.
    const double window = seconds - settle - std::min(0.5, seconds / 8);
    RunFor(std::chrono::duration<double>(window));
    const auto threadsAfter = ProcessThreads();
    for (size_t i = 0; i < peers.size(); ++i) {
        const auto peerAfter = peers[i].Threads();
        // Still playing after its threads were read: they were read whole.
        figures.steadyPeers.push_back(
            peers[i].Running()
                ? std::optional(PerSecond(SpentBetween(peersBefore[i], peerAfter), window))
                : std::nullopt);
    }
    RunFor(std::chrono::duration<double>(seconds - settle - window));
    generator->SetEnabled(false);
    RunFor(std::chrono::milliseconds(500)); // what the device still holds plays out
    const Usage after = SelfUsage();
    platform::Free(generator);
    platform::Free(out);

    const platform::CaptureSession session = backend->Sessions().front();
    figures.audioSeconds = double(session.playedFrames) / kRate;
    figures.underruns = session.underruns;
    figures.road = FiguresOf({after.cpuSeconds - before.cpuSeconds, after.wakeUps - before.wakeUps},
                             figures.audioSeconds);
    figures.steadyRoad = PerSecond(SpentBetween(threadsBefore, threadsAfter), window);
    for (const auto &[tid, stats] : threadsAfter) {
        const auto earlier = threadsBefore.find(tid);
        if (earlier == threadsBefore.end())
            continue;
        figures.threads.emplace_back(stats.name,
                                     PerSecond(SpentSince(earlier->second, stats), window));
    }
    platform::SelectWaveBackend(nullptr);
    return figures;
}

void Print(const char *who, const Figures &f) {
    std::printf("  %-22s %8.2f ms CPU per audio s %8.1f wake-ups/s %5.2f per block\n", who,
                f.cpuMsPerAudioSecond, f.wakeUpsPerSecond, f.wakeUpsPerSecond / kBlocksPerSecond);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::string LoadAverage() {
    std::string one, five, fifteen;
    std::ifstream("/proc/loadavg") >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

} // namespace

int main(int argc, char **argv) {
    double seconds = 60;
    int rounds = 1;
    bool peers = true;
    std::string wav;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
            seconds = std::stod(argv[++i]);
        else if (arg == "--rounds" && i + 1 < argc)
            rounds = std::max(1, std::stoi(argv[++i]));
        else if (arg == "--wav" && i + 1 < argc)
            wav = argv[++i];
        else if (arg == "--no-peers")
            peers = false;
        else if (arg.rfind("--benchmark_min_time", 0) == 0)
            seconds = 0.5, peers = false;
    }
    platform::CoreEventLoop loop(argc, argv);
    audio::AddAudioStartupSteps();
    platform::RunStartup();

    std::vector<double> roadCpu, roadWakes, underruns;
    // Per peer, the rounds it played through the steady window: its CPU and the road's.
    struct SteadyPair {
        std::vector<double> road, peer;
    };
    std::map<std::string, SteadyPair> steady;
    for (int round = 1; round <= rounds; ++round) {
        std::vector<Peer> children = peers ? StartPeers(seconds) : std::vector<Peer>{};
        const RoadFigures road = PlayRoad(seconds, wav, children);
        std::printf("round %d: %.2f audio s, %u underruns, load %s\n", round, road.audioSeconds,
                    road.underruns, LoadAverage().c_str());
        Print("tone road", road.road);
        for (const auto &[name, figures] : road.threads)
            std::printf("    thread %-15s %8.2f ms CPU per s   %8.1f wake-ups/s %6.0f us each\n",
                        name.c_str(), figures.cpuMsPerAudioSecond, figures.wakeUpsPerSecond,
                        figures.wakeUpsPerSecond > 0
                            ? 1000 * figures.cpuMsPerAudioSecond / figures.wakeUpsPerSecond
                            : 0.0);
        roadCpu.push_back(road.road.cpuMsPerAudioSecond);
        roadWakes.push_back(road.road.wakeUpsPerSecond);
        underruns.push_back(road.underruns);
        if (!children.empty())
            Print("tone road, steady", road.steadyRoad);
        for (size_t i = 0; i < children.size(); ++i) {
            Peer &peer = children[i];
            Figures whole;
            if (!peer.Finish(whole)) {
                std::printf("  %-22s did not run\n", peer.Name().c_str());
                continue;
            }
            Print((peer.Name() + ", whole run").c_str(), whole);
            if (!road.steadyPeers[i]) {
                std::printf("  %-22s ended before the measuring window closed: no steady figure\n",
                            peer.Name().c_str());
                steady.try_emplace(peer.Name());
                continue;
            }
            Print((peer.Name() + ", steady").c_str(), *road.steadyPeers[i]);
            steady[peer.Name()].road.push_back(road.steadyRoad.cpuMsPerAudioSecond);
            steady[peer.Name()].peer.push_back(road.steadyPeers[i]->cpuMsPerAudioSecond);
        }
    }
    std::printf("medians of %d: tone road %.2f ms CPU per audio s, %.1f wake-ups/s (%.2f per "
                "block), %.0f underruns\n",
                rounds, Median(roadCpu), Median(roadWakes), Median(roadWakes) / kBlocksPerSecond,
                Median(underruns));
    // The ratios take the steady window on both sides, over the rounds the peer played through.
    for (const auto &[name, pair] : steady)
        if (pair.peer.empty())
            std::printf("  steady: %s ended early in every round: no ratio\n", name.c_str());
        else
            std::printf(
                "  steady over %zu of %d rounds: road %.2f ms, %s %.2f ms: road / %s %.2f\n",
                pair.peer.size(), rounds, Median(pair.road), name.c_str(), Median(pair.peer),
                name.c_str(), Median(pair.road) / Median(pair.peer));
    platform::RunShutdown();
    return 0;
}
