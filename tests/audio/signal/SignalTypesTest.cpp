#include "audio/buffers/BlockBuffer.h"
#include "audio/buffers/ComplexBuffer.h"
#include "audio/buffers/IntegerBuffer.h"
#include "audio/buffers/RealBuffer.h"
#include "audio/signal/BufferFactories.h"
#include "audio/signal/BufferStreamDispatcher.h"
#include "audio/signal/SignalOperations.h"
#include "audio/signal/TypedSignalPins.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "tests/audio/signal/SignalFixtures.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace audio;
using namespace audio_test;
using framework::OperationRef;

TEST(SignalTypes, TenNamesAndTheSendFunctionOfEight) {
    const struct {
        platform::TGUID id;
        const char *name;
        bool dispatched;
    } rows[] = {
        {kSLBinaryStreamID, "SL binary buffer", true},
        {kSLRealStreamID, "SL real buffer", true},
        {kSLIntegerStreamID, "SL integer buffer", true},
        {kSLComplexStreamID, "SL complex buffer", true},
        {kSLUniversalStreamID, "SL Universal buffer", false},
        {kSLChannelStreamID, "SL Generic buffer", true},
        {kSLPairedStreamID, "SL Paired Buffers", true},
        {kSLStringStreamID, "SL String", true},
        {kSLRealMatrixStreamID, "SL Real Matrix", true},
        {kSLUserControlStreamID, "User control", false},
    };
    for (const auto &row : rows) {
        framework::TOWStreamTypeEntry entry;
        ASSERT_TRUE(framework::FindStreamTypeEntry(row.id, entry)) << row.name;
        EXPECT_EQ(entry.Name, row.name);
        EXPECT_EQ(entry.SendFunction == &SLBufferStreamDispatcher, row.dispatched) << row.name;
    }
}

TEST(SignalTypes, BufferFactoriesMakeTheirBufferClassAtTheirSampleSize) {
    const struct {
        platform::TGUID id;
        std::int32_t sampleSize;
        const std::type_info &made;
    } rows[] = {
        {kSLChannelStreamID, 1, typeid(TSLBlockBuffer)},
        {kSLBinaryStreamID, 1, typeid(TSLBlockBuffer)},
        {kSLRealStreamID, 8, typeid(TSLRealBuffer)},
        {kSLIntegerStreamID, 4, typeid(TSLIntegerBuffer)},
        {kSLComplexStreamID, 16, typeid(TSLComplexBuffer)},
    };
    const std::vector<TSLOWStreamTypeEntry> table = StreamTypeEntries();
    ASSERT_GE(table.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(table[i].ID, rows[i].id) << "row " << i;
        EXPECT_EQ(table[i].SampleSize, rows[i].sampleSize) << "row " << i;
        const Ref<ISLData> buffer = table[i].CreateFunction(5);
        const auto &instance = *buffer->GetInstance();
        EXPECT_EQ(typeid(instance), rows[i].made) << "row " << i;
        EXPECT_EQ(GenericBufferOf(buffer).GetByteSize(), 5u * std::uint32_t(rows[i].sampleSize));
    }
}

TEST(SignalTypes, RegisteringTwiceKeepsTheFirstSampleSizeAndTheLastFunctions) {
    constexpr platform::TGUID id = platform::TGUID::Parse("{0B5C2B8E-8F0A-4E7B-9D43-5A1F0C2D3E4F}");
    auto first = [](std::uint32_t n) -> Ref<ISLData> { return TSLBlockBuffer::CreateSize(n); };
    auto second = [](std::uint32_t n) -> Ref<ISLData> { return TSLRealBuffer::CreateSize(n); };
    RegisterStreamTypeEntry(id, 3, first, nullptr);
    RegisterStreamTypeEntry(id, 9, second, nullptr);
    int rows = 0;
    for (const TSLOWStreamTypeEntry &e : StreamTypeEntries())
        if (e.ID == id) {
            ++rows;
            EXPECT_EQ(e.SampleSize, 3);
            EXPECT_EQ(e.CreateFunction, +second);
        }
    EXPECT_EQ(rows, 1);
}

namespace {

/// A pin implementing the stream interface Stream, recording what reaches it.
template <class Stream> struct RecordingPeer : public TSLOWSinkPin, public virtual Stream {
    explicit RecordingPeer(TOperationRecorder &log) : TSLOWSinkPin(nullptr, nullptr, log.Event()) {}
};

/// A pin with no signal interface.
struct PlainPeer : framework::IOWStream {};

} // namespace

TEST(SLBufferStreamDispatcher, RescalesStartsForRealAndIntegerPeersOnly) {
    const auto start = platform::MakeRef<TOWStartSampleRateOperation>(44100.0);
    TOperationRecorder realLog, intLog, channelLog;
    Owned<RecordingPeer<IOWSLRealStream>> real(
        platform::Create<RecordingPeer<IOWSLRealStream>>(realLog));
    Owned<RecordingPeer<IOWSLIntegerStream>> integer(
        platform::Create<RecordingPeer<IOWSLIntegerStream>>(intLog));
    Owned<RecordingPeer<IOWSLChannelStream>> channel(
        platform::Create<RecordingPeer<IOWSLChannelStream>>(channelLog));
    const struct {
        framework::IOWStream *peer;
        TOperationRecorder &log;
        double rate;
    } rows[] = {{real.get(), realLog, 5512.5},
                {integer.get(), intLog, 11025.0},
                {channel.get(), channelLog, 44100.0}};
    for (const auto &row : rows) {
        SLBufferStreamDispatcher(nullptr, row.peer, &kSLRealStreamID, start, 0);
        ASSERT_EQ(row.log.Operations().size(), 1u);
        const OperationRef got = row.log.Operations()[0];
        const auto *rate = framework::OperationAs<TOWStartSampleRateOperation>(got);
        ASSERT_TRUE(rate);
        EXPECT_EQ(rate->SampleRate, row.rate);
        EXPECT_EQ(typeid(*rate), typeid(TOWStartSampleRateOperation));
    }
    EXPECT_EQ(channelLog.Operations()[0], start) << "unchanged: the same operation";

    const auto stop = platform::MakeRef<framework::TOWStopOperation>();
    SLBufferStreamDispatcher(nullptr, real.get(), &kSLRealStreamID, stop, 0);
    EXPECT_EQ(realLog.Operations().back(), stop);
    SLBufferStreamDispatcher(nullptr, real.get(), &kSLRealStreamID, stop, framework::nsNewLink);
    EXPECT_EQ(realLog.Operations().size(), 2u) << "a new-link announcement is not passed on";
    PlainPeer plain;
    EXPECT_EQ(SLBufferStreamDispatcher(nullptr, &plain, &kSLRealStreamID, start, 0), 0);
}
