#include "audio/generators/SignalGen.h"
#include "audio/output/AudioOut.h"
#include "audio/pins/AudioPins.h"
#include "audio/signal/SignalOperations.h"
#include "platform/audio/backends/AlsaBackend.h"
#include "platform/audio/backends/CaptureBackend.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "tests/audio/output/OutputEvents.h"
#include "tests/audio/road/BlockTap.h"
#include "tests/support/FifoReader.h"
#include "tests/support/ManualTickSource.h"
#include "tests/support/Owned.h"
#include "tests/support/PipeStall.h"
#include "tests/support/SampleMeasures.h"
#include "tests/support/WavReader.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace audio::road {
namespace {

using platform::CaptureBackend;
using platform::WaveCall;
using platform::WaveEvent;

constexpr uint32_t kBlock = 1024;

// Runs the main loop until `done` holds; the generator's blocks come at whatever pace the
// machine allows, so the limit is far beyond any block count a test waits for.
bool RunUntil(const std::function<bool()> &done) {
    return platform::Application->ProcessMessagesUntil(done, 60000);
}

// Runs the main loop for a while (the generator hands its clock's end to it).
void RunFor(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    platform::Application->ProcessMessagesUntil(
        [&] { return std::chrono::steady_clock::now() >= end; },
        static_cast<uint32_t>(duration.count()) + 1000);
}

class ToneRoadTest : public testing::Test {
protected:
    void SetUp() override {
        platform::SelectWaveBackend(backend);
        // Made at run time, the generator starts at once: stop it before it is set up.
        generator->SetEnabled(false);
        generator->AudioFormat()->SetSampleRate(44100);
        generator->SetAmplitude(10000);
        generator->SetFrequency(528.0);
        events.Watch(*out);
        ASSERT_TRUE(generator->OutputPin()->Connect(out->InputPin()));
        ASSERT_TRUE(generator->OutputPin()->Connect(tap->pin));
    }
    void TearDown() override {
        generator.reset();
        out.reset();
        platform::SelectWaveBackend(nullptr);
        std::filesystem::remove(wavPath);
    }

    void Start() {
        blocksBeforeStart = tap->blocks;
        generator->SetEnabled(true);
    }
    // Stops and waits until every block delivered since the start has been played.
    void StopAndPlayOut() {
        generator->SetEnabled(false);
        const size_t frames = size_t(tap->blocks - blocksBeforeStart) * kBlock;
        ASSERT_TRUE(platform::Application->ProcessMessagesUntil(
            [&] { return PlayedFrames(backend->Sessions().size() - 1) >= frames; }, 5000));
    }
    size_t PlayedFrames(size_t session) const {
        const std::vector<platform::CaptureSession> sessions = backend->Sessions();
        return session < sessions.size() ? sessions[session].bytes.size() / 4 : 0;
    }
    size_t Calls(WaveCall call) const {
        size_t count = 0;
        for (const WaveEvent &event : backend->Events())
            count += event.call == call && event.result == platform::MMSYSERR_NOERROR;
        return count;
    }

    const std::string wavPath = (std::filesystem::temp_directory_path() /
                                 ("tone_road_" + std::to_string(getpid()) + ".wav"))
                                    .string();
    std::shared_ptr<CaptureBackend> backend = std::make_shared<CaptureBackend>([this] {
        platform::CaptureOptions options;
        options.wavPath = wavPath;
        // A late block on a loaded machine waits instead of leaving a gap in the file.
        options.waitWhenDry = true;
        return options;
    }());
    OutputEvents events;
    Owned<TALAudioOut> out{platform::Create<TALAudioOut>(nullptr)};
    Owned<TALSignalGen> generator{platform::Create<TALSignalGen>(nullptr)};
    Owned<BlockTap> tap{platform::Create<BlockTap>()};
    int blocksBeforeStart = 0;
};

// What one stretch of the tone should look like.
struct Stretch {
    const char *what;
    int firstBlock; // the block that may still be on its way when the change returns is left out
    int endBlock;
    double frequency;
    int peakMin, peakMax;
    double crestMin, crestMax;
};

std::vector<int16_t> Channel(const std::vector<int16_t> &frames, size_t channel, size_t first,
                             size_t end) {
    std::vector<int16_t> samples;
    for (size_t i = first; i < end && 2 * i + channel < frames.size(); ++i)
        samples.push_back(frames[2 * i + channel]);
    return samples;
}

TEST_F(ToneRoadTest, PlaysTheToneOnTheCaptureDeviceAndFollowsChangesAtTheNextBlock) {
#if defined(__SANITIZE_ADDRESS__)
    // Gapless real-time play needs real-time speed; the other road tests cover this tree.
    GTEST_SKIP() << "real-time pacing is not representative under AddressSanitizer";
#endif
    // A second of cushion keeps a loaded machine from starving the device; the restart still
    // comes right after the prefill is exceeded (44 x 23 ms > 1000, 43 x 23 ms is not).
    out->SetPrefillInterval(1000);
    // Blocks delivered before each change was made, and once it was made: the blocks in between
    // were made while the change waited for the block in progress. A block made before the
    // change can still be on its way to the tap when the change returns (deliveries run without
    // the generator's lock), so the block at `after` may be an old one too.
    struct Change {
        int before, after;
    };
    std::vector<Change> changes;
    // Each stretch lasts a count of blocks, not a time: a loaded machine delivers them later,
    // never fewer.
    constexpr int kStretchBlocks = 12;
    int stretchStart = 0;
    const auto runStretch = [&] {
        ASSERT_TRUE(RunUntil([&] { return tap->blocks >= stretchStart + kStretchBlocks; }));
    };
    const auto change = [&](auto set) {
        runStretch();
        const int before = tap->blocks;
        set();
        changes.push_back({before, tap->blocks});
        stretchStart = changes.back().after;
    };
    Start();
    change([&] { generator->SetSignalType(atTriangle); });
    change([&] { generator->SetSignalType(atSquare); });
    change([&] { generator->SetAmplitude(5000); });
    change([&] { generator->SetFrequency(440.0); });
    runStretch();
    // The stop would play a prefill that is not yet full: it comes once the device runs.
    ASSERT_TRUE(RunUntil([&] { return Calls(WaveCall::Restart) > 0; }));
    StopAndPlayOut();
    const int blocks = tap->blocks;

    measure::WavContent wav;
    ASSERT_TRUE(measure::ReadWav(wavPath, wav));
    EXPECT_EQ(wav.rate, 44100u);
    EXPECT_EQ(wav.bits, 16);
    ASSERT_EQ(wav.channels, 2);
    // Every block delivered before the stop was played, without a gap.
    ASSERT_EQ(wav.samples.size(), size_t(blocks) * kBlock * 2);
    const std::vector<int16_t> left = Channel(wav.samples, 0, 0, blocks * kBlock);
    EXPECT_EQ(left, Channel(wav.samples, 1, 0, blocks * kBlock));
    EXPECT_LE(measure::LongestSilence(left), 2u);
    EXPECT_EQ(left.front(), 10000); // the tone starts at phase 0

    // The paused device was restarted right after the 44th block was written.
    int writes = 0;
    for (const WaveEvent &event : backend->Events()) {
        writes += event.call == WaveCall::Write;
        if (event.call == WaveCall::Restart) {
            EXPECT_EQ(writes, 44);
        }
    }
    EXPECT_EQ(Calls(WaveCall::Restart), 1u);

    const Stretch stretches[] = {
        {"tone", 0, changes[0].before, 528.0, 9990, 10000, 1.40, 1.43},
        {"triangle", changes[0].after + 1, changes[1].before, 528.0, 9950, 10000, 1.71, 1.75},
        {"square", changes[1].after + 1, changes[2].before, 528.0, 10000, 10000, 1.0, 1.02},
        {"square at 5000", changes[2].after + 1, changes[3].before, 528.0, 5000, 5000, 1.0, 1.02},
        {"square at 440 Hz", changes[3].after + 1, blocks, 440.0, 5000, 5000, 1.0, 1.02},
    };
    for (const Stretch &s : stretches) {
        ASSERT_GT(s.endBlock - s.firstBlock, 8) << s.what;
        const std::vector<int16_t> samples =
            Channel(wav.samples, 0, size_t(s.firstBlock) * kBlock, size_t(s.endBlock) * kBlock);
        EXPECT_NEAR(measure::Frequency(samples, 44100), s.frequency, 0.1) << s.what;
        EXPECT_GE(measure::Peak(samples), s.peakMin) << s.what;
        EXPECT_LE(measure::Peak(samples), s.peakMax) << s.what;
        EXPECT_GE(measure::CrestFactor(samples), s.crestMin) << s.what;
        EXPECT_LE(measure::CrestFactor(samples), s.crestMax) << s.what;
    }
    // A change shows from the block after the one in progress, never inside a block: around
    // each change the blocks are old ones, then new ones.
    for (size_t i = 0; i + 1 < std::size(stretches); ++i) {
        bool changed = false;
        for (int block = changes[i].before - 1; block <= changes[i].after + 1; ++block) {
            const std::vector<int16_t> samples =
                Channel(wav.samples, 0, size_t(block) * kBlock, size_t(block + 1) * kBlock);
            const double crest = measure::CrestFactor(samples);
            const int peak = measure::Peak(samples);
            const double frequency = measure::Frequency(samples, 44100);
            auto fits = [&](const Stretch &s) {
                return peak >= s.peakMin - 300 && peak <= s.peakMax && crest >= s.crestMin - 0.04 &&
                       crest <= s.crestMax + 0.04 && std::abs(frequency - s.frequency) < 20;
            };
            changed = changed || !fits(stretches[i]);
            EXPECT_TRUE(changed ? fits(stretches[i + 1]) : block <= changes[i].after)
                << stretches[i + 1].what << " block " << block;
        }
    }
    EXPECT_TRUE(events.Errors().empty());
}

TEST_F(ToneRoadTest, ASecondStartReopensTheDeviceFromTheConfiguredPhase) {
    Start();
    RunFor(std::chrono::milliseconds(100));
    StopAndPlayOut();
    generator->SetPhase(3.1415925f);
    Start();
    ASSERT_TRUE(
        platform::Application->ProcessMessagesUntil([&] { return PlayedFrames(1) > 0; }, 5000));
    StopAndPlayOut();
    EXPECT_EQ(Calls(WaveCall::Open), 2u);
    EXPECT_EQ(Calls(WaveCall::Close), 1u);
    const std::vector<platform::CaptureSession> sessions = backend->Sessions();
    ASSERT_EQ(sessions.size(), 2u);
    const auto first = [](const platform::CaptureSession &s) {
        return *reinterpret_cast<const int16_t *>(s.bytes.data());
    };
    EXPECT_EQ(first(sessions[0]), 10000);
    EXPECT_NEAR(first(sessions[1]), -10000, 1); // cos of the float nearest pi
}

TEST_F(ToneRoadTest, StartAndStopTwoHundredTimes) {
    for (int i = 0; i < 200; ++i) {
        generator->SetEnabled(true);
        if (i % 50 == 49)
            RunFor(std::chrono::milliseconds(30));
        generator->SetEnabled(false);
    }
    out.reset();
    // No device called back after its close.
    std::map<platform::HWAVEOUT, bool> closed;
    for (const WaveEvent &event : backend->Events()) {
        if (event.call == WaveCall::Close && event.result == platform::MMSYSERR_NOERROR)
            closed[event.handle] = true;
        else if (event.call == WaveCall::Done) {
            EXPECT_FALSE(closed[event.handle]) << event.handle;
        }
    }
    EXPECT_EQ(Calls(WaveCall::Open), 200u);
    EXPECT_EQ(Calls(WaveCall::Close), 200u);
    EXPECT_TRUE(events.Errors().empty());
}

TEST_F(ToneRoadTest, AFailedOpenIsReportedAndTheNextStartPlays) {
    backend->FailNext(WaveCall::Open, platform::MMSYSERR_INVALPARAM);
    generator->SetEnabled(true);
    RunUntil([&] { return !events.Errors().empty(); });
    generator->SetEnabled(false);
    EXPECT_EQ(events.Errors(), std::vector<std::string>{"Can't open audio device. 11"});

    events.handle = false;
    backend->FailNext(WaveCall::Open, platform::WAVERR_BADFORMAT);
    try {
        generator->SetEnabled(true);
        ADD_FAILURE() << "no exception";
    } catch (const platform::ESLException &e) {
        EXPECT_STREQ(e.what(), "Can't open audio device. - 32 - 20");
    }
    generator->SetEnabled(false);
    EXPECT_EQ(Calls(WaveCall::Open), 0u);

    Start();
    ASSERT_TRUE(
        platform::Application->ProcessMessagesUntil([&] { return PlayedFrames(0) > 0; }, 5000));
    StopAndPlayOut();
    EXPECT_EQ(Calls(WaveCall::Open), 1u);
}

// A pipe reader that stalls holds the clock of the whole road, the generator's with the
// device's: through a minute of tone time no block is made, so nothing piles up in front of the
// held device however long the stall, and once the reader reads again the tone goes on. Rows:
// the pipe as the kernel makes it (its size differs between kernels, page sizes and users'
// limits), and a small and a large one.
class StalledPipeTest : public ToneRoadTest, public testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        ToneRoadTest::TearDown();
        std::filesystem::remove(fifo);
    }
    const std::string fifo = wavPath + ".fifo";
};

TEST_P(StalledPipeTest, AStalledPipeReaderHoldsTheGeneratorsClockToo) {
    constexpr int64_t kStep = 20000000;   // 20 ms of tone time
    constexpr uint64_t kHeaderBytes = 68; // what the file holds before its samples
    constexpr uint64_t kBlockBytes = kBlock * 4;
    constexpr size_t kQueueBytes = 16 * 1024;
    // Blocks the tone runs ahead of the device: twice the output's 300 ms prefill.
    constexpr size_t kLead = 32;
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    FifoReader reader(fifo); // closed however the test ends: the file then fails, nothing holds
    ASSERT_GE(reader.Descriptor(), 0);
    if (GetParam() > 0) {
        ASSERT_TRUE(reader.SetCapacity(GetParam()));
    }
    const auto capacity = static_cast<uint64_t>(reader.Capacity());
    platform::CaptureOptions options;
    options.wavPath = fifo;
    options.wavQueueLimit = kQueueBytes;
    options.keepHistory = false;
    auto stalled = std::make_shared<CaptureBackend>(options);
    platform::SelectWaveBackend(stalled);
    ManualTimerClock clock; // the generator's clock moves only when told
    const auto made = [&] { return size_t(tap->blocks - blocksBeforeStart); };
    Start();
    // The tone runs a little ahead of the device, which plays as fast as a card would, until
    // the pipe and the file's queue are full and the road is held.
    ASSERT_TRUE(RunUntil([&] {
        const std::vector<platform::CaptureSession> progress = stalled->Progress();
        const uint64_t played = progress.empty() ? 0 : progress[0].playedFrames;
        if (!progress.empty() && stalled->FileFull(progress[0].format) &&
            PipeWriterBlocked(reader.Descriptor(), kHeaderBytes + played * 4))
            return true;
        if (made() < played / kBlock + kLead)
            clock.Source().Advance(kStep);
        return false;
    }));
    ASSERT_TRUE(clock.Source().WaitIdle());
    const size_t atHold = made();
    EXPECT_GE((atHold + 1) * kBlockBytes, capacity + kQueueBytes)
        << "what fills the pipe and the queue was made before the hold";
    for (int step = 0; step < 3000; ++step) {
        clock.Source().Advance(kStep);
        ASSERT_TRUE(clock.Source().WaitIdle());
    }
    // Only blocks whose time had come before the hold may still have been on their way.
    EXPECT_LE(made(), atHold + kLead) << "no block is made while the road is held";

    std::vector<uint8_t> drained;
    EXPECT_TRUE(RunUntil([&] {
        drained.clear();
        reader.ReadAvailable(drained);
        clock.Source().Advance(kStep);
        return made() >= atHold + kLead + 20;
    })) << "the tone goes on once the reader reads";
    generator->SetEnabled(false);
}

INSTANTIATE_TEST_SUITE_P(PipeSizes, StalledPipeTest, testing::Values(0, 16 * 1024, 1024 * 1024));

TEST(ToneRoadAlsaTest, PlaysOnAlsasNullDeviceChosenByName) {
    auto alsa = std::make_shared<platform::AlsaBackend>();
    platform::SelectWaveBackend(alsa);
    Owned<TALAudioOut> out{platform::Create<TALAudioOut>(nullptr)};
    std::vector<std::string> names;
    out->Device()->GetDeviceList(names);
    ASSERT_NE(std::find(names.begin(), names.end(), "null"), names.end());
    out->Device()->SetDeviceName("null");
    Owned<TALSignalGen> generator{platform::Create<TALSignalGen>(nullptr)};
    generator->SetEnabled(false);
    OutputEvents events;
    events.Watch(*out);
    ASSERT_TRUE(generator->OutputPin()->Connect(out->InputPin()));
    generator->SetEnabled(true);
    RunFor(std::chrono::milliseconds(400));
    generator->SetEnabled(false);
    generator.reset();
    out.reset();
    EXPECT_TRUE(events.Errors().empty());
    platform::SelectWaveBackend(nullptr);
}

} // namespace
} // namespace audio::road
