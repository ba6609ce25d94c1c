// Captures the tone road's output for comparison across changes to its pacing: a sine, a
// triangle and a square generator, each linked to its own audio output, play side by side on the
// capture device. Each changes its frequency and then its level at fixed block numbers and stops
// itself after a fixed number of blocks, so what it plays depends on no timing. Writes
// tone-<waveform>.wav into --out DIR (default: the current directory), prints the underruns and
// fails when there were any (a gap of silence would differ from run to run).
// --seconds N (default 20); --benchmark_min_time=... runs one short round.

#include "audio/AudioStartup.h"
#include "audio/generators/SignalGen.h"
#include "audio/output/AudioOut.h"
#include "platform/audio/backends/CaptureBackend.h"
#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kRate = 44100;
constexpr uint32_t kBlockFrames = 1024;

/// A signal generator that changes its settings at fixed blocks and stops after the last one.
class ScriptedGen final : public audio::TALSignalGen {
public:
    ScriptedGen(audio::TALSignalType type, int blocks)
        : audio::TALSignalGen(nullptr), FBlocks(blocks) {
        SetEnabled(false);
        AudioFormat()->SetSampleRate(kRate);
        SetSignalType(type);
        SetAmplitude(10000);
        SetFrequency(528.0);
    }

    /// Every block has been made.
    bool Done() const { return FMade.load() >= FBlocks; }

protected:
    void FillBuffer(platform::Ref<audio::TALAudioBuffer> &ABuffer, bool &ASend,
                    bool &AStop) override {
        audio::TALSignalGen::FillBuffer(ABuffer, ASend, AStop);
        const int made = ++FMade;
        // The changes show from the next block on: their place in the sound is fixed.
        if (made == FBlocks / 3)
            SetFrequency(1000.0);
        if (made == 2 * FBlocks / 3)
            SetAmplitude(25000);
        AStop = made >= FBlocks;
    }

private:
    const int FBlocks;
    std::atomic<int> FMade{0};
};

void RunFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv) {
    double seconds = 20;
    std::string outDir = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
            seconds = std::stod(argv[++i]);
        else if (arg == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (arg.rfind("--benchmark_min_time", 0) == 0)
            seconds = 0.7;
    }
    platform::CoreEventLoop loop(argc, argv);
    audio::AddAudioStartupSteps();
    platform::RunStartup();
    auto backend = std::make_shared<platform::CaptureBackend>();
    platform::SelectWaveBackend(backend);

    const int blocks = static_cast<int>(seconds * kRate / kBlockFrames + 0.5);
    const struct {
        audio::TALSignalType type;
        const char *name;
    } waveforms[] = {
        {audio::atTone, "sine"}, {audio::atTriangle, "triangle"}, {audio::atSquare, "square"}};
    std::vector<std::pair<ScriptedGen *, audio::TALAudioOut *>> roads;
    for (const auto &waveform : waveforms) {
        auto *out = platform::Create<audio::TALAudioOut>(nullptr);
        auto *generator = platform::Create<ScriptedGen>(waveform.type, blocks);
        if (!generator->OutputPin()->Connect(out->InputPin())) {
            std::fprintf(stderr, "cannot link the %s generator to its output\n", waveform.name);
            return 1;
        }
        roads.emplace_back(generator, out);
    }
    for (auto &road : roads)
        road.first->SetEnabled(true);

    // Every block made, then what the devices still hold played out.
    const uint64_t expectedBytes = uint64_t(blocks) * kBlockFrames * 4;
    const auto limit = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(static_cast<int>(seconds * 1000) + 10000);
    auto allPlayed = [&] {
        for (const platform::CaptureSession &session : backend->Sessions())
            if (session.bytes.size() < expectedBytes)
                return false;
        return backend->Sessions().size() == roads.size();
    };
    while (!allPlayed() && std::chrono::steady_clock::now() < limit)
        RunFor(std::chrono::milliseconds(250));

    int status = 0;
    const std::vector<platform::CaptureSession> sessions = backend->Sessions();
    for (size_t i = 0; i < sessions.size() && i < roads.size(); ++i) {
        const platform::CaptureSession &session = sessions[i];
        const std::string path = outDir + "/tone-" + waveforms[i].name + ".wav";
        platform::WavFile file(path, session.format.record);
        file.Append(session.bytes.data(), session.bytes.size());
        std::printf("%s: %zu bytes of %llu, %u underruns\n", path.c_str(), session.bytes.size(),
                    static_cast<unsigned long long>(expectedBytes), session.underruns);
        if (session.underruns > 0 || session.bytes.size() != expectedBytes || !file.Good())
            status = 1;
    }
    if (sessions.size() != roads.size())
        status = 1;
    for (auto &road : roads) {
        platform::Free(road.first);
        platform::Free(road.second);
    }
    platform::SelectWaveBackend(nullptr);
    platform::RunShutdown();
    return status;
}
