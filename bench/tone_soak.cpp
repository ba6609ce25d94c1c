// Soak of the tone road's device side: 1024-frame stereo tone blocks generated on absolute
// 23.22 ms deadlines, as the generator's clock paces them, played on the capture device with
// the output's 300 ms prefill. Prints the underruns and the process CPU time per second of
// audio. --seconds N (default 60), --wav PATH; --benchmark_min_time=... runs one short round.

#include "audio/generators/Waveforms.h"
#include "platform/audio/CaptureBackend.h"
#include "platform/audio/WaveOut.h"
#include "primitives/bind/PrimitiveStartup.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

constexpr uint32_t kRate = 44100;
constexpr int32_t kBlock = 1024;
constexpr int kPrefillMs = 300;

struct Block {
    std::vector<int16_t> samples = std::vector<int16_t>(kBlock * 2);
    platform::WAVEHDR header{};
};

std::atomic<int> g_inFlight{0};

void Done(platform::HWAVEOUT, uint32_t message, uintptr_t, uintptr_t, uintptr_t) {
    if (message == platform::WOM_DONE)
        g_inFlight.fetch_sub(1);
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::vector<uint8_t> Format() {
    std::vector<uint8_t> record(40);
    const platform::WAVEFORMATEX head{
        platform::WAVE_FORMAT_EXTENSIBLE, 2, kRate, kRate * 4, 4, 16, 22};
    std::memcpy(record.data(), &head, sizeof head);
    record[18] = 16;
    record[20] = 3;
    const uint8_t pcm[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    std::memcpy(record.data() + 24, pcm, sizeof pcm);
    return record;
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
    RunPrimitiveBinders();
    auto backend = std::make_shared<platform::CaptureBackend>(
        platform::CaptureOptions{wav, {"Capture"}, false});
    platform::SelectWaveBackend(backend);

    const std::vector<uint8_t> format = Format();
    platform::HWAVEOUT device = 0;
    if (platform::waveOutOpen(&device, platform::WAVE_MAPPER,
                              reinterpret_cast<const platform::WAVEFORMATEX *>(format.data()),
                              &Done, 0, platform::CALLBACK_FUNCTION | platform::WAVE_ALLOWSYNC)) {
        std::fprintf(stderr, "cannot open the capture device\n");
        return 1;
    }
    platform::waveOutPause(device);

    const int blocks = static_cast<int>(seconds * kRate / kBlock);
    std::vector<Block> pool(blocks);
    const auto interval = std::chrono::nanoseconds(*audio::BlockInterval(kRate, kBlock) * 100);
    std::vector<int16_t> mono(kBlock);
    float phase = 0;
    int prefill = 0;
    const double cpuBefore = CpuSeconds();
    auto deadline = std::chrono::steady_clock::now();
    for (Block &block : pool) {
        deadline += interval;
        std::this_thread::sleep_until(deadline);
        audio::FillTone(mono.data(), kBlock, 10000, 528.0 / kRate, phase);
        for (int i = 0; i < kBlock; ++i)
            block.samples[2 * i] = block.samples[2 * i + 1] = mono[i];
        block.header.lpData = reinterpret_cast<char *>(block.samples.data());
        block.header.dwBufferLength = kBlock * 4;
        platform::waveOutPrepareHeader(device, &block.header, sizeof block.header);
        g_inFlight.fetch_add(1);
        platform::waveOutWrite(device, &block.header, sizeof block.header);
        if (prefill <= kPrefillMs) {
            prefill += kBlock * 1000 / kRate;
            if (prefill > kPrefillMs)
                platform::waveOutRestart(device);
        }
    }
    platform::waveOutRestart(device);
    while (g_inFlight.load() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double cpu = CpuSeconds() - cpuBefore;
    for (Block &block : pool)
        platform::waveOutUnprepareHeader(device, &block.header, sizeof block.header);
    platform::waveOutClose(device);

    const platform::CaptureSession session = backend->Sessions().front();
    const double audioSeconds = double(blocks) * kBlock / kRate;
    std::printf("audio seconds %.2f\nunderruns %u (%llu frames)\ncpu seconds %.3f\n"
                "cpu per audio second %.5f\n",
                audioSeconds, session.underruns,
                static_cast<unsigned long long>(session.underrunFrames), cpu, cpu / audioSeconds);
    platform::SelectWaveBackend(nullptr);
    return 0;
}
