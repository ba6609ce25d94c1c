#include "audio/buffers/RealBuffer.h"
#include "audio/signal/SignalOperations.h"
#include "audio/signal/TypedSignalPins.h"
#include "platform/rtl/Exceptions.h"
#include "tests/audio/signal/SignalFixtures.h"

#include <gtest/gtest.h>

using namespace audio;
using namespace audio_test;
using Kinds = std::vector<std::string>;

namespace {

/// A real-buffer source with three real sinks, each with its own record.
struct Chain {
    Chain() {
        for (int i = 0; i < 3; ++i)
            sinks[i] =
                platform::Create<TSLOWRealSinkPin>(owner.get(), nullptr, sinkLogs[i].Event());
    }
    ~Chain() {
        platform::Free(source);
        for (auto *sink : sinks)
            platform::Free(sink);
    }
    void Link(int i, bool fromSource) {
        ASSERT_TRUE(fromSource ? source->Connect(sinks[i]) : sinks[i]->Connect(source));
    }
    void Unlink(int i, bool fromSource) {
        if (fromSource)
            source->DisconnectFrom(sinks[i]);
        else
            sinks[i]->Disconnect();
    }
    void Start() { source->Notify(platform::MakeRef<TOWStartSampleRateOperation>(44100.0)); }
    static Ref<ISLData> Block() { return TSLRealBuffer::CreateValue(1.0, 4); }

    Owned<platform::TComponent> owner{platform::Create<platform::TComponent>(nullptr)};
    TOperationRecorder sourceLog;
    TOperationRecorder sinkLogs[3];
    TConnectingRealSource *source = platform::Create<TConnectingRealSource>(owner.get(), sourceLog);
    TSLOWRealSinkPin *sinks[3];
};

class SignalLink : public testing::TestWithParam<bool> {};

} // namespace

TEST_P(SignalLink, AMidStreamLinkGetsOneStartBeforeTheNextBuffer) {
    const bool fromSource = GetParam();
    Chain c;
    c.Link(0, fromSource);
    c.Start();
    c.source->SubmitBuffer(Chain::Block());
    c.Link(1, fromSource);
    EXPECT_EQ(c.sinkLogs[1].Kinds(), Kinds{"start"});
    EXPECT_EQ(c.sinkLogs[1].Operations()[0], c.source->HeldStartOperation());
    EXPECT_EQ(c.sourceLog.connects, 2);

    c.source->SubmitBuffer(Chain::Block());
    EXPECT_EQ(c.sinkLogs[1].Kinds(), (Kinds{"start", "buffer"}));
    EXPECT_EQ(c.sinkLogs[0].Kinds(), (Kinds{"start", "buffer", "buffer"}))
        << "the sinks already linked get no replay";

    c.source->Stop();
    c.Link(2, fromSource);
    EXPECT_TRUE(c.sinkLogs[2].Kinds().empty()) << "after a stop a new link gets nothing";
    EXPECT_EQ(c.sourceLog.connects, 3);
}

TEST_P(SignalLink, UnlinkSendsOneStopToThatSinkOnly) {
    const bool fromSource = GetParam();
    Chain c;
    c.Link(0, fromSource);
    c.Link(1, fromSource);
    c.Start();
    c.sinkLogs[0].Clear();
    c.sinkLogs[1].Clear();
    c.Unlink(0, fromSource);
    EXPECT_EQ(c.sinkLogs[0].Kinds(), Kinds{"stop"});
    EXPECT_TRUE(c.sinkLogs[1].Kinds().empty());
    EXPECT_EQ(c.source->GetSinkCount(), 1);
    EXPECT_TRUE(c.source->HeldStartOperation()) << "the stream goes on for the others";
}

INSTANTIATE_TEST_SUITE_P(FromEitherSide, SignalLink, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &side) {
                             return side.param ? "FromSource" : "FromSink";
                         });

TEST(SignalSourcePin, AThrowingReceiverLeavesTheOthersServed) {
    Chain c;
    for (int i = 0; i < 3; ++i)
        c.Link(i, true);
    c.sinkLogs[1].onOperation = [](const framework::OperationRef &) {
        throw platform::ESLException("receiver failed");
    };
    EXPECT_NO_THROW(c.source->SubmitBuffer(Chain::Block()));
    EXPECT_THROW(c.source->Stop(), platform::ESLException)
        << "other operations raise the first failure once every link was served";
    for (int i : {0, 2})
        EXPECT_EQ(c.sinkLogs[i].Kinds(), (Kinds{"buffer", "stop"})) << "sink " << i;
}

TEST(SignalSourcePin, ABufferTravelsAsACopySharingItsData) {
    Chain c;
    c.Link(0, true);
    const Ref<TSLRealBuffer> sent = TSLRealBuffer::CreateValue(2.5, 8);
    c.source->SubmitBuffer(sent);
    const auto *op =
        framework::OperationAs<TOWSuppliedBufferOperation>(c.sinkLogs[0].Operations().at(0));
    ASSERT_TRUE(op);
    auto *received = dynamic_cast<TSLRealBuffer *>(op->Buffer.get());
    ASSERT_TRUE(received);
    EXPECT_NE(received, sent.get());
    EXPECT_EQ(received->Read(), sent->Read());
    sent->SetItem(0, 7.0);
    EXPECT_EQ(received->GetItem(0), 2.5) << "a write by the sender unshares";
}

TEST(SignalSinkPin, AMasterPumpGoesUpstreamToTheSourceEvent) {
    Chain c;
    c.Link(0, false);
    c.sinks[0]->MasterPump(&c.sourceLog);
    ASSERT_EQ(c.sourceLog.Kinds(), Kinds{"pump"});
    const auto *pump =
        framework::OperationAs<framework::TOWMasterPumpOperation>(c.sourceLog.Operations()[0]);
    EXPECT_EQ(pump->Pump, &c.sourceLog);
}

TEST(SignalOperations, StartRateAndSuppliedBufferKinds) {
    const TOWStartSampleRateOperation start(44100.3);
    EXPECT_EQ(start.SampleRate, 44100.3);
    EXPECT_EQ(start.Rate, 44100.3f);
    EXPECT_TRUE(start.Is<framework::TOWStartOperation>());
    const auto supplied = platform::MakeRef<TOWSuppliedBufferOperation>(Chain::Block());
    EXPECT_TRUE(supplied->Is<framework::TOWClockOperation>());
    EXPECT_TRUE(supplied->Is<framework::TOWSuppliedOperation>());
}
