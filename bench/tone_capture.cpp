// Captures the tone road's output for comparison across changes to its pacing: a sine, a
// triangle and a square generator, each linked to its own audio output, play side by side on the
// capture device. Each changes its frequency and then its level at fixed block numbers and stops
// itself after a fixed number of blocks, so what it plays depends on no timing. Writes
// tone-<waveform>.wav into --out DIR (default: the current directory), prints the underruns and
// fails when there were any (a gap of silence would differ from run to run).
// --seconds N (default 20); --rate HZ (44100), --channels N (2), --bits N (16), --block FRAMES
// (1024) choose the format; --no-wav plays without files (counts only);
// --benchmark_min_time=... runs one short round.

#include "audio/AudioStartup.h"
#include "audio/generators/SignalGen.h"
#include "audio/output/AudioOut.h"
#include "platform/audio/backends/CaptureBackend.h"
#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

/// The format every generator plays.
struct Format {
    uint32_t rate = 44100;
    uint32_t channels = 2;
    uint32_t bits = 16;
    uint32_t blockFrames = 1024;
};

/// A signal generator that changes its settings at fixed blocks and stops after the last one.
class ScriptedGen final : public audio::TALSignalGen {
public:
    ScriptedGen(audio::TALSignalType type, int blocks, const Format &format)
        : audio::TALSignalGen(nullptr), FBlocks(blocks) {
        SetEnabled(false);
        AudioFormat()->SetSampleRate(format.rate);
        AudioFormat()->SetChannels(format.channels);
        AudioFormat()->SetBits(format.bits);
        AudioFormat()->SetBufferSize(format.blockFrames);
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
    bool writeWav = true;
    Format format;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
            seconds = std::stod(argv[++i]);
        else if (arg == "--rate" && i + 1 < argc)
            format.rate = static_cast<uint32_t>(std::stoul(argv[++i]));
        else if (arg == "--channels" && i + 1 < argc)
            format.channels = static_cast<uint32_t>(std::stoul(argv[++i]));
        else if (arg == "--bits" && i + 1 < argc)
            format.bits = static_cast<uint32_t>(std::stoul(argv[++i]));
        else if (arg == "--block" && i + 1 < argc)
            format.blockFrames = static_cast<uint32_t>(std::stoul(argv[++i]));
        else if (arg == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (arg == "--no-wav")
            writeWav = false;
        else if (arg.rfind("--benchmark_min_time", 0) == 0)
            seconds = 0.7;
    }
    platform::CoreEventLoop loop(argc, argv);
    audio::AddAudioStartupSteps();
    platform::RunStartup();
    const int blocks = static_cast<int>(seconds * format.rate / format.blockFrames + 0.5);
    const struct {
        audio::TALSignalType type;
        const char *name;
    } waveforms[] = {
        {audio::atTone, "sine"}, {audio::atTriangle, "triangle"}, {audio::atSquare, "square"}};
    // One capture device per road, each writing its own file as it plays: nothing is kept in
    // memory, so the widest formats cost the service thread no more than a file write.
    struct Road {
        const char *name;
        std::shared_ptr<platform::CaptureBackend> backend;
        ScriptedGen *generator;
        audio::TALAudioOut *out;
    };
    std::vector<Road> roads;
    for (const auto &waveform : waveforms) {
        const std::string path =
            writeWav ? outDir + "/tone-" + waveform.name + ".wav" : std::string();
        auto backend = std::make_shared<platform::CaptureBackend>(
            platform::CaptureOptions{path, {"Capture"}, false});
        auto *out = platform::Create<audio::TALAudioOut>(nullptr);
        auto *generator = platform::Create<ScriptedGen>(waveform.type, blocks, format);
        if (!generator->OutputPin()->Connect(out->InputPin())) {
            std::fprintf(stderr, "cannot link the %s generator to its output\n", waveform.name);
            return 1;
        }
        roads.push_back({waveform.name, backend, generator, out});
    }
    // The start opens the device at once, on the back-end selected then.
    for (Road &road : roads) {
        platform::SelectWaveBackend(road.backend);
        road.generator->SetEnabled(true);
    }
    platform::SelectWaveBackend(nullptr);

    // Every block made, then what the devices still hold played out.
    const uint64_t expectedFrames = uint64_t(blocks) * format.blockFrames;
    const auto limit = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(static_cast<int>(seconds * 1000) + 10000);
    auto played = [&](const Road &road) {
        const std::vector<platform::CaptureSession> progress = road.backend->Progress();
        return progress.size() == 1 &&
               progress[0].playedFrames >= expectedFrames + progress[0].underrunFrames;
    };
    while (!std::all_of(roads.begin(), roads.end(), played) &&
           std::chrono::steady_clock::now() < limit)
        RunFor(std::chrono::milliseconds(250));

    int status = 0;
    for (Road &road : roads) {
        platform::Free(road.generator);
        platform::Free(road.out);
        const std::vector<platform::CaptureSession> progress = road.backend->Progress();
        const platform::CaptureSession session =
            progress.empty() ? platform::CaptureSession() : progress[0];
        std::printf("%s: %llu frames of %llu, %u underruns (%llu frames)\n", road.name,
                    static_cast<unsigned long long>(session.playedFrames),
                    static_cast<unsigned long long>(expectedFrames), session.underruns,
                    static_cast<unsigned long long>(session.underrunFrames));
        if (progress.size() != 1 || session.underruns > 0 || session.playedFrames != expectedFrames)
            status = 1;
        road.backend.reset(); // the last reference: the file is finished
    }
    platform::SelectWaveBackend(nullptr);
    platform::RunShutdown();
    return status;
}
