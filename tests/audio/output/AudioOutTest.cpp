#include "audio/output/AudioOut.h"

#include "audio/pins/StartWaveOperation.h"
#include "audio/signal/SignalOperations.h"
#include "platform/audio/backends/CaptureBackend.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"
#include "platform/ui/Application.h"
#include "tests/audio/output/OutputEvents.h"
#include "tests/support/Owned.h"
#include "tests/support/WaitUntil.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace audio {
namespace {

using platform::CaptureBackend;
using platform::WaveCall;

// Opens the protected state the faults of the queue show up in.
class TestOut : public TALAudioOut {
public:
    using TALAudioOut::FBufferQueue;
    using TALAudioOut::FStopping;
    using TALAudioOut::FWaveThread;
    using TALAudioOut::ProcessQueue;
    using TALAudioOut::TALAudioOut;

    /// Hands an operation over as the input pin does.
    void Feed(const framework::OperationRef &Operation) {
        InputPinOperation(FInputPin, nullptr, Operation, 0);
    }
};

class AudioOutTest : public testing::Test {
protected:
    void SetUp() override {
        platform::SelectWaveBackend(backend);
        events.Watch(*out);
    }
    void TearDown() override {
        out.reset();
        platform::SelectWaveBackend(nullptr);
    }

    static TALWaveFormatExtensible Format(uint32_t rate) {
        TALWaveFormatExtensible format{};
        TALAudioBuffer::CreateSize(rate, 16, 2, 0)->GetWaveFormat(format);
        return format;
    }
    void Start(uint32_t rate = 44100) {
        const TALWaveFormatExtensible format = Format(rate);
        out->Feed(platform::MakeRef<TOWStartWaveOperation>(&format, false));
    }
    void Blocks(int count, uint32_t frames = 1024, uint32_t rate = 44100) {
        for (int i = 0; i < count; ++i) {
            Ref<TALAudioBuffer> block = TALAudioBuffer::CreateSize(rate, 16, 2, frames);
            block->SetValue(1000 + i);
            out->Feed(platform::MakeRef<TOWSuppliedBufferOperation>(Ref<ISLData>(block)));
        }
    }
    void Stop() { out->Feed(platform::MakeRef<framework::TOWStopOperation>()); }
    size_t Calls(WaveCall call) const {
        size_t count = 0;
        for (const platform::WaveEvent &event : backend->Events())
            count += event.call == call && event.result == platform::MMSYSERR_NOERROR;
        return count;
    }
    size_t FailedCalls() const {
        size_t count = 0;
        for (const platform::WaveEvent &event : backend->Events())
            count += event.result != platform::MMSYSERR_NOERROR;
        return count;
    }
    size_t PlayedFrames() const {
        size_t frames = 0;
        for (const platform::CaptureSession &session : backend->Sessions())
            frames += session.bytes.size() / 4;
        return frames;
    }

    std::shared_ptr<CaptureBackend> backend = std::make_shared<CaptureBackend>();
    OutputEvents events;
    Owned<TestOut> out{platform::Create<TestOut>(nullptr)};
};

TEST_F(AudioOutTest, ThePausedDevicePlaysOnceThePrefillIsExceeded) {
    struct Case {
        uint32_t prefill;
        uint32_t frames; // per block at 44100 samples per second
        int blocksBeforeRestart;
    };
    const Case cases[] = {
        {300, 1024, 13}, // 13 x 23 ms = 299, not above 300
        {0, 1024, 0},
        {5, 20, 13},    // blocks under a millisecond add up: 260 frames are 5 ms
        {300, 16, 829}, // 13264 frames are 300 ms
    };
    for (const Case &c : cases) {
        out->SetPrefillInterval(c.prefill);
        backend->ClearHistory();
        Start();
        EXPECT_EQ(Calls(WaveCall::Open), 1u);
        EXPECT_EQ(Calls(WaveCall::Pause), 1u);
        Blocks(c.blocksBeforeRestart, c.frames);
        EXPECT_EQ(Calls(WaveCall::Restart), 0u) << c.prefill;
        Blocks(1, c.frames);
        EXPECT_EQ(Calls(WaveCall::Restart), 1u) << c.prefill;
        EXPECT_EQ(Calls(WaveCall::Write), size_t(c.blocksBeforeRestart + 1));
        Stop();
    }
    EXPECT_TRUE(events.Errors().empty());
}

TEST_F(AudioOutTest, AStopBeforeThePrefillPlaysTheBlocksAndTheNextStartReopens) {
    Start();
    Blocks(5);
    Stop();
    EXPECT_EQ(Calls(WaveCall::Restart), 1u);
    ASSERT_TRUE(WaitUntil([&] { return PlayedFrames() >= 5 * 1024; }));
    EXPECT_EQ(Calls(WaveCall::Close), 0u); // the device stays open after a stop

    Start();
    EXPECT_EQ(Calls(WaveCall::Reset), 1u);
    EXPECT_EQ(Calls(WaveCall::Close), 1u);
    EXPECT_EQ(Calls(WaveCall::Open), 2u);
    EXPECT_EQ(out->FStopping.load(), 0);
}

TEST_F(AudioOutTest, AStartWhilePlayingIsDroppedAndTheCountsStayBalanced) {
    Start();
    Blocks(14);
    Start();
    EXPECT_EQ(Calls(WaveCall::Open), 1u);
    EXPECT_EQ(out->FStopping.load(), 0);
    Stop();
    Start();
    EXPECT_EQ(Calls(WaveCall::Open), 2u);
    EXPECT_EQ(out->FStopping.load(), 0);
}

TEST_F(AudioOutTest, AReopenMetOnTheWaveThreadGoesBackUntouchedToTheMainThread) {
    Start();
    Blocks(2);
    Stop();
    // A start that a queue drain on the wave thread meets while the stopped device is open.
    const TALWaveFormatExtensible format = Format(22050);
    out->FBufferQueue->Push(platform::MakeRef<TOWStartWaveOperation>(&format, false), false);
    ++out->FStopping;
    std::thread drain([&] { out->ProcessQueue(true); });
    drain.join();
    EXPECT_EQ(out->FStopping.load(), 1);
    EXPECT_EQ(out->FBufferQueue->ItemsCount(), 1);
    EXPECT_EQ(Calls(WaveCall::Open), 1u);

    ASSERT_TRUE(platform::Application->ProcessMessagesUntil(
        [&] { return Calls(WaveCall::Open) == 2; }, 5000));
    EXPECT_EQ(out->FStopping.load(), 0);
    EXPECT_EQ(backend->Sessions().back().format.rate, 22050u);
}

TEST_F(AudioOutTest, AFailedOpenIsReportedAndRolledBack) {
    backend->FailNext(WaveCall::Open, platform::MMSYSERR_ALLOCATED);
    Start();
    EXPECT_EQ(events.Errors(), std::vector<std::string>{"Can't open audio device. 4"});
    EXPECT_EQ(out->FWaveThread, nullptr);
    // No device: blocks are dropped and a stop calls nothing on a handle that is not open.
    Blocks(3);
    Stop();
    EXPECT_EQ(Calls(WaveCall::Write) + Calls(WaveCall::Restart), 0u);
    EXPECT_EQ(FailedCalls(), 1u);

    events.handle = false;
    backend->FailNext(WaveCall::Open, platform::MMSYSERR_INVALPARAM);
    testing::internal::CaptureStderr();
    try {
        Start();
        ADD_FAILURE() << "no exception";
    } catch (const platform::ESLException &e) {
        EXPECT_STREQ(e.what(), "Can't open audio device. - 11 - B");
    }
    // The raised text stays bare; standard error says where and why.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Can't open audio device. - 11 - B (null back-end, device \"Default\": the open "
              "was made to fail)\n");
    Start();
    Blocks(14);
    EXPECT_EQ(Calls(WaveCall::Open), 1u);
    EXPECT_EQ(Calls(WaveCall::Restart), 1u);
}

TEST_F(AudioOutTest, AnUnhandledFailureOnAWorkerThreadIsRaisedOnTheMainThread) {
    out->SetOnError(TSLErrorEvent());
    std::vector<std::string> raised;
    platform::Application->SetOnException(
        [&](const std::exception &error) { raised.emplace_back(error.what()); });
    Start();
    backend->FailNext(WaveCall::Restart, platform::MMSYSERR_NODRIVER);
    std::thread generator([&] { Blocks(14); });
    generator.join();
    EXPECT_TRUE(platform::Application->ProcessMessagesUntil([&] { return !raised.empty(); }, 5000));
    platform::Application->SetOnException(nullptr);
    EXPECT_EQ(raised, std::vector<std::string>{"Can't restart audio device. - 6 - 6"});
}

// A file that fails while the tone plays reaches OnError at once, in the file's own words; a
// start after that, which would record nothing, says so again.
TEST_F(AudioOutTest, AWriteFailureWhilePlayingIsReportedAtOnceInTheFilesWords) {
    const std::string fifo = testing::TempDir() + "audio-out-" + std::to_string(getpid()) + ".fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    platform::CaptureOptions options;
    options.wavPath = fifo;
    backend = std::make_shared<CaptureBackend>(options);
    platform::SelectWaveBackend(backend);
    Start();
    Blocks(14); // past the prefill: the device plays
    ASSERT_TRUE(WaitUntil([&] { return backend->Progress().at(0).playedFrames >= 1024; }));
    testing::internal::CaptureStderr(); // before the close: the writer may fail at once
    close(reader);                      // the next write fails
    Blocks(14);
    EXPECT_TRUE(WaitUntil([&] { return !events.Errors().empty(); }));
    Stop();
    Start();
    const std::string cause = fifo + " cannot be written: Broken pipe";
    EXPECT_EQ(events.Errors(),
              (std::vector<std::string>{cause + " 1", "Can't open audio device. 1"}));
    EXPECT_NE(platform::WaveOutOpenFailure().find(cause), std::string::npos)
        << platform::WaveOutOpenFailure();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Audio capture: " + fifo + " cannot be written: Broken pipe\n");
    std::remove(fifo.c_str());
}

TEST_F(AudioOutTest, FlushDropsTheQueueAndLowersThePendingCount) {
    Start();
    Blocks(14);
    const TALWaveFormatExtensible format = Format(44100);
    out->FBufferQueue->Push(platform::MakeRef<TOWStartWaveOperation>(&format, false), false);
    out->FBufferQueue->Push(platform::MakeRef<framework::TOWStopOperation>(), false);
    out->FStopping += 2;
    out->Flush();
    EXPECT_EQ(out->FBufferQueue->ItemsCount(), 0);
    EXPECT_EQ(out->FStopping.load(), 0);
    EXPECT_EQ(Calls(WaveCall::Reset), 1u);
    EXPECT_EQ(Calls(WaveCall::Pause), 2u);
    // The flushed device prefills again.
    Blocks(13);
    EXPECT_EQ(Calls(WaveCall::Restart), 1u);
    Blocks(1);
    EXPECT_EQ(Calls(WaveCall::Restart), 2u);
}

TEST_F(AudioOutTest, ADisabledOutputRemembersTheFormatAndReopensWhenEnabled) {
    out->SetEnabled(false);
    Start(48000);
    Blocks(3);
    EXPECT_EQ(Calls(WaveCall::Open), 0u);
    out->SetEnabled(true);
    EXPECT_EQ(Calls(WaveCall::Open), 1u);
    EXPECT_EQ(Calls(WaveCall::Pause), 1u);
    EXPECT_EQ(backend->Sessions().back().format.rate, 48000u);
    Blocks(15, 1024, 48000); // 21 ms each
    EXPECT_EQ(Calls(WaveCall::Restart), 1u);
}

TEST_F(AudioOutTest, FreeingAPlayingOutputResetsAndClosesTheDevice) {
    Start();
    Blocks(20);
    out.reset();
    EXPECT_EQ(Calls(WaveCall::Reset), 1u);
    EXPECT_EQ(Calls(WaveCall::Close), 1u);
    EXPECT_EQ(FailedCalls(), 0u);
}

TEST_F(AudioOutTest, FreeingAnOutputWhoseDeviceWillNotResetEndsItsThreadAndCallsNoHandler) {
    struct Case {
        bool handled; // an OnError handler that marks errors handled, or none
        bool owned;   // freed by its owner, or on its own
        int failures; // resets that fail; -1: every reset
    };
    const Case cases[] = {
        {true, false, -1}, {false, false, -1}, {true, true, -1},
        {false, true, -1}, {true, false, 1},   {false, true, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.handled << c.owned << c.failures);
        backend->ClearHistory();
        platform::TComponent *owner = platform::Create<platform::TComponent>(nullptr);
        TestOut *playing = platform::Create<TestOut>(c.owned ? owner : nullptr);
        OutputEvents seen;
        if (c.handled)
            seen.Watch(*playing);
        const TALWaveFormatExtensible format = Format(44100);
        playing->Feed(platform::MakeRef<TOWStartWaveOperation>(&format, false));
        for (int i = 0; i < 20; ++i)
            playing->Feed(platform::MakeRef<TOWSuppliedBufferOperation>(
                Ref<ISLData>(TALAudioBuffer::CreateSize(44100, 16, 2, 64))));
        backend->FailNext(WaveCall::Reset, platform::MMSYSERR_ERROR, c.failures);
        EXPECT_NO_THROW(
            platform::Free(c.owned ? owner : static_cast<platform::TObject *>(playing)));
        if (!c.owned)
            platform::Free(owner);
        // The device keeps calling back on blocks it still holds: nothing may reach the output.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(seen.Errors().empty());
        if (c.failures > 0) {
            EXPECT_EQ(Calls(WaveCall::Close), 1u);
        }
        backend->FailNext(WaveCall::Reset, platform::MMSYSERR_NOERROR, 0);
    }
}

TEST(AudioOutStreamTest, ReadsItsSettingsAndThoseOfOlderVersions) {
    const char *text = "object out2: TALAudioOut\n"
                       "  PrefillInterval = 200\n"
                       "  Device.DeviceName = 'Speakers'\n"
                       "  PumpPriority = 3\n"
                       "  EnableMasterPumping = True\n"
                       "  PreFillEnabled = False\n"
                       "end\n";
    platform::RegisterClass(TALAudioOut::StaticClass());
    Owned<TALAudioOut> out(dynamic_cast<TALAudioOut *>(platform::ReadComponentText(text, nullptr)));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->PrefillInterval(), 200u);
    EXPECT_EQ(out->Device()->DeviceName(), "Speakers");
    EXPECT_EQ(out->MasterPumping()->FPriority, 3);
    EXPECT_TRUE(out->MasterPumping()->FEnabled);
    // The settings of older versions are read, never written.
    const std::string written = platform::WriteComponentText(*out);
    EXPECT_NE(written.find("Device.DeviceName = 'Speakers'"), std::string::npos) << written;
    for (const char *old : {"PumpPriority", "EnableMasterPumping", "PreFillEnabled"})
        EXPECT_EQ(written.find(old), std::string::npos) << written;
}

} // namespace
} // namespace audio
