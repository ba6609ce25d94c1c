#include "tests/framework/pins/PinFixtures.h"

#include "platform/rtl/ClassBuilder.h"

#include <algorithm>

using namespace framework;

namespace framework_test {

namespace {

/// Upstream submit of the test sinks: hands the operation to the test source.
class UpstreamSubmit : public platform::TObject {
public:
    TOWNotifyResult Submit(IOWStream *Handler, const platform::TGUID *DataTypeID,
                           const OperationRef &Operation, TOWNotifyState State) {
        auto *source = dynamic_cast<TTestSourcePin *>(Handler);
        if (!source)
            return 0;
        source->upstream.push_back({Operation->Instance()->OperationID(), State, *DataTypeID});
        return 0;
    }
};

UpstreamSubmit gUpstream;

} // namespace

TTestSinkPin::TTestSinkPin(platform::TComponent *AOwner, std::vector<platform::TGUID> accepts_)
    : TOWSinkPin(AOwner), accepts(std::move(accepts_)) {
    for (const platform::TGUID &id : accepts)
        AddPinStreamType(id, TOWSubmit(&gUpstream, &UpstreamSubmit::Submit));
}

bool TTestSinkPin::SupportsStreamType(const platform::TGUID &ID) {
    return std::find(accepts.begin(), accepts.end(), ID) != accepts.end();
}

TOWNotifyResult TTestSinkPin::Receive(const platform::TGUID &type, const OperationRef &op,
                                      TOWNotifyState state) {
    {
        std::lock_guard guard(receivedMutex);
        received.push_back({op->Instance()->OperationID(), state, type});
    }
    return onReceive ? onReceive(op) : 0;
}

TTestSourcePin::TTestSourcePin(platform::TComponent *AOwner, int maxConnections,
                               std::vector<platform::TGUID> sends)
    : TOWSourcePin(AOwner, maxConnections), FSends(std::move(sends)) {
    for (const platform::TGUID &id : FSends)
        AddPinStreamType(id, TOWSubmit(this, &TTestSourcePin::SubmitDown));
}

bool TTestSourcePin::SupportsStreamType(const platform::TGUID &ID) {
    return std::find(FSends.begin(), FSends.end(), ID) != FSends.end();
}

TOWNotifyResult TTestSourcePin::SubmitDown(IOWStream *Handler, const platform::TGUID *DataTypeID,
                                           const OperationRef &Operation, TOWNotifyState State) {
    auto *sink = dynamic_cast<TTestSinkPin *>(Handler);
    return sink ? sink->Receive(*DataTypeID, Operation, State) : 0;
}

PLATFORM_DESCRIBE(TTestPinComponent, .Property("OutputPin", &TTestPinComponent::OutputPin)
                                         .Property("InputPin", &TTestPinComponent::InputPin))

TTestPinComponent::TTestPinComponent(platform::TComponent *AOwner)
    : platform::TComponent(AOwner), FOutput(platform::Create<TTestSourcePin>(this)),
      FInput(platform::Create<TTestSinkPin>(this)) {}

void TTestPinComponent::BeforeDestruction() {
    platform::FreeAndNil(FOutput);
    platform::FreeAndNil(FInput);
    platform::TComponent::BeforeDestruction();
}

} // namespace framework_test
