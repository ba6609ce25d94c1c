#include "audio/pins/AudioPins.h"
#include "audio/buffers/AudioBuffer.h"
#include "audio/format/AudioFormat.h"
#include "audio/pins/StartWaveOperation.h"
#include "framework/components/PropertyLock.h"
#include "tests/audio/signal/SignalFixtures.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace audio;
using namespace audio_test;

namespace {

using Kinds = std::vector<std::string>;

bool SameBytes(const TALWaveFormatExtensible &a, const TALWaveFormatExtensible &b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// An audio source with two audio sinks.
struct AudioChain {
    ~AudioChain() {
        platform::Free(source);
        for (auto *sink : sinks)
            platform::Free(sink);
    }
    Owned<platform::TComponent> owner{platform::Create<platform::TComponent>(nullptr)};
    TOperationRecorder sourceLog, sinkLogs[2];
    TALOWAudioSourcePin *source =
        platform::Create<TALOWAudioSourcePin>(owner.get(), nullptr, nullptr, sourceLog.Event());
    TALOWAudioSinkPin *sinks[2] = {
        platform::Create<TALOWAudioSinkPin>(owner.get(), nullptr, sinkLogs[0].Event()),
        platform::Create<TALOWAudioSinkPin>(owner.get(), nullptr, sinkLogs[1].Event())};
};

} // namespace

TEST(StartWaveOperation, CarriesAFormatObjectsRecordAtItsRate) {
    TALAudioFormat format(nullptr, framework::TLPLock::Create());
    format.SetSampleRate(44100);
    const TOWStartWaveOperation op(format.GetWaveFormat(), true);
    EXPECT_EQ(op.SampleRate, 44100.0);
    EXPECT_EQ(op.Rate, 44100.0f);
    EXPECT_TRUE(op.Paused);
    EXPECT_TRUE(SameBytes(op.WaveFormat, *format.GetWaveFormat()));
}

TEST(StartWaveOperation, NoFormatGivesTheDefaultOf11024SamplesPerSecond) {
    const TOWStartWaveOperation plain(nullptr);
    const TOWStartWaveOperation wave(2000.0f, nullptr, false);
    for (const TOWStartWaveOperation *op : {&plain, &wave}) {
        EXPECT_EQ(op->WaveFormat.Format.nSamplesPerSec, 11024u);
        EXPECT_EQ(op->WaveFormat.Format.nAvgBytesPerSec, 44096u);
        EXPECT_EQ(op->WaveFormat.dwChannelMask, 3u);
        EXPECT_TRUE(SameBytes(op->WaveFormat, MakeWaveFormat(11024, 16, 2, 3)));
    }
    EXPECT_EQ(plain.SampleRate, 11024.0);
    EXPECT_EQ(wave.SampleRate, 2000.0) << "CreateWave takes the buffer rate";
}

TEST(StartWaveOperation, FromAPlainHeaderTheMaskHasOneBitPerChannel) {
    const struct {
        std::uint16_t channels, bits;
        std::uint32_t mask;
    } rows[] = {{1, 8, 1}, {2, 16, 3}, {6, 24, 63}, {32, 16, 0}};
    for (const auto &row : rows) {
        tWAVEFORMATEX header{1, row.channels, 8000, 0, 0, row.bits, 0};
        const TOWStartWaveOperation op(8000.0f, &header, false);
        EXPECT_EQ(op.WaveFormat.Format.wFormatTag, kWaveFormatExtensible);
        EXPECT_EQ(op.WaveFormat.Format.cbSize, kWaveFormatExtraBytes);
        EXPECT_EQ(op.WaveFormat.wValidBitsPerSample, row.bits);
        EXPECT_EQ(op.WaveFormat.dwChannelMask, row.mask) << row.channels << " channels";
        EXPECT_EQ(op.WaveFormat.SubFormat, kSubFormatPcm);
    }
}

TEST(AudioPins, LinkAsAudioAndPassTheStartWaveUnchanged) {
    AudioChain c;
    ASSERT_TRUE(c.source->Connect(c.sinks[0]));
    EXPECT_EQ(c.source->GetConnectionID(c.sinks[0]), kALAudioStreamID);
    const auto start = platform::MakeRef<TOWStartWaveOperation>(nullptr);
    c.source->Notify(start);
    c.source->SubmitBuffer(TALAudioBuffer::CreateSize(44100, 16, 2, 8));
    EXPECT_EQ(c.sinkLogs[0].Kinds(), (Kinds{"start", "buffer"}));
    EXPECT_EQ(c.sinkLogs[0].Operations()[0], start) << "an audio sink gets the rate unchanged";
}

TEST(AudioPins, ALateSinkGetsTheStartAndThenTheHeldResume) {
    AudioChain c;
    ASSERT_TRUE(c.source->Connect(c.sinks[0]));
    c.source->Notify(platform::MakeRef<TOWStartWaveOperation>(nullptr));
    c.source->Notify(platform::MakeRef<TOWSLPauseOperation>());
    c.source->Notify(platform::MakeRef<TOWSLResumeOperation>());
    ASSERT_TRUE(c.sinks[1]->Connect(c.source));
    EXPECT_EQ(c.sinkLogs[1].Kinds(), (Kinds{"start", "resume"}));

    c.source->Stop();
    c.source->DisconnectFrom(c.sinks[1]);
    c.sinkLogs[1].Clear();
    ASSERT_TRUE(c.source->Connect(c.sinks[1]));
    EXPECT_TRUE(c.sinkLogs[1].Kinds().empty()) << "after a stop nothing is replayed";
}
