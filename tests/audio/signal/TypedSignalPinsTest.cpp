#include "audio/signal/TypedSignalPins.h"
#include "audio/buffers/IntegerBuffer.h"
#include "audio/buffers/RealBuffer.h"
#include "framework/stdtypes/ValueSinkPins.h"
#include "tests/audio/signal/SignalFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace audio;
using namespace audio_test;

namespace {

/// A real source made with AUseFloat, linked to a value sink of type Sink.
template <class Sink> struct FloatFeed {
    FloatFeed() { EXPECT_TRUE(source->Connect(sink.get())); }
    Owned<platform::TComponent> owner{platform::Create<platform::TComponent>(nullptr)};
    Owned<TSLOWRealSourcePin> source{
        platform::Create<TSLOWRealSourcePin>(owner.get(), nullptr, nullptr, nullptr, true)};
    Owned<Sink> sink{platform::Create<Sink>(owner.get())};
};

} // namespace

TEST(TSLOWRealSourcePin, FeedsValueSinksTheNewestSampleOfEachBuffer) {
    const double samples[] = {1.0, 2.0, 3.5};
    FloatFeed<framework::TOWRealSinkPin> real;
    EXPECT_EQ(real.source->GetConnectionID(real.sink.get()), framework::kFloatStreamID);
    real.source->SubmitBuffer(TSLRealBuffer::CreateData(samples, 3));
    EXPECT_EQ(real.sink->Value(), 3.5);
    FloatFeed<framework::TOWFloatSinkPin> single;
    single.source->SubmitBuffer(TSLRealBuffer::CreateData(samples, 2));
    EXPECT_EQ(single.sink->Value(), 2.0f);
}

TEST(TSLOWRealSourcePin, AnEmptyBufferSendsNothingAndAnotherBufferIsRefused) {
    FloatFeed<framework::TOWRealSinkPin> feed;
    feed.source->SubmitBuffer(TSLRealBuffer::CreateValue(4.0, 1));
    EXPECT_NO_THROW(feed.source->Notify(
        platform::MakeRef<TOWSuppliedBufferOperation>(TSLRealBuffer::CreateSize(0))));
    EXPECT_EQ(feed.sink->Value(), 4.0);
    EXPECT_THROW(feed.source->Notify(platform::MakeRef<TOWSuppliedBufferOperation>(
                     TSLIntegerBuffer::CreateValue(5, 2))),
                 platform::EIntfCastError);
    EXPECT_EQ(feed.sink->Value(), 4.0);
}
