// Soak of the tone road: a signal generator linked to an audio output plays a 528 Hz tone on
// the capture device, paced by the generator's own clock, as in the program. Prints the
// underruns and the process CPU time per second of audio. --seconds N (default 60),
// --wav PATH; --benchmark_min_time=... runs one short round.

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
#include <sys/resource.h>

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the main loop (the generator hands the end of its clock to it) for a while, waking only
// for what the program itself would wake for.
void RunFor(std::chrono::duration<double> duration) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(duration), &loop,
                       &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv) {
    double seconds = 60;
    std::string wav;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
            seconds = std::stod(argv[++i]);
        else if (arg == "--wav" && i + 1 < argc)
            wav = argv[++i];
        else if (arg.rfind("--benchmark_min_time", 0) == 0)
            seconds = 0.5;
    }
    platform::CoreEventLoop loop(argc, argv);
    audio::AddAudioStartupSteps();
    platform::RunStartup();
    auto backend = std::make_shared<platform::CaptureBackend>(
        platform::CaptureOptions{wav, {"Capture"}, true});
    platform::SelectWaveBackend(backend);

    auto *out = platform::Create<audio::TALAudioOut>(nullptr);
    auto *generator = platform::Create<audio::TALSignalGen>(nullptr);
    generator->SetEnabled(false);
    generator->AudioFormat()->SetSampleRate(44100);
    generator->SetAmplitude(10000);
    generator->SetFrequency(528.0);
    if (!generator->OutputPin()->Connect(out->InputPin())) {
        std::fprintf(stderr, "cannot link the generator to the output\n");
        return 1;
    }

    const double cpuBefore = CpuSeconds();
    generator->SetEnabled(true);
    RunFor(std::chrono::duration<double>(seconds));
    generator->SetEnabled(false);
    RunFor(std::chrono::milliseconds(500)); // what the device still holds plays out
    const double cpu = CpuSeconds() - cpuBefore;
    platform::Free(generator);
    platform::Free(out);

    const platform::CaptureSession session = backend->Sessions().front();
    const double played = double(session.bytes.size()) / session.format.blockAlign / 44100;
    std::printf("audio seconds %.2f\nunderruns %u (%llu frames)\ncpu seconds %.3f\n"
                "cpu per audio second %.5f\n",
                played, session.underruns, static_cast<unsigned long long>(session.underrunFrames),
                cpu, cpu / played);
    platform::SelectWaveBackend(nullptr);
    platform::RunShutdown();
    return 0;
}
