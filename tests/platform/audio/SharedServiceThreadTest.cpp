#include "platform/timer/MultimediaTimer.h"
#include "tests/platform/audio/WaveOutFixture.h"
#include "tests/support/Watchdog.h"

#include <atomic>

namespace platform::test {
namespace {

// A timer and a device that reach into each other from their callbacks.
struct Crossing {
    HWAVEOUT device = 0;
    Block block{441, 7}; // 10 ms
    std::atomic<uint32_t> timerId{0};
    std::atomic<int> ticks{0};
    std::atomic<TThreadID> timerThread{0};
    std::atomic<TThreadID> doneThread{0};
    std::atomic<MMRESULT> written{~0u};
    std::atomic<MMRESULT> killed{~0u};
};

void WriteOnFirstTick(uint32_t, uint32_t, uintptr_t user, uintptr_t, uintptr_t) {
    auto *crossing = reinterpret_cast<Crossing *>(user);
    if (crossing->ticks++ > 0)
        return;
    crossing->timerThread = GetCurrentThreadId();
    crossing->written = waveOutWrite(crossing->device, &crossing->block.header, sizeof(WAVEHDR));
}

void KillTimerWhenDone(HWAVEOUT, uint32_t message, uintptr_t instance, uintptr_t, uintptr_t) {
    auto *crossing = reinterpret_cast<Crossing *>(instance);
    if (message != WOM_DONE)
        return;
    crossing->doneThread = GetCurrentThreadId();
    // The timer waits on the thread this runs on: a kill that waited for it would never end.
    crossing->killed = timeKillEvent(crossing->timerId);
}

TEST(ServiceThread, TimersAndDevicesShareItAndMayCallEachOtherFromTheirCallbacks) {
    Watchdog guard(std::chrono::seconds(30), "shared service thread test");
    SelectWaveBackend(std::make_shared<CaptureBackend>(CaptureOptions{}));
    const std::vector<uint8_t> format = ExtensibleFormat(2, 44100, 16);
    Crossing crossing;
    ASSERT_EQ(waveOutOpen(&crossing.device, WAVE_MAPPER, AsFormat(format), &KillTimerWhenDone,
                          reinterpret_cast<uintptr_t>(&crossing), CALLBACK_FUNCTION),
              MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutPrepareHeader(crossing.device, &crossing.block.header, sizeof(WAVEHDR)),
              MMSYSERR_NOERROR);
    crossing.timerId = timeSetEvent(1, 0, WriteOnFirstTick, reinterpret_cast<uintptr_t>(&crossing),
                                    TIME_PERIODIC | TIME_KILL_SYNCHRONOUS);
    ASSERT_NE(crossing.timerId.load(), 0u);
    ASSERT_TRUE(WaitFor([&] { return crossing.killed.load() != ~0u; }));
    EXPECT_EQ(crossing.written.load(), MMSYSERR_NOERROR);
    EXPECT_EQ(crossing.killed.load(), TIMERR_NOERROR);
    EXPECT_EQ(crossing.timerThread.load(), crossing.doneThread.load()) << "one thread serves both";
    EXPECT_NE(crossing.doneThread.load(), GetCurrentThreadId());
    const int ticks = crossing.ticks.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(crossing.ticks.load(), ticks) << "no tick after the kill";
    EXPECT_EQ(waveOutUnprepareHeader(crossing.device, &crossing.block.header, sizeof(WAVEHDR)),
              MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutClose(crossing.device), MMSYSERR_NOERROR);
    SelectWaveBackend(nullptr);
}

} // namespace
} // namespace platform::test
