#include "audio/signal/SignalConverters.h"
#include "audio/buffers/BlockBuffer.h"
#include "audio/buffers/ComplexBuffer.h"
#include "audio/buffers/IntegerBuffer.h"
#include "audio/buffers/RealBuffer.h"
#include "audio/buffers/RealMatrixBuffer.h"
#include "audio/signal/StringConverters.h"
#include "framework/stdtypes/ValueSinkPins.h"
#include "platform/rtl/DateTimeText.h"
#include "tests/audio/signal/SignalFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace audio;
using namespace audio_test;
using framework::OperationAs;
using Kinds = std::vector<std::string>;

namespace {

/// A source linked to a sink of another type: the link takes a registered converter.
template <class Source, class Sink> struct ConvertedLink {
    ConvertedLink() { EXPECT_TRUE(source->Connect(sink)); }
    ~ConvertedLink() {
        platform::Free(source);
        platform::Free(sink);
    }
    Owned<platform::TComponent> owner{platform::Create<platform::TComponent>(nullptr)};
    TOperationRecorder sourceLog, sinkLog;
    Source *source = platform::Create<Source>(owner.get(), nullptr, nullptr, sourceLog.Event());
    Sink *sink = platform::Create<Sink>(owner.get(), nullptr, sinkLog.Event());
};

} // namespace

TEST(SignalConverters, IntegersReachARealSinkAsRealsAfterTheStartUnchanged) {
    ConvertedLink<TSLOWIntegerSourcePin, TSLOWRealSinkPin> link;
    EXPECT_EQ(link.source->ConverterCount(), 1);
    const auto start = platform::MakeRef<TOWStartSampleRateOperation>(8000.0);
    link.source->Notify(start);
    const std::int32_t values[] = {1, -2, 3};
    link.source->SubmitBuffer(TSLIntegerBuffer::CreateData(values, 3));
    ASSERT_EQ(link.sinkLog.Kinds(), (Kinds{"start", "buffer"}));
    EXPECT_EQ(link.sinkLog.Operations()[0], start);
    TSLRealBuffer *reals = LastBuffer<TSLRealBuffer>(link.sinkLog);
    ASSERT_TRUE(reals);
    ASSERT_EQ(reals->GetSize(), 3u);
    EXPECT_EQ(std::vector<double>(reals->Read(), reals->Read() + 3),
              (std::vector<double>{1.0, -2.0, 3.0}));
}

TEST(SignalConverters, OperationsFromDownstreamGoOnUpstream) {
    ConvertedLink<TSLOWIntegerSourcePin, TSLOWRealSinkPin> link;
    link.sink->MasterPump(&link.sinkLog);
    EXPECT_EQ(link.sourceLog.Kinds(), Kinds{"pump"});
}

TEST(SignalConverters, RealsReachAMatrixSinkAsOneRowSharingTheData) {
    Owned<platform::TComponent> owner(platform::Create<platform::TComponent>(nullptr));
    TOperationRecorder sinkLog;
    Owned<TSLOWRealSourcePin> source(platform::Create<TSLOWRealSourcePin>(owner.get()));
    Owned<TPeerSinkPin<IOWSLRealMatrixStream>> sink(
        platform::Create<TPeerSinkPin<IOWSLRealMatrixStream>>(owner.get(), sinkLog,
                                                              kSLRealMatrixStreamID));
    ASSERT_TRUE(source->Connect(sink.get()));
    const Ref<TSLRealBuffer> sent = TSLRealBuffer::CreateValue(0.5, 3);
    source->SubmitBuffer(sent);
    TSLRealMatrixBuffer *matrix = LastBuffer<TSLRealMatrixBuffer>(sinkLog);
    ASSERT_TRUE(matrix);
    EXPECT_EQ(matrix->GetItem(0, 2), 0.5);
    EXPECT_EQ(matrix->ByteRead(), sent->ByteRead());
}

TEST(SignalConverters, BufferTypesReachABinarySinkAsTheirBytes) {
    const std::int32_t ints[] = {1, 2};
    const struct {
        const char *what;
        framework::TOWFormatConverterClass make;
        Ref<ISLData> buffer;
        platform::TGUID input;
    } rows[] = {
        {"integer", framework::ConverterClassOf<TSLOWIntToBinaryFormatConverter>(),
         TSLIntegerBuffer::CreateData(ints, 2), kSLIntegerStreamID},
        {"real", framework::ConverterClassOf<TSLOWRealToBinaryFormatConverter>(),
         TSLRealBuffer::CreateValue(1.0, 2), kSLRealStreamID},
        {"complex", framework::ConverterClassOf<TSLOWComplexToBinaryFormatConverter>(),
         TSLComplexBuffer::CreateSize(2), kSLComplexStreamID},
    };
    for (const auto &row : rows) {
        ConverterOnPeer<IOWSLBinaryStream> c(row.make, kSLBinaryStreamID);
        c.Feed(row.input, platform::MakeRef<TOWSuppliedBufferOperation>(row.buffer));
        TSLBlockBuffer *bytes = LastBuffer<TSLBlockBuffer>(c.log);
        ASSERT_TRUE(bytes) << row.what;
        const TSLGenericBuffer &sent = GenericBufferOf(row.buffer);
        EXPECT_EQ(bytes->GetSize(), sent.GetCharSize()) << row.what;
        EXPECT_EQ(bytes->ByteRead(), GenericBufferOf(row.buffer).ByteRead()) << row.what;
    }
}

TEST(StringConverters, ValuesGoOnAsText) {
    const std::string midnight = platform::DateTimeToStr(46000.0);
    const struct {
        const char *what;
        framework::TOWFormatConverterClass make;
        framework::OperationRef value;
        platform::TGUID input;
        std::string text;
    } rows[] = {
        {"integer", framework::ConverterClassOf<TSLOWIntegerToStringFormatConverter>(),
         platform::MakeRef<framework::TOWSuppliedIntegerOperation>(-42),
         framework::kIntegerStreamID, "-42"},
        {"real", framework::ConverterClassOf<TSLOWRealToStringFormatConverter>(),
         platform::MakeRef<framework::TOWSuppliedRealOperation>(0.1), framework::kRealStreamID,
         "0.1"},
        {"date", framework::ConverterClassOf<TSLOWTimeToStringFormatConverter>(),
         platform::MakeRef<framework::TOWSuppliedDateTimeOperation>(46000.0),
         framework::kDateTimeStreamID, midnight},
    };
    for (const auto &row : rows) {
        ConverterOnPeer<IOWSLStringStream> c(row.make, kSLStringStreamID);
        c.Feed(row.input, row.value);
        ASSERT_EQ(c.log.Operations().size(), 1u) << row.what;
        const auto *text =
            OperationAs<framework::TOWSuppliedStringOperation>(c.log.Operations()[0]);
        ASSERT_TRUE(text) << row.what;
        EXPECT_EQ(text->Value, row.text) << row.what;
    }
}

TEST(StringConverters, ADateTimeShowsItsTimeUnlessMidnight) {
    const std::string date = platform::DateTimeToStr(46000.0);
    EXPECT_EQ(date.find(':'), std::string::npos);
    const std::string noon = platform::DateTimeToStr(46000.5);
    EXPECT_EQ(noon.rfind(date + " ", 0), 0u) << noon;
    EXPECT_NE(noon.find("12"), std::string::npos) << noon;
    EXPECT_NE(noon.find(':'), std::string::npos) << noon;
    EXPECT_THROW(platform::DateTimeToStr(std::nan("")), platform::EConvertError);
}
