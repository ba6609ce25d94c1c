#include "framework/pins/base/BasicPin.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "framework/stdtypes/ClockPins.h"
#include "framework/stdtypes/RangedPins.h"
#include "framework/stdtypes/ValueSinkPins.h"
#include "framework/stdtypes/ValueSourcePins.h"
#include "platform/rtl/Component.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <variant>

using namespace framework;

namespace {

/// A test output listing one value stream type; it hands value operations to the data
/// interface of its peers.
class TTestValueSource : public TOWSourcePin {
public:
    TTestValueSource(platform::TComponent *owner, platform::TGUID type) : TOWSourcePin(owner, 0) {
        AddPinStreamType(type, TOWSubmit(this, &TTestValueSource::Submit));
    }
    TOWNotifyResult Submit(IOWStream *Handler, const platform::TGUID *ID,
                           const OperationRef &Operation, TOWNotifyState State) {
        if (auto *data = StreamAs<IOWDataStream>(Handler))
            data->DispatchData(ID, State & nsNewLink ? OperationRef() : Operation, State);
        return 0;
    }
};

using Received = std::variant<std::monostate, bool, int32_t, int64_t, float, double>;

/// Collects what a typed sink reports.
struct Collector : platform::TObject {
    template <class V> void On(TOWPin *, V value) { last = value; }
    Received last;
};

struct Sink {
    TOWBasicPin *pin;
    Collector *collector;
};

/// A test input of ranged reals (no standard pin takes them): records value-range operations
/// as their real value and 32-bit floats as they come.
class TRangedRealSink : public TOWSinkPin, public IOWRealRangedStream {
public:
    TRangedRealSink(platform::TComponent *owner, Collector *c) : TOWSinkPin(owner), FCollector(c) {}
    TOWNotifyResult DispatchData(const platform::TGUID *, const OperationRef &Operation,
                                 TOWNotifyState) override {
        ++operations;
        if (const auto *full = OperationAs<TOWSuppliedRealValueRangeOperation>(Operation)) {
            FCollector->last = full->Value;
            range = {full->Min, full->Max};
        } else if (const auto *single = OperationAs<TOWSuppliedSingleOperation>(Operation)) {
            FCollector->last = single->Value;
        }
        return 0;
    }
    int operations = 0;
    std::pair<double, double> range;

private:
    Collector *FCollector;
};

Sink MakeSink(const std::string &kind, platform::TComponent *owner, Collector *c) {
    if (kind == "Bool")
        return {platform::Create<TOWBoolSinkPin>(
                    owner, TOWBoolSinkPin::ChangeEvent(c, &Collector::On<bool>)),
                c};
    if (kind == "Integer")
        return {platform::Create<TOWIntegerSinkPin>(
                    owner, TOWIntegerSinkPin::ChangeEvent(c, &Collector::On<int32_t>)),
                c};
    if (kind == "Float")
        return {platform::Create<TOWFloatSinkPin>(
                    owner, TOWFloatSinkPin::ChangeEvent(c, &Collector::On<float>)),
                c};
    if (kind == "RangedReal")
        return {platform::Create<TRangedRealSink>(owner, c), c};
    if (kind == "DateTime")
        return {platform::Create<TOWDateTimeSinkPin>(
                    owner, TOWDateTimeSinkPin::ChangeEvent(c, &Collector::On<double>)),
                c};
    return {platform::Create<TOWRealSinkPin>(
                owner, TOWRealSinkPin::ChangeEvent(c, &Collector::On<double>)),
            c};
}

struct Case {
    const char *name;
    std::function<TOWSourcePin *(platform::TComponent *)> makeSource;
    std::function<void(TOWSourcePin *)> send;
    const char *sink;
    Received expected;
    int converters;
};

template <class Op, class... V> std::function<void(TOWSourcePin *)> Supply(V... values) {
    return [=](TOWSourcePin *s) { s->Notify(platform::MakeRef<Op>(values...)); };
}

std::function<TOWSourcePin *(platform::TComponent *)> ValueSource(platform::TGUID type) {
    return [type](platform::TComponent *o) { return platform::Create<TTestValueSource>(o, type); };
}

std::function<TOWSourcePin *(platform::TComponent *)> RangedRealSource() {
    return [](platform::TComponent *o) { return platform::Create<TOWRealRangedSourcePin>(o); };
}

} // namespace

TEST(TypedPins, ValuesTravelBetweenTypedPinsAndThroughConverters) {
    const Case cases[] = {
        {"float to float",
         [](platform::TComponent *o) { return platform::Create<TOWFloatSourcePin>(o); },
         [](TOWSourcePin *s) { static_cast<TOWFloatSourcePin *>(s)->SetValue(1.5f); }, "Float",
         1.5f, 0},
        {"real to float rounds to single",
         [](platform::TComponent *o) { return platform::Create<TOWRealSourcePin>(o); },
         [](TOWSourcePin *s) { static_cast<TOWRealSourcePin *>(s)->SetValue(0.1); }, "Float", 0.1f,
         0},
        {"real to real keeps double",
         [](platform::TComponent *o) { return platform::Create<TOWRealSourcePin>(o); },
         [](TOWSourcePin *s) { static_cast<TOWRealSourcePin *>(s)->SetValue(0.1); }, "Real", 0.1,
         0},
        {"float to real widens directly",
         [](platform::TComponent *o) { return platform::Create<TOWFloatSourcePin>(o); },
         [](TOWSourcePin *s) { static_cast<TOWFloatSourcePin *>(s)->SetValue(0.1f); }, "Real",
         static_cast<double>(0.1f), 0},
        {"integer to float through a converter", ValueSource(kIntegerStreamID),
         Supply<TOWSuppliedIntegerOperation>(int32_t{16777217}), "Float", 16777216.0f, 1},
        {"integer to real through a converter", ValueSource(kIntegerStreamID),
         Supply<TOWSuppliedIntegerOperation>(int32_t{-7}), "Real", -7.0, 1},
        {"int64 to real rounds beyond 2^53", ValueSource(kInt64StreamID),
         Supply<TOWSuppliedInt64Operation>((int64_t{1} << 53) + 1), "Real", 9007199254740992.0, 1},
        {"integer to integer", ValueSource(kIntegerStreamID),
         Supply<TOWSuppliedIntValueRangeOperation>(int32_t{5}, int32_t{0}, int32_t{9}), "Integer",
         int32_t{5}, 0},
        {"Boolean", ValueSource(kBoolStreamID), Supply<TOWSuppliedBoolOperation>(true), "Bool",
         true, 0},
        {"date and time", ValueSource(kDateTimeStreamID),
         Supply<TOWSuppliedDateTimeOperation>(45000.25), "DateTime", 45000.25, 0},
        {"ranged real to real", RangedRealSource(),
         [](TOWSourcePin *s) {
             static_cast<TOWRealRangedSourcePin *>(s)->SubmitValueRange(5.0, 0.0, 10.0);
         },
         "Real", 5.0, 0},
        {"ranged real to float rounds to single", RangedRealSource(),
         [](TOWSourcePin *s) { static_cast<TOWRealRangedSourcePin *>(s)->SetValue(0.1); }, "Float",
         0.1f, 0},
        {"ranged integer to ranged real through a converter", ValueSource(kIntRangedStreamID),
         Supply<TOWSuppliedIntValueRangeOperation>(int32_t{-5}, int32_t{-9}, int32_t{9}),
         "RangedReal", -5.0, 1},
        {"plain value through the ranged converter goes on as a single",
         ValueSource(kInt64RangedStreamID), Supply<TOWSuppliedInt64Operation>(int64_t{7}),
         "RangedReal", 7.0f, 1},
    };
    for (const Case &c : cases) {
        auto owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
            platform::Create<platform::TComponent>(nullptr), platform::Free);
        Collector collector;
        TOWSourcePin *source = c.makeSource(owner.get());
        Sink sink = MakeSink(c.sink, owner.get(), &collector);
        ASSERT_TRUE(source->Connect(sink.pin)) << c.name;
        EXPECT_EQ(source->ConverterCount(), c.converters) << c.name;
        EXPECT_EQ(source->IsConnectedByConverterTo(sink.pin), c.converters > 0) << c.name;
        collector.last = {};
        c.send(source);
        EXPECT_EQ(collector.last, c.expected) << c.name;
        source->DisconnectFrom(sink.pin);
        EXPECT_EQ(source->ConverterCount(), 0) << c.name << ": the converter goes with the link";
        EXPECT_FALSE(sink.pin->IsConnected()) << c.name;
        platform::Free(source);
        platform::Free(sink.pin);
    }
}

TEST(TypedPins, ConverterGoesWhenTheSinkUnlinksAndIsReusedForAFurtherSink) {
    auto owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<platform::TComponent>(nullptr), platform::Free);
    Collector a, b;
    auto *source = platform::Create<TTestValueSource>(owner.get(), kIntegerStreamID);
    Sink first = MakeSink("Float", owner.get(), &a);
    Sink second = MakeSink("Float", owner.get(), &b);
    const int pinsBefore = RegisteredPinCount();
    ASSERT_TRUE(source->Connect(first.pin));
    ASSERT_TRUE(source->Connect(second.pin));
    EXPECT_EQ(source->ConverterCount(), 1) << "the existing converter serves the second link";
    Supply<TOWSuppliedIntegerOperation>(int32_t{3})(source);
    EXPECT_EQ(a.last, Received(3.0f));
    EXPECT_EQ(b.last, Received(3.0f));
    first.pin->Disconnect();
    EXPECT_EQ(source->ConverterCount(), 1);
    second.pin->Disconnect();
    EXPECT_EQ(source->ConverterCount(), 0);
    EXPECT_EQ(RegisteredPinCount(), pinsBefore) << "the converter and its pins are gone";
    platform::Free(source);
    platform::Free(first.pin);
    platform::Free(second.pin);
}

TEST(TypedPins, NewLinkGetsTheCurrentValueAndEqualWritesSendNothing) {
    auto owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<platform::TComponent>(nullptr), platform::Free);
    auto *source = platform::Create<TOWRealSourcePin>(owner.get());
    source->SetValue(2.5);
    struct Count : platform::TObject {
        void On(TOWPin *, double v) {
            ++count;
            last = v;
        }
        int count = 0;
        double last = 0;
    } count;
    auto *sink = platform::Create<TOWRealSinkPin>(owner.get(),
                                                  TOWRealSinkPin::ChangeEvent(&count, &Count::On));
    ASSERT_TRUE(sink->Connect(source));
    EXPECT_EQ(count.count, 1);
    EXPECT_EQ(count.last, 2.5);
    source->SetValue(2.5);
    source->SetValue(std::nan(""));
    EXPECT_EQ(count.count, 1);
    source->SubmitReal(2.5);
    EXPECT_EQ(count.count, 2);
    platform::Free(source);
    platform::Free(sink);
}

TEST(TypedPins, ClockTicksAndSuppliedValuesCountAsTicks) {
    auto owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<platform::TComponent>(nullptr), platform::Free);
    struct Ticks : platform::TObject {
        void On(TOWPin *) { ++count; }
        int count = 0;
    } ticks;
    auto *clock = platform::Create<TOWFloatSourcePin>(owner.get());
    auto *sink = platform::Create<TOWClockSinkPin>(owner.get(), TOWClockEvent(&ticks, &Ticks::On));
    ASSERT_TRUE(clock->Connect(sink));
    EXPECT_EQ(clock->GetConnectionID(sink), kClockStreamID);
    ticks.count = 0;
    clock->Clock();
    clock->SetValue(4.0f);
    EXPECT_EQ(ticks.count, 2);
    platform::Free(clock);
    platform::Free(sink);
}

TEST(TypedPins, StandardTypeNames) {
    EXPECT_EQ(StreamTypeDisplayName(kStringStreamID), "Sting");
    EXPECT_EQ(StreamTypeDisplayName(kRealRangedStreamID), "Ranged Real");
    EXPECT_EQ(StreamTypeDisplayName(kDateTimeStreamID), "Date/Time");
}

TEST(TypedPins, RangedSinkKeepsTheLastRangeForPlainValues) {
    auto owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<platform::TComponent>(nullptr), platform::Free);
    struct Report : platform::TObject {
        void OnData(TOWPin *, int32_t v, int32_t lo, int32_t hi, bool filled) {
            value = v;
            min = lo;
            max = hi;
            rangesFilled = filled;
        }
        void OnRange(TOWPin *, int32_t, int32_t) { ++ranges; }
        int32_t value = 0, min = 0, max = 0;
        bool rangesFilled = true;
        int ranges = 0;
    } report;
    auto *source = platform::Create<TTestValueSource>(owner.get(), kIntRangedStreamID);
    auto *sink = platform::Create<TOWIntAndRangedSinkPin>(
        owner.get(), TOWIntAndRangedSinkPin::ChangeEvent(&report, &Report::OnData),
        TOWIntAndRangedSinkPin::RangeEvent(&report, &Report::OnRange));
    ASSERT_TRUE(source->Connect(sink));
    EXPECT_EQ(source->GetConnectionID(sink), kIntRangedStreamID);
    Supply<TOWSuppliedIntRangeOperation>(int32_t{0}, int32_t{100})(source);
    Supply<TOWSuppliedIntegerOperation>(int32_t{7})(source);
    EXPECT_EQ(report.ranges, 1);
    EXPECT_EQ(report.value, 7);
    EXPECT_EQ(report.min, 0);
    EXPECT_EQ(report.max, 100);
    EXPECT_FALSE(report.rangesFilled);
    Supply<TOWSuppliedIntValueRangeOperation>(int32_t{5}, int32_t{1}, int32_t{9})(source);
    EXPECT_TRUE(report.rangesFilled);
    EXPECT_EQ(report.max, 9);
    platform::Free(source);
    platform::Free(sink);
}

TEST(TypedPins, RangedRealSourceAnnouncesValueAndRangeOnANewLink) {
    auto owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<platform::TComponent>(nullptr), platform::Free);
    auto *source = platform::Create<TOWRealRangedSourcePin>(owner.get());
    source->SetMin(0.0);
    source->SetMax(10.0);
    source->SetValue(5.0);
    Collector collector;
    auto *sink = platform::Create<TRangedRealSink>(owner.get(), &collector);
    ASSERT_TRUE(sink->Connect(source));
    EXPECT_EQ(source->GetConnectionID(sink), kRealRangedStreamID);
    EXPECT_EQ(sink->operations, 1);
    EXPECT_EQ(collector.last, Received(5.0));
    EXPECT_EQ(sink->range, (std::pair<double, double>{0.0, 10.0}));
    source->SetMax(10.0);
    source->SetValue(std::nan(""));
    EXPECT_EQ(sink->operations, 1) << "equal bounds and NaN send nothing";
    platform::Free(source);
    platform::Free(sink);
}
