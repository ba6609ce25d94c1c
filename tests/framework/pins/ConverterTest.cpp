#include "framework/operations/StandardOperations.h"
#include "framework/stdtypes/ClockPins.h"
#include "tests/framework/pins/PinFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

/// Turns the test integer stream into clock ticks; its output hands what comes upstream to
/// its input.
class TTestTickConverter : public TOWFormatConverter {
public:
    TTestTickConverter() {
        auto *output = platform::Create<TOWClockSourcePin>(
            this, TOWClockPinNotificationEvent(this, &TOWFormatConverter::ForwardToInput));
        CreatePins(platform::Create<TTestSinkPin>(this), output);
    }
};

} // namespace

TEST(FormatConverter, UpstreamOperationsPassThroughToTheRealSource) {
    RegisterTypeConverter(kIntStream, kClockStreamID, ConverterClassOf<TTestTickConverter>());
    auto owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<platform::TComponent>(nullptr), platform::Free);
    auto *source = platform::Create<TTestSourcePin>(owner.get());
    auto *sink = platform::Create<TOWClockSinkPin>(owner.get());
    const int pinsBefore = RegisteredPinCount();
    ASSERT_TRUE(sink->Connect(source));
    ASSERT_EQ(source->ConverterCount(), 1);
    EXPECT_TRUE(sink->IsConnectedByConverterTo(source));

    const OperationRef request = platform::MakeRef<TOWPumpRequestOperation>();
    sink->Notify(request);
    ASSERT_EQ(source->upstream.size(), 1u);
    EXPECT_EQ(source->upstream[0].id, request->Instance()->OperationID());

    source->DisconnectFrom(sink);
    EXPECT_EQ(source->ConverterCount(), 0);
    EXPECT_EQ(RegisteredPinCount(), pinsBefore) << "the converter went with both its pins";
    EXPECT_FALSE(sink->IsConnected());
    platform::Free(sink);
    platform::Free(source);
}
