// The floor the tone road is measured against: one thread that makes a 528 Hz stereo tone and
// hands it to a stand-in card one 1024-frame block at a time, waking once per block on absolute
// deadlines, as a player woken by a card's interrupt would. Prints nothing; bench_tone_soak runs
// it beside the road and reads its CPU time and wake-ups. --seconds N (default 60);
// --benchmark_min_time=... runs one short round.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <time.h>
#include <vector>

namespace {

constexpr uint32_t kRate = 44100;
constexpr uint32_t kBlockFrames = 1024;
constexpr int64_t kNanosPerSecond = 1000000000;

timespec At(int64_t nanos) {
    return {static_cast<time_t>(nanos / kNanosPerSecond),
            static_cast<long>(nanos % kNanosPerSecond)};
}

int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * kNanosPerSecond + now.tv_nsec;
}

} // namespace

int main(int argc, char **argv) {
    double seconds = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
            seconds = std::stod(argv[++i]);
        else if (arg.rfind("--benchmark_min_time", 0) == 0)
            seconds = 0.2;
    }
    const auto blocks = static_cast<int64_t>(seconds * kRate / kBlockFrames);
    // The card's memory: a few blocks, written round and round.
    std::vector<int16_t> card(8 * kBlockFrames * 2);
    std::vector<int16_t> block(kBlockFrames * 2);
    const double step = 2 * M_PI * 528.0 / kRate;
    double phase = 0;
    const int64_t start = Now();
    for (int64_t n = 0; n < blocks; ++n) {
        for (uint32_t frame = 0; frame < kBlockFrames; ++frame) {
            const auto sample = static_cast<int16_t>(std::lrint(10000 * std::sin(phase)));
            block[2 * frame] = block[2 * frame + 1] = sample;
            phase = std::fmod(phase + step, 2 * M_PI);
        }
        std::memcpy(card.data() + (n % 8) * block.size(), block.data(),
                    block.size() * sizeof(int16_t));
        asm volatile("" : : "r"(card.data()) : "memory"); // the card reads what was written
        const timespec until = At(start + (n + 1) * kBlockFrames * kNanosPerSecond / kRate);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
        }
    }
    return 0;
}
