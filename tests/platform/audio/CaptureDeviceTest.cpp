#include "platform/timer/MultimediaTimer.h"
#include "tests/platform/audio/WaveOutFixture.h"
#include "tests/support/FifoReader.h"
#include "tests/support/ManualTickSource.h"
#include "tests/support/PipeStall.h"
#include "tests/support/ThreadStats.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::test {
namespace {

constexpr uint32_t kRate = 44100;
constexpr uint32_t kOpenFlags = CALLBACK_FUNCTION | WAVE_ALLOWSYNC;
// What a WAV file holds before its samples: RIFF, a 40-byte format record and the data head.
constexpr uint64_t kWavHeaderBytes = 68;

// A FIFO made for one test, removed after it.
struct TempFifo {
    TempFifo()
        : path(testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() +
               "-" + std::to_string(getpid()) + ".fifo") {
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
    }
    ~TempFifo() { std::remove(path.c_str()); }
    TempFifo(const TempFifo &) = delete;
    TempFifo &operator=(const TempFifo &) = delete;
    const std::string path;
};

class CaptureDeviceTest : public testing::Test {
protected:
    void SetUp() override { Use(CaptureOptions{}); }
    void TearDown() override { SelectWaveBackend(nullptr); }

    void Use(CaptureOptions options) {
        backend = std::make_shared<CaptureBackend>(std::move(options));
        SelectWaveBackend(backend);
    }

    HWAVEOUT Open(bool paused = false) {
        HWAVEOUT handle = 0;
        EXPECT_EQ(waveOutOpen(&handle, WAVE_MAPPER, AsFormat(format), &Messages::Proc,
                              reinterpret_cast<uintptr_t>(&messages), kOpenFlags),
                  MMSYSERR_NOERROR);
        if (paused) {
            EXPECT_EQ(waveOutPause(handle), MMSYSERR_NOERROR);
        }
        return handle;
    }

    void Queue(HWAVEOUT handle, Block &block) {
        ASSERT_EQ(waveOutPrepareHeader(handle, &block.header, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
        ASSERT_EQ(waveOutWrite(handle, &block.header, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
    }

    void Finish(HWAVEOUT handle, std::vector<Block> &blocks) {
        for (Block &block : blocks)
            EXPECT_EQ(waveOutUnprepareHeader(handle, &block.header, sizeof(WAVEHDR)),
                      MMSYSERR_NOERROR);
        EXPECT_EQ(waveOutClose(handle), MMSYSERR_NOERROR);
    }

    // Plays one block of `frames` per value on a device writing a WAV file; the file's bytes.
    std::vector<uint8_t> PlayedFile(CaptureOptions options, uint32_t frames,
                                    const std::vector<int16_t> &values) {
        // Named after the test and the process: tests run side by side.
        const std::string path = testing::TempDir() +
                                 testing::UnitTest::GetInstance()->current_test_info()->name() +
                                 "-" + std::to_string(getpid()) + ".wav";
        options.wavPath = path;
        Use(options);
        const HWAVEOUT handle = Open();
        std::vector<Block> blocks;
        for (int16_t value : values)
            blocks.emplace_back(frames, value);
        for (Block &block : blocks)
            Queue(handle, block);
        EXPECT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == values.size(); }));
        Finish(handle, blocks);
        backend->WaitForFile();
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
        std::remove(path.c_str());
        return file;
    }

    // An open device whose file is the FIFO at `path`, which `reader` reads only when asked.
    HWAVEOUT OpenOnFifo(const std::string &path, const FifoReader &reader,
                        CaptureOptions options = {"", {"Capture"}, false}) {
        EXPECT_GE(reader.Descriptor(), 0);
        options.wavPath = path;
        Use(options);
        return Open();
    }

    // Whether the writer of the FIFO read by `reader` is blocked on the full pipe, having been
    // handed all the first session played.
    bool WriterBlocked(const FifoReader &reader) {
        return PipeWriterBlocked(reader.Descriptor(),
                                 kWavHeaderBytes + backend->Progress()[0].playedFrames * 4);
    }

    // A streamed WAV of the blocks: the header with its sizes at their maximum, then every
    // block in order.
    std::vector<uint8_t> StreamedWav(const std::vector<Block> &blocks) const {
        static constexpr uint8_t kHead[] = {'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0xFF, 'W', 'A',
                                            'V', 'E', 'f', 'm', 't',  ' ',  40,   0,    0,   0};
        static constexpr uint8_t kData[] = {'d', 'a', 't', 'a', 0xFF, 0xFF, 0xFF, 0xFF};
        // Copied into place: inserting grown pieces trips GCC's array bounds check.
        std::vector<uint8_t> wav(sizeof kHead + format.size() + sizeof kData);
        auto at = std::copy(std::begin(kHead), std::end(kHead), wav.begin());
        at = std::copy(format.begin(), format.end(), at);
        std::copy(std::begin(kData), std::end(kData), at);
        for (const Block &block : blocks) {
            const auto *bytes = reinterpret_cast<const uint8_t *>(block.samples.data());
            wav.insert(wav.end(), bytes, bytes + block.header.dwBufferLength);
        }
        return wav;
    }

    std::vector<uint8_t> format = ExtensibleFormat(2, kRate, 16);
    std::shared_ptr<CaptureBackend> backend;
    Messages messages;
};

TEST_F(CaptureDeviceTest, PlaysHeadersInOrderAtTheFormatRateFromItsOwnThread) {
    const int64_t caller = GetCurrentThreadId();
    const HWAVEOUT handle = Open();
    ASSERT_GT(handle, 0);
    ASSERT_EQ(messages.Count(WOM_OPEN), 1u); // delivered before the open returned
    std::vector<Block> blocks;
    for (int16_t i = 0; i < 4; ++i)
        blocks.emplace_back(kRate / 10, static_cast<int16_t>(100 * (i + 1)));
    const int64_t start = MonotonicNanos();
    for (Block &block : blocks)
        Queue(handle, block);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 4; }));
    const double seconds = (MonotonicNanos() - start) / 1e9;
    EXPECT_GE(seconds, 0.39); // 4 x 100 ms of frames cannot be played sooner

    const std::vector<Message> list = messages.List();
    for (size_t i = 0; i < 4; ++i) {
        const Message &done = list[1 + i];
        EXPECT_EQ(done.message, WOM_DONE);
        EXPECT_EQ(done.header, reinterpret_cast<uintptr_t>(&blocks[i].header)) << i;
        EXPECT_NE(done.thread, caller);
        EXPECT_EQ(blocks[i].header.dwFlags, WHDR_PREPARED | WHDR_DONE);
    }
    EXPECT_NE(list[0].thread, caller);

    Finish(handle, blocks);
    EXPECT_EQ(messages.Count(WOM_CLOSE), 1u);
    const size_t after = messages.List().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(messages.List().size(), after); // nothing after the close returned

    const std::vector<CaptureSession> sessions = backend->Sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].underruns, 0u);
    std::vector<uint8_t> expected;
    for (const Block &block : blocks) {
        const auto *bytes = reinterpret_cast<const uint8_t *>(block.samples.data());
        expected.insert(expected.end(), bytes, bytes + block.header.dwBufferLength);
    }
    EXPECT_EQ(sessions[0].bytes, expected);
}

// As a card's interrupt would, the device's thread wakes when the blocks it plays end, not on a
// period of its own: once per run of up to 200 ms of blocks while more than 100 ms wait behind
// them, then once per block, and never before a block's last frame is due.
TEST_F(CaptureDeviceTest, TheDeviceWakesOncePerRunOfBlocksWhenTheirLastFrameIsDue) {
    constexpr int kBlocks = 20;
    constexpr uint32_t kFrames = 1024; // 23.2 ms: runs of up to eight while the cushion lasts
    const HWAVEOUT handle = Open(true);
    std::vector<Block> blocks;
    for (int i = 0; i < kBlocks; ++i)
        blocks.emplace_back(kFrames, static_cast<int16_t>(i + 1));
    for (Block &block : blocks)
        Queue(handle, block);
    const int64_t deviceThread = messages.List().at(0).thread; // where WOM_OPEN came from
    const uint64_t sleepsBefore = ProcessThreads()[deviceThread].voluntarySwitches;
    const int64_t start = MonotonicNanos();
    EXPECT_EQ(waveOutRestart(handle), MMSYSERR_NOERROR);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == kBlocks; }));
    const uint64_t wakes = ProcessThreads()[deviceThread].voluntarySwitches - sleepsBefore;
    EXPECT_LE(wakes, 13u) << "about 8 + 5 blocks in runs, then 7 alone";

    const std::vector<Message> list = messages.List();
    for (int i = 0; i < kBlocks; ++i) {
        const int64_t due = start + int64_t((i + 1) * kFrames) * 1000000000 / kRate;
        EXPECT_GE(list[1 + i].timeNs, due) << "block " << i << " done before it was played";
    }
    Finish(handle, blocks);
    EXPECT_EQ(backend->Sessions()[0].underruns, 0u);
}

// Notes, at each header's callback, how many frames the capture device had played: the headers
// one wake-up finishes come back at one count, and every wake-up that finishes any has played on.
struct RunRecorder {
    static void Proc(HWAVEOUT, uint32_t message, uintptr_t instance, uintptr_t, uintptr_t) {
        auto *self = reinterpret_cast<RunRecorder *>(instance);
        if (message != WOM_DONE)
            return;
        const uint64_t played = self->backend->Progress().at(0).playedFrames;
        std::lock_guard lock(self->mutex);
        self->playedAtDone.push_back(played);
    }
    size_t Done() const {
        std::lock_guard lock(mutex);
        return playedAtDone.size();
    }
    // The number of headers in each run, in order.
    std::vector<size_t> Runs() const {
        std::lock_guard lock(mutex);
        std::vector<size_t> runs;
        for (size_t i = 0; i < playedAtDone.size(); ++i) {
            if (i == 0 || playedAtDone[i] != playedAtDone[i - 1])
                runs.push_back(0);
            ++runs.back();
        }
        return runs;
    }

    CaptureBackend *backend = nullptr;
    mutable std::mutex mutex;
    std::vector<uint64_t> playedAtDone;
};

// A writer that refills the queue as headers come back, as the audio output does, keeps the
// runs long: the run after each refill takes in the headers written behind it.
TEST_F(CaptureDeviceTest, RunsTakeInTheHeadersWrittenBehindThem) {
    constexpr size_t kQueued = 14; // about 325 ms of 1024-frame blocks, as after the prefill
    constexpr size_t kBlocks = 100;
    RunRecorder recorder;
    recorder.backend = backend.get();
    HWAVEOUT handle = 0;
    ASSERT_EQ(waveOutOpen(&handle, WAVE_MAPPER, AsFormat(format), &RunRecorder::Proc,
                          reinterpret_cast<uintptr_t>(&recorder), kOpenFlags),
              MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutPause(handle), MMSYSERR_NOERROR);
    std::vector<Block> blocks;
    for (size_t i = 0; i < kBlocks; ++i)
        blocks.emplace_back(1024, static_cast<int16_t>(i + 1));
    size_t written = 0;
    for (; written < kQueued; ++written)
        Queue(handle, blocks[written]);
    EXPECT_EQ(waveOutRestart(handle), MMSYSERR_NOERROR);
    size_t doneWhenWriterStopped = 0;
    while (written < kBlocks) {
        const size_t done = recorder.Done();
        ASSERT_TRUE(WaitFor([&] { return recorder.Done() > done; }));
        doneWhenWriterStopped = recorder.Done();
        for (size_t target = std::min(kBlocks, doneWhenWriterStopped + kQueued); written < target;
             ++written)
            Queue(handle, blocks[written]);
    }
    ASSERT_TRUE(WaitFor([&] { return recorder.Done() == kBlocks; }));

    // The first run was planned before any refill, the tail after the writer stopped. A loaded
    // machine may wake the device late now and then, which makes one run longer and the next
    // shorter: the typical run is what the refills keep long.
    std::vector<size_t> runs = recorder.Runs();
    size_t counted = 0, steadyEnd = 0;
    while (steadyEnd < runs.size() && counted + runs[steadyEnd] <= doneWhenWriterStopped)
        counted += runs[steadyEnd++];
    ASSERT_GT(steadyEnd, 4u);
    std::vector<size_t> steady(runs.begin() + 1, runs.begin() + steadyEnd);
    std::nth_element(steady.begin(), steady.begin() + steady.size() / 2, steady.end());
    EXPECT_GE(steady[steady.size() / 2], 6u) << "seven a run while refilled";
    Finish(handle, blocks);
    EXPECT_EQ(backend->Sessions()[0].underruns, 0u);
}

TEST_F(CaptureDeviceTest, PauseHoldsTheQueueUntilRestart) {
    const HWAVEOUT handle = Open(true);
    std::vector<Block> blocks;
    blocks.emplace_back(kRate / 50, 1);
    blocks.emplace_back(kRate / 50, 2);
    for (Block &block : blocks)
        Queue(handle, block);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    EXPECT_EQ(messages.Count(WOM_DONE), 0u);
    EXPECT_EQ(blocks[0].header.dwFlags, WHDR_PREPARED | WHDR_INQUEUE);
    EXPECT_EQ(waveOutRestart(handle), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutRestart(handle), MMSYSERR_NOERROR); // a running device stays running
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 2; }));
    Finish(handle, blocks);
    EXPECT_EQ(backend->Sessions()[0].underruns, 0u);
}

TEST_F(CaptureDeviceTest, RunningDryPlaysSilenceCountedOnlyWhenMoreFramesFollow) {
    const int64_t opened = MonotonicNanos(); // the device's time starts after this
    const HWAVEOUT handle = Open();
    std::vector<Block> blocks;
    blocks.emplace_back(kRate / 20, 7);
    blocks.emplace_back(kRate / 20, 9);
    Queue(handle, blocks[0]);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The gap can be no longer than the time since the open less the first block's frames
    // (and a frame of rounding).
    const int64_t gapMost = (MonotonicNanos() - opened) * kRate / 1000000000 - kRate / 20 + 1;
    Queue(handle, blocks[1]);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(60)); // dry again, with no later write
    Finish(handle, blocks);

    const CaptureSession session = backend->Sessions()[0];
    EXPECT_EQ(session.underruns, 1u);
    // At least the 100 ms slept between the first header's end and the second write.
    EXPECT_GE(session.underrunFrames, kRate / 10 - 1);
    EXPECT_LE(session.underrunFrames, uint64_t(gapMost));
    const size_t frameBytes = 4;
    ASSERT_EQ(session.bytes.size(), (2 * kRate / 20 + session.underrunFrames) * frameBytes);
    const auto *samples = reinterpret_cast<const int16_t *>(session.bytes.data());
    EXPECT_EQ(samples[0], 7);
    EXPECT_EQ(samples[2 * (kRate / 20)], 0); // the gap is silence
    EXPECT_EQ(samples[session.bytes.size() / 2 - 1], 9);
    int underrunEvents = 0;
    for (const WaveEvent &event : backend->Events())
        underrunEvents += event.call == WaveCall::Underrun;
    EXPECT_EQ(underrunEvents, 1);
}

TEST_F(CaptureDeviceTest, ResetReturnsEveryHeaderBeforeItReturns) {
    const HWAVEOUT handle = Open(true);
    std::vector<Block> blocks;
    for (int16_t i = 0; i < 3; ++i)
        blocks.emplace_back(kRate, i);
    for (Block &block : blocks)
        Queue(handle, block);
    EXPECT_EQ(waveOutClose(handle), WAVERR_STILLPLAYING);
    EXPECT_EQ(waveOutUnprepareHeader(handle, &blocks[0].header, sizeof(WAVEHDR)),
              WAVERR_STILLPLAYING);
    EXPECT_EQ(waveOutReset(handle), MMSYSERR_NOERROR);
    const std::vector<Message> list = messages.List();
    ASSERT_EQ(list.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list[1 + i].header, reinterpret_cast<uintptr_t>(&blocks[i].header));
        EXPECT_EQ(blocks[i].header.dwFlags, WHDR_PREPARED | WHDR_DONE);
    }
    Finish(handle, blocks);
    EXPECT_TRUE(backend->Sessions()[0].bytes.empty());
}

// The device is served once per run of blocks, yet a reset between two of its wake-ups keeps
// every frame that was due by then: only the rest is cut.
TEST_F(CaptureDeviceTest, AResetCutsOnlyWhatWasNotDueYet) {
    const HWAVEOUT handle = Open(true);
    std::vector<Block> blocks;
    for (int16_t i = 0; i < 20; ++i)
        blocks.emplace_back(1024, i);
    for (Block &block : blocks)
        Queue(handle, block);
    const int64_t restarted = MonotonicNanos(); // the device starts after this
    EXPECT_EQ(waveOutRestart(handle), MMSYSERR_NOERROR);
    const int64_t playing = MonotonicNanos(); // the device started before this
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const int64_t due = (MonotonicNanos() - playing) * kRate / 1000000000;
    EXPECT_EQ(waveOutReset(handle), MMSYSERR_NOERROR);
    // Nothing later than what was due when the reset returned was played (a loaded machine may
    // have let all of it fall due).
    const int64_t dueAtReset = (MonotonicNanos() - restarted) * kRate / 1000000000;
    const uint64_t played = backend->Sessions()[0].playedFrames;
    constexpr int64_t kQueued = 20 * 1024;
    EXPECT_GE(played, uint64_t(std::min(due, kQueued)));
    EXPECT_LE(played, uint64_t(std::min(dueAtReset, kQueued)));
    Finish(handle, blocks);
}

TEST_F(CaptureDeviceTest, HandlesAreNeverReusedAndClosedOnesAreRefused) {
    const HWAVEOUT first = Open();
    EXPECT_EQ(waveOutClose(first), MMSYSERR_NOERROR);
    const HWAVEOUT second = Open();
    EXPECT_GT(second, first);
    Block block(16, 0);
    EXPECT_EQ(waveOutClose(first), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(waveOutPause(first), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(waveOutRestart(first), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(waveOutReset(first), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(waveOutPrepareHeader(first, &block.header, sizeof(WAVEHDR)), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(waveOutWrite(0, &block.header, sizeof(WAVEHDR)), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(waveOutClose(second), MMSYSERR_NOERROR);
}

TEST_F(CaptureDeviceTest, RefusesBadArguments) {
    HWAVEOUT handle = 0;
    const auto proc = &Messages::Proc;
    const auto instance = reinterpret_cast<uintptr_t>(&messages);
    struct Case {
        const char *what;
        std::vector<uint8_t> format;
        uint32_t device;
        uint32_t flags;
        MMRESULT expected;
    };
    std::vector<uint8_t> oddWidth = ExtensibleFormat(2, kRate, 16);
    oddWidth[14] = 12;
    std::vector<uint8_t> badAlign = ExtensibleFormat(2, kRate, 16);
    badAlign[12] = 3;
    std::vector<uint8_t> noRate = ExtensibleFormat(2, 0, 16);
    std::vector<uint8_t> floatSub = ExtensibleFormat(2, kRate, 32);
    floatSub[24] = 3;
    std::vector<uint8_t> wideValid = ExtensibleFormat(2, kRate, 16);
    wideValid[18] = 24; // more significant bits than the 16-bit container holds
    std::vector<uint8_t> plain = ExtensibleFormat(1, 11025, 8);
    plain[0] = WAVE_FORMAT_PCM;
    plain[1] = 0;
    const Case cases[] = {
        {"bits 12", oddWidth, WAVE_MAPPER, kOpenFlags, WAVERR_BADFORMAT},
        {"block align", badAlign, WAVE_MAPPER, kOpenFlags, WAVERR_BADFORMAT},
        {"rate 0", noRate, WAVE_MAPPER, kOpenFlags, WAVERR_BADFORMAT},
        {"float samples", floatSub, WAVE_MAPPER, kOpenFlags, WAVERR_BADFORMAT},
        {"valid bits 24 of 16", wideValid, WAVE_MAPPER, kOpenFlags, WAVERR_BADFORMAT},
        {"device 1 of 1", format, 1, kOpenFlags, MMSYSERR_BADDEVICEID},
        {"window callback", format, WAVE_MAPPER, 0x00010000, MMSYSERR_INVALPARAM},
        {"plain PCM", plain, 0, kOpenFlags, MMSYSERR_NOERROR},
    };
    for (const Case &c : cases) {
        handle = 0;
        EXPECT_EQ(waveOutOpen(&handle, c.device, AsFormat(c.format), proc, instance, c.flags),
                  c.expected)
            << c.what;
        if (handle) {
            EXPECT_EQ(waveOutClose(handle), MMSYSERR_NOERROR);
        }
    }
    EXPECT_EQ(waveOutOpen(nullptr, WAVE_MAPPER, AsFormat(format), proc, instance, kOpenFlags),
              MMSYSERR_INVALPARAM);

    handle = Open();
    Block block(16, 0);
    EXPECT_EQ(waveOutWrite(handle, &block.header, sizeof(WAVEHDR)), WAVERR_UNPREPARED);
    EXPECT_EQ(waveOutPrepareHeader(handle, &block.header, 8), MMSYSERR_INVALPARAM);
    EXPECT_EQ(waveOutPrepareHeader(handle, nullptr, sizeof(WAVEHDR)), MMSYSERR_INVALPARAM);
    // A header without its frames is refused, whether before or after it was prepared.
    Block noData(16, 0);
    noData.header.lpData = nullptr;
    EXPECT_EQ(waveOutPrepareHeader(handle, &noData.header, sizeof(WAVEHDR)), MMSYSERR_INVALPARAM);
    noData.header.lpData = block.header.lpData;
    ASSERT_EQ(waveOutPrepareHeader(handle, &noData.header, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
    noData.header.lpData = nullptr;
    EXPECT_EQ(waveOutWrite(handle, &noData.header, sizeof(WAVEHDR)), MMSYSERR_INVALPARAM);
    EXPECT_EQ(noData.header.dwFlags, WHDR_PREPARED);
    EXPECT_EQ(waveOutUnprepareHeader(handle, &noData.header, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutClose(handle), MMSYSERR_NOERROR);
}

// A format query answers as the open would, but opens nothing and calls nothing back.
TEST_F(CaptureDeviceTest, AFormatQueryOpensNoDevice) {
    std::vector<uint8_t> oddWidth = ExtensibleFormat(2, kRate, 16);
    oddWidth[14] = 12;
    const struct {
        const char *what;
        const std::vector<uint8_t> &format;
        uint32_t device;
        bool withHandle;
        MMRESULT expected;
    } cases[] = {
        {"playable, no handle", format, WAVE_MAPPER, false, MMSYSERR_NOERROR},
        {"playable, with a handle", format, 0, true, MMSYSERR_NOERROR},
        {"bits 12", oddWidth, WAVE_MAPPER, false, WAVERR_BADFORMAT},
        {"device 1 of 1", format, 1, false, MMSYSERR_BADDEVICEID},
    };
    for (const auto &c : cases) {
        HWAVEOUT handle = 0;
        EXPECT_EQ(waveOutOpen(c.withHandle ? &handle : nullptr, c.device, AsFormat(c.format),
                              &Messages::Proc, reinterpret_cast<uintptr_t>(&messages),
                              kOpenFlags | WAVE_FORMAT_QUERY),
                  c.expected)
            << c.what;
        EXPECT_EQ(handle, 0) << c.what;
    }
    EXPECT_TRUE(messages.List().empty());
    EXPECT_TRUE(backend->Sessions().empty());
}

TEST_F(CaptureDeviceTest, InjectedFailuresReachTheCallerOnce) {
    backend->FailNext(WaveCall::Open, MMSYSERR_ALLOCATED);
    HWAVEOUT handle = 0;
    EXPECT_EQ(waveOutOpen(&handle, WAVE_MAPPER, AsFormat(format), &Messages::Proc,
                          reinterpret_cast<uintptr_t>(&messages), kOpenFlags),
              MMSYSERR_ALLOCATED);
    EXPECT_EQ(messages.Count(WOM_OPEN), 0u);
    handle = Open();
    backend->FailNext(WaveCall::Pause, MMSYSERR_NOMEM);
    backend->FailNext(WaveCall::Restart, MMSYSERR_NODRIVER);
    backend->FailNext(WaveCall::Reset, MMSYSERR_ERROR);
    EXPECT_EQ(waveOutPause(handle), MMSYSERR_NOMEM);
    EXPECT_EQ(waveOutRestart(handle), MMSYSERR_NODRIVER);
    EXPECT_EQ(waveOutReset(handle), MMSYSERR_ERROR);
    EXPECT_EQ(waveOutPause(handle), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutClose(handle), MMSYSERR_NOERROR);

    backend->FailNext(WaveCall::Caps, MMSYSERR_NODRIVER);
    WAVEOUTCAPSW caps{};
    EXPECT_EQ(waveOutGetDevCapsW(0, &caps, sizeof caps), MMSYSERR_NODRIVER);
    EXPECT_EQ(waveOutGetDevCapsW(0, &caps, sizeof caps), MMSYSERR_NOERROR);
}

TEST_F(CaptureDeviceTest, CapabilitiesCarryTheNameCutTo31Characters) {
    const std::string longName(40, 'x');
    Use(CaptureOptions{"", {"Speakers", longName}, true});
    EXPECT_EQ(waveOutGetNumDevs(), 2u);
    WAVEOUTCAPSW caps{};
    ASSERT_EQ(waveOutGetDevCapsW(0, &caps, sizeof caps), MMSYSERR_NOERROR);
    EXPECT_EQ(std::u16string(caps.szPname), u"Speakers");
    ASSERT_EQ(waveOutGetDevCapsW(1, &caps, sizeof caps), MMSYSERR_NOERROR);
    EXPECT_EQ(std::u16string(caps.szPname), std::u16string(31, u'x'));
    ASSERT_EQ(waveOutGetDevCapsW(WAVE_MAPPER, &caps, sizeof caps), MMSYSERR_NOERROR);
    EXPECT_EQ(std::u16string(caps.szPname), u"Default");
    EXPECT_EQ(waveOutGetDevCapsW(2, &caps, sizeof caps), MMSYSERR_BADDEVICEID);
}

// A caller's record may be shorter than the full one: it gets the bytes that fit, and a size of
// 0 copies nothing; both succeed.
TEST_F(CaptureDeviceTest, CapabilitiesFillOnlyTheBytesTheCallerGave) {
    Use(CaptureOptions{"", {"Speakers"}, true});
    WAVEOUTCAPSW full{};
    ASSERT_EQ(waveOutGetDevCapsW(0, &full, sizeof full), MMSYSERR_NOERROR);
    const auto *fullBytes = reinterpret_cast<const uint8_t *>(&full);
    for (const uint32_t size : {0u, 1u, 8u, 20u, 83u, 84u, 100u}) {
        alignas(WAVEOUTCAPSW) uint8_t bytes[sizeof(WAVEOUTCAPSW) + 32];
        std::memset(bytes, 0xAB, sizeof bytes);
        EXPECT_EQ(waveOutGetDevCapsW(0, reinterpret_cast<WAVEOUTCAPSW *>(bytes), size),
                  MMSYSERR_NOERROR)
            << size;
        const size_t filled = std::min<size_t>(size, sizeof full);
        EXPECT_TRUE(std::equal(bytes, bytes + filled, fullBytes)) << size;
        EXPECT_TRUE(std::all_of(bytes + filled, std::end(bytes), [](uint8_t b) {
            return b == 0xAB;
        })) << size;
    }
    EXPECT_EQ(waveOutGetDevCapsW(0, nullptr, sizeof full), MMSYSERR_INVALPARAM);
    EXPECT_EQ(waveOutGetDevCapsW(1, &full, 0), MMSYSERR_BADDEVICEID);
}

TEST_F(CaptureDeviceTest, WavFileHoldsWhatWasPlayed) {
    const std::vector<uint8_t> file = PlayedFile({"", {"Capture"}, false}, kRate / 100, {1234});
    const size_t dataBytes = kRate / 100 * 4;
    ASSERT_EQ(file.size(), 12 + 8 + 40 + 8 + dataBytes);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    EXPECT_EQ(file[4] | file[5] << 8 | file[6] << 16, static_cast<int>(file.size() - 8));
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 20, file.begin() + 60), format);
    EXPECT_EQ(std::string(file.begin() + 60, file.begin() + 64), "data");
    EXPECT_EQ(file[64] | file[65] << 8, static_cast<int>(dataBytes));
    EXPECT_EQ(file[68] | file[69] << 8, 1234);
}

// A file that takes its writes slowly (here a FIFO nobody reads yet) holds back only its own
// writer: the device plays every block on time, and the file gets all of them once read.
TEST_F(CaptureDeviceTest, AFileThatIsSlowToWriteDoesNotHoldBackThePlay) {
    const TempFifo fifo;
    FifoReader reader(fifo.path);
    ASSERT_GE(reader.Descriptor(), 0);
    Use(CaptureOptions{fifo.path, {"Capture"}, false});
    const HWAVEOUT handle = Open(true);
    std::vector<Block> blocks;
    for (int i = 0; i < 40; ++i) // 160 KB: more than the pipe holds
        blocks.emplace_back(1024, static_cast<int16_t>(i + 1));
    for (Block &block : blocks)
        Queue(handle, block);
    EXPECT_EQ(waveOutRestart(handle), MMSYSERR_NOERROR);
    EXPECT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == blocks.size(); }));
    EXPECT_EQ(backend->Progress()[0].underruns, 0u);

    // The reader empties the pipe at last: every block reaches it, and the writer ends.
    const size_t samples = blocks.size() * 1024 * 4;
    std::vector<uint8_t> file;
    EXPECT_TRUE(WaitFor([&] {
        reader.ReadAvailable(file);
        return file.size() >= samples + kWavHeaderBytes;
    }));
    Finish(handle, blocks);
    backend.reset();
    SelectWaveBackend(nullptr);
}

// A restarted device that runs dry gathers the cushion it started with before it plays on: a
// writer that then only keeps pace still has that much queued, instead of a gap at every late
// block.
TEST_F(CaptureDeviceTest, ADeviceThatRanDryGathersItsCushionAgain) {
    constexpr uint32_t kCushion = 4 * 1024;
    const HWAVEOUT handle = Open(true);
    std::vector<Block> blocks;
    for (int i = 0; i < 5; ++i)
        blocks.emplace_back(1024, static_cast<int16_t>(i + 1));
    for (int i = 0; i < 4; ++i)
        Queue(handle, blocks[i]);
    EXPECT_EQ(waveOutRestart(handle), MMSYSERR_NOERROR);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 4; }));
    // Played out before one block more comes: it waits as long as the cushion plays.
    Queue(handle, blocks[4]);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 5; }));
    Finish(handle, blocks);
    const CaptureSession session = backend->Sessions()[0];
    EXPECT_EQ(session.underruns, 1u);
    EXPECT_GE(session.underrunFrames, kCushion);
    EXPECT_EQ(session.playedFrames, 5 * 1024 + session.underrunFrames);
}

// Asked to wait when dry, the device plays every frame it is given back to back however late
// they come: through a dry spell after the start and one after a restart with its cushion.
TEST_F(CaptureDeviceTest, ADeviceThatWaitsWhenDryPlaysNoGap) {
    CaptureOptions options;
    options.waitWhenDry = true;
    Use(options);
    const HWAVEOUT handle = Open(true);
    std::vector<Block> blocks;
    for (int i = 0; i < 6; ++i)
        blocks.emplace_back(1024, static_cast<int16_t>(i + 1));
    Queue(handle, blocks[0]);
    EXPECT_EQ(waveOutRestart(handle), MMSYSERR_NOERROR);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // dry for at least this long
    for (int i = 1; i < 5; ++i)
        Queue(handle, blocks[i]);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 5; }));
    Queue(handle, blocks[5]);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 6; }));
    Finish(handle, blocks);
    const CaptureSession session = backend->Sessions()[0];
    EXPECT_EQ(session.underruns, 0u);
    EXPECT_EQ(session.playedFrames, 6 * 1024u);
    ASSERT_EQ(session.bytes.size(), 6 * 1024 * 4u);
    const auto *samples = reinterpret_cast<const int16_t *>(session.bytes.data());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(samples[i * 1024 * 2], i + 1) << "block " << i;
}

TEST_F(CaptureDeviceTest, AGapIn8BitAudioIsTheMiddleLevel) {
    format = ExtensibleFormat(2, kRate, 8);
    const HWAVEOUT handle = Open();
    std::vector<Block> blocks;
    blocks.emplace_back(kRate / 40, 7); // kRate / 20 frames of two 8-bit samples
    blocks.emplace_back(kRate / 40, 9);
    Queue(handle, blocks[0]);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Queue(handle, blocks[1]);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 2; }));
    Finish(handle, blocks);

    const CaptureSession session = backend->Sessions()[0];
    const size_t gap = blocks[0].header.dwBufferLength;
    ASSERT_GT(session.underrunFrames, 0u);
    EXPECT_EQ(session.bytes[gap - 2], 7);
    EXPECT_EQ(session.bytes[gap], 0x80);
    EXPECT_EQ(session.bytes[gap + 2 * session.underrunFrames - 1], 0x80);
    EXPECT_EQ(session.bytes[gap + 2 * session.underrunFrames], 9);
}

TEST_F(CaptureDeviceTest, AWavFileThatCannotBeCreatedFailsTheOpen) {
    const TempFifo unread; // a FIFO without a reader would block a plain open for ever
    const struct {
        std::string path;
        const char *cause;
    } cases[] = {
        {testing::TempDir() + "no-such-directory/capture.wav", "No such file or directory"},
        {testing::TempDir(), "Is a directory"},
        {testing::TempDir() + std::string(5000, 'n') + ".wav", "File name too long"},
        {"/dev/full", "No space left on device"},
        {unread.path, "it is a FIFO that no program reads"},
    };
    for (const auto &c : cases) {
        Use(CaptureOptions{c.path, {"Capture"}, false});
        HWAVEOUT handle = 0;
        EXPECT_EQ(waveOutOpen(&handle, WAVE_MAPPER, AsFormat(format), &Messages::Proc,
                              reinterpret_cast<uintptr_t>(&messages), kOpenFlags),
                  MMSYSERR_ERROR)
            << c.path.substr(0, 80);
        EXPECT_NE(WaveOutOpenFailure().find(c.cause), std::string::npos)
            << WaveOutOpenFailure().substr(0, 200);
    }
}

// A pipe cannot seek: the file is a streamed WAV, its header written once with its sizes at
// their maximum and every sample after it, in order.
TEST_F(CaptureDeviceTest, AWavFileOnAPipeIsStreamedWithoutSeeking) {
    const TempFifo fifo;
    FifoReader reader(fifo.path);
    const HWAVEOUT handle = OpenOnFifo(fifo.path, reader);
    std::vector<Block> blocks;
    for (int16_t value : {11, 22, 33})
        blocks.emplace_back(2048, value); // 8 KiB each: all of it fits in the pipe
    for (Block &block : blocks)
        Queue(handle, block);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == blocks.size(); }));
    Finish(handle, blocks);
    backend->WaitForFile();
    Use(CaptureOptions{}); // closes the file
    std::vector<uint8_t> file;
    reader.ReadAvailable(file);

    const std::vector<uint8_t> expected = StreamedWav(blocks);
    EXPECT_EQ(file, expected);
}

// A reader that stops reading fills the pipe, then the writer's queue: the device is held back
// as by a full card instead of queueing without end, and plays on, losing nothing, once the
// reader reads again.
TEST_F(CaptureDeviceTest, AStalledPipeReaderHoldsTheDeviceBackInBoundedMemory) {
    constexpr size_t kQueue = 16 * 1024, kBlockBytes = 1024 * 4;
    const TempFifo fifo;
    CaptureOptions options{"", {"Capture"}, false};
    options.wavQueueLimit = kQueue;
    FifoReader reader(fifo.path);
    const HWAVEOUT handle = OpenOnFifo(fifo.path, reader, options);
    // Every block is queued before the device plays: a test thread run late between two writes
    // would otherwise leave it dry, a gap any card would play.
    ASSERT_EQ(waveOutPause(handle), MMSYSERR_NOERROR);
    std::vector<Block> blocks;
    for (int i = 0; i < 64; ++i) // 256 KB: four times what the pipe holds, 16 the queue
        blocks.emplace_back(1024, static_cast<int16_t>(i + 1));
    for (Block &block : blocks)
        Queue(handle, block);
    ASSERT_EQ(waveOutRestart(handle), MMSYSERR_NOERROR);
    // Held back for a block's time or more: the device asked again and again meanwhile.
    ASSERT_TRUE(WaitFor([&] { return backend->Progress()[0].heldFrames >= 1024; }));
    EXPECT_LT(messages.Count(WOM_DONE), blocks.size());
    EXPECT_LE(backend->MostFileQueueBytes(), kQueue + kBlockBytes); // one block past the bound

    const std::vector<uint8_t> expected = StreamedWav(blocks);
    std::vector<uint8_t> file;
    EXPECT_TRUE(WaitFor([&] {
        reader.ReadAvailable(file);
        return file.size() >= expected.size();
    }));
    EXPECT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == blocks.size(); }));
    EXPECT_TRUE(file == expected) << "no gap, nothing lost, in order";
    EXPECT_EQ(backend->Progress()[0].underruns, 0u);
    Finish(handle, blocks);
    backend.reset();
    SelectWaveBackend(nullptr);
}

// A file that fails while the device plays (its reader left; a full disk alike) is told on
// standard error and by the playing device through its callback, at once; every later restart or
// open fails with the file's words, since nothing would be recorded.
TEST_F(CaptureDeviceTest, AFileThatFailsWhilePlayingIsReportedAtOnceAndByEveryLaterStart) {
    const TempFifo fifo;
    FifoReader reader(fifo.path);
    const HWAVEOUT handle = OpenOnFifo(fifo.path, reader);
    std::vector<Block> blocks;
    blocks.emplace_back(1024, 1);
    blocks.emplace_back(1024, 2);
    Queue(handle, blocks[0]);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 1; }));
    backend->WaitForFile();
    testing::internal::CaptureStderr(); // before the close: the writer may fail at once
    reader.Close();                     // the next write fails
    Queue(handle, blocks[1]);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_FAILED) == 1; }));
    const std::string cause = fifo.path + " cannot be written: Broken pipe";
    EXPECT_EQ(WaveOutFailure(handle), cause);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 2; })) << "it plays on";
    EXPECT_EQ(waveOutPause(handle), MMSYSERR_NOERROR); // a pause is not checked by callers
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(waveOutRestart(handle), MMSYSERR_ERROR);
        EXPECT_EQ(WaveOutFailure(handle), cause);
        HWAVEOUT other = 0;
        EXPECT_EQ(waveOutOpen(&other, WAVE_MAPPER, AsFormat(format), nullptr, 0, kOpenFlags),
                  MMSYSERR_ERROR);
        EXPECT_NE(WaveOutOpenFailure().find(cause), std::string::npos) << WaveOutOpenFailure();
    }
    EXPECT_EQ(messages.Count(WOM_FAILED), 1u) << "one failure, told once";
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Audio capture: " + fifo.path + " cannot be written: Broken pipe\n");
    Finish(handle, blocks);
}

// The writer meets the failure only after the device has played its last header and has
// nothing left to be served for: the callback still hears of it at once, not at the next
// command.
TEST_F(CaptureDeviceTest, AFailureMetAfterTheLastHeaderReachesTheCallbackAtOnce) {
    const TempFifo fifo;
    FifoReader reader(fifo.path);
    const HWAVEOUT handle = OpenOnFifo(fifo.path, reader);
    ASSERT_TRUE(reader.SetCapacity(getpagesize())); // the blocks below are four times that
    std::vector<Block> blocks;
    for (int16_t value = 1; value <= 4; ++value)
        blocks.emplace_back(static_cast<uint32_t>(getpagesize() / 4), value);
    for (Block &block : blocks)
        Queue(handle, block);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == blocks.size(); }));
    ASSERT_TRUE(WaitFor([&] { return WriterBlocked(reader); }));
    EXPECT_EQ(messages.Count(WOM_FAILED), 0u);

    testing::internal::CaptureStderr();
    reader.Close(); // the blocked write fails now, with nothing queued on the device
    EXPECT_TRUE(WaitFor([&] { return messages.Count(WOM_FAILED) == 1; }));
    EXPECT_EQ(WaveOutFailure(handle), fifo.path + " cannot be written: Broken pipe");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Audio capture: " + fifo.path + " cannot be written: Broken pipe\n");
    Finish(handle, blocks);
}

// Counts the ticks of a multimedia timer.
void CountTick(uint32_t, uint32_t, uintptr_t user, uintptr_t, uintptr_t) {
    ++*reinterpret_cast<std::atomic<int> *>(user);
}

// A file whose queue is full holds the timers' clock only while a device writing to it plays:
// a pause lets the clock go on, a restart holds it again, and once the device is closed nothing
// holds it, though the file stays stalled.
TEST_F(CaptureDeviceTest, AFullFileHoldsTheClockOnlyWhileADeviceWritingToItPlays) {
    ManualTimerClock clock;
    std::atomic<int> ticks{0};
    const MMRESULT timer =
        timeSetEvent(10, 0, &CountTick, reinterpret_cast<uintptr_t>(&ticks), TIME_PERIODIC);
    ASSERT_NE(timer, 0u);
    // Whether the timer stood still through 100 ms of its clock.
    const auto clockHeld = [&] {
        EXPECT_TRUE(clock.Source().WaitIdle());
        const int before = ticks.load();
        clock.Source().Advance(100000000);
        EXPECT_TRUE(clock.Source().WaitIdle());
        return ticks.load() == before;
    };

    const TempFifo fifo;
    CaptureOptions options{"", {"Capture"}, false};
    options.wavQueueLimit = 16 * 1024;
    FifoReader reader(fifo.path);
    const HWAVEOUT handle = OpenOnFifo(fifo.path, reader, options);
    ASSERT_TRUE(reader.SetCapacity(getpagesize()));
    std::vector<Block> blocks;
    for (int i = 0; i < 16; ++i) // 64 KiB: more than the pipe and the queue hold
        blocks.emplace_back(1024, static_cast<int16_t>(i + 1));
    for (Block &block : blocks)
        Queue(handle, block);
    ASSERT_TRUE(WaitFor([&] { return backend->FileFull(backend->Progress()[0].format); }));
    EXPECT_TRUE(clockHeld()) << "playing";
    ASSERT_EQ(waveOutPause(handle), MMSYSERR_NOERROR);
    EXPECT_FALSE(clockHeld()) << "paused";
    ASSERT_EQ(waveOutRestart(handle), MMSYSERR_NOERROR);
    EXPECT_TRUE(clockHeld()) << "restarted";
    ASSERT_EQ(waveOutReset(handle), MMSYSERR_NOERROR);
    Finish(handle, blocks);
    EXPECT_TRUE(backend->FileFull(backend->Progress()[0].format)) << "still stalled";
    EXPECT_FALSE(clockHeld()) << "closed";
    EXPECT_EQ(timeKillEvent(timer), TIMERR_NOERROR);
}

// Whether thread `tid` of this process is asleep, waiting for something.
bool Asleep(pid_t tid) {
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t name = line.rfind(')'); // the state follows the name in brackets
    return name != std::string::npos && name + 2 < line.size() && line[name + 2] == 'S';
}

// The program ends while a pipe reader stalls, then the reader leaves: the writer's thread,
// blocked in its write until then, fails while the back-end is being destroyed, and its report
// must find the back-end still whole.
TEST_F(CaptureDeviceTest, DestroyingTheBackEndWhileItsWriterIsBlockedEndsTheWriterFirst) {
    const TempFifo fifo;
    CaptureOptions options{"", {"Capture"}, false};
    options.wavQueueLimit = 16 * 1024;
    FifoReader reader(fifo.path);
    const HWAVEOUT handle = OpenOnFifo(fifo.path, reader, options);
    std::vector<Block> blocks;
    for (int i = 0; i < 32; ++i) // 128 KB: more than the pipe and the queue hold
        blocks.emplace_back(1024, static_cast<int16_t>(i + 1));
    for (Block &block : blocks)
        Queue(handle, block);
    ASSERT_TRUE(WaitFor([&] { return WriterBlocked(reader); }));
    EXPECT_EQ(waveOutReset(handle), MMSYSERR_NOERROR);
    Finish(handle, blocks);
    SelectWaveBackend(nullptr);
    ASSERT_TRUE(WaitFor([&] { return backend.use_count() == 1; })); // the device let go of it

    testing::internal::CaptureStderr();
    std::atomic<pid_t> destroyer{0};
    std::thread destroy([&] {
        destroyer = gettid();
        backend.reset();
    });
    EXPECT_TRUE(WaitFor([&] { return destroyer != 0 && Asleep(destroyer); }));
    reader.Close(); // the blocked write fails now, inside the destruction
    destroy.join();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Audio capture: " + fifo.path + " cannot be written: Broken pipe\n");
}

// Past the file's size limit the file stays whole: sizes that match the frames it holds.
TEST_F(CaptureDeviceTest, AWavFileAtItsLimitIsFinishedWithWholeFrames) {
    CaptureOptions options{"", {"Capture"}, false};
    options.wavLimit = 1002;
    const std::vector<uint8_t> file = PlayedFile(options, 200, {5, 6});
    ASSERT_EQ(file.size(), 68u + 1000);
    EXPECT_EQ(file[4] | file[5] << 8, static_cast<int>(file.size() - 8));
    EXPECT_EQ(file[64] | file[65] << 8, 1000);
}

// Open, play a little, cut it off and close, many times over: every callback arrives between
// the open and the close, and the handles keep growing.
TEST_F(CaptureDeviceTest, ManyOpenAndCloseCyclesLeaveNoCallbackBehind) {
    HWAVEOUT last = 0;
    for (int cycle = 0; cycle < 200; ++cycle) {
        Messages cycleMessages;
        HWAVEOUT handle = 0;
        ASSERT_EQ(waveOutOpen(&handle, WAVE_MAPPER, AsFormat(format), &Messages::Proc,
                              reinterpret_cast<uintptr_t>(&cycleMessages), kOpenFlags),
                  MMSYSERR_NOERROR);
        EXPECT_GT(handle, last);
        last = handle;
        std::vector<Block> blocks;
        blocks.emplace_back(64, 1);
        blocks.emplace_back(kRate, 2);
        for (Block &block : blocks)
            Queue(handle, block);
        if (cycle % 2)
            std::this_thread::sleep_for(std::chrono::microseconds(1500));
        ASSERT_EQ(waveOutReset(handle), MMSYSERR_NOERROR);
        Finish(handle, blocks);
        const std::vector<Message> list = cycleMessages.List();
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(list.front().message, WOM_OPEN);
        EXPECT_EQ(list.back().message, WOM_CLOSE);
    }
}

} // namespace
} // namespace platform::test
