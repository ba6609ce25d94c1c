#include "audio/pins/AudioConverters.h"
#include "audio/buffers/AudioBuffer.h"
#include "audio/buffers/BlockBuffer.h"
#include "audio/buffers/IntegerBuffer.h"
#include "audio/buffers/RealBuffer.h"
#include "audio/pins/StartWaveOperation.h"
#include "tests/audio/signal/SignalFixtures.h"

#include <gtest/gtest.h>

using namespace audio;
using namespace audio_test;
using framework::OperationAs;

namespace {

/// A stereo 16-bit buffer whose left channel counts 1, 2, 3 and whose right channel is 9.
Ref<TALAudioBuffer> Stereo() {
    const std::int16_t frames[] = {1, 9, 2, 9, 3, 9};
    return TALAudioBuffer::CreateData(frames, 44100, 16, 2, 3);
}

/// An audio source linked to a sink of another kind through a registered converter.
template <class Sink> struct AudioLink {
    AudioLink() { EXPECT_TRUE(source->Connect(sink.get())); }
    Owned<platform::TComponent> owner{platform::Create<platform::TComponent>(nullptr)};
    TOperationRecorder sinkLog;
    Owned<TALOWAudioSourcePin> source{platform::Create<TALOWAudioSourcePin>(owner.get())};
    Owned<Sink> sink{platform::Create<Sink>(owner.get(), nullptr, sinkLog.Event())};
};

} // namespace

TEST(AudioConverters, TheFirstChannelReachesAnIntegerSink) {
    AudioLink<TSLOWIntegerSinkPin> link;
    ASSERT_EQ(link.source->ConverterCount(), 1);
    link.source->Notify(platform::MakeRef<TOWStartWaveOperation>(nullptr));
    link.source->SubmitBuffer(Stereo());
    EXPECT_EQ(link.sinkLog.Kinds(), (std::vector<std::string>{"start", "buffer"}));
    TSLIntegerBuffer *ints = LastBuffer<TSLIntegerBuffer>(link.sinkLog);
    ASSERT_TRUE(ints);
    EXPECT_EQ(std::vector<std::int32_t>(ints->Read(), ints->Read() + ints->GetSize()),
              (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(AudioConverters, TheFirstChannelReachesARealSink) {
    AudioLink<TSLOWRealSinkPin> link;
    link.source->SubmitBuffer(Stereo());
    TSLRealBuffer *reals = LastBuffer<TSLRealBuffer>(link.sinkLog);
    ASSERT_TRUE(reals);
    EXPECT_EQ(std::vector<double>(reals->Read(), reals->Read() + reals->GetSize()),
              (std::vector<double>{1.0, 2.0, 3.0}));
}

TEST(AudioConverters, TheBinaryViewIsTheWholeUsedBlockHeaderFirst) {
    ConverterOnPeer<IOWSLBinaryStream> c(
        framework::ConverterClassOf<TOWAudioToBinaryFormatConverter>(), kSLBinaryStreamID);
    const Ref<TALAudioBuffer> audio = Stereo();
    c.Feed(kALAudioStreamID, platform::MakeRef<TOWSuppliedBufferOperation>(audio));
    TSLBlockBuffer *bytes = LastBuffer<TSLBlockBuffer>(c.log);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->GetSize(), 40u + 12u);
    EXPECT_EQ(bytes->GetItem(0), 0xFE);
    EXPECT_EQ(bytes->GetItem(1), 0xFF);
    EXPECT_EQ(bytes->ByteRead() + 40, audio->Read()) << "the view shares the audio storage";
}
