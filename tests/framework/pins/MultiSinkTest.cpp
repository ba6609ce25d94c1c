#include "framework/operations/StandardOperations.h"
#include "framework/pins/MultiSinkPin.h"
#include "tests/framework/pins/PinFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

/// Sends upstream to the test sources' record.
struct Upstream : platform::TObject {
    TOWNotifyResult Submit(IOWStream *Handler, const platform::TGUID *ID, const OperationRef &op,
                           TOWNotifyState State) {
        if (auto *source = dynamic_cast<TTestSourcePin *>(Handler))
            source->upstream.push_back({op->Instance()->OperationID(), State, *ID});
        return 0;
    }
};

class TTestMultiSinkPin : public TOWMultiSinkPin {
public:
    TTestMultiSinkPin(platform::TComponent *owner, Upstream *up) : TOWMultiSinkPin(owner) {
        AddPinStreamType(kIntStream, TOWSubmit(up, &Upstream::Submit));
    }
    bool SupportsStreamType(const platform::TGUID &ID) override { return ID == kIntStream; }
};

} // namespace

TEST(MultiSinkPin, TakesSeveralSourcesAndSendsUpstreamToAll) {
    auto owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<platform::TComponent>(nullptr), platform::Free);
    Upstream up;
    auto *multi = platform::Create<TTestMultiSinkPin>(owner.get(), &up);
    TTestSourcePin *sources[3];
    for (auto &s : sources) {
        s = platform::Create<TTestSourcePin>(owner.get());
        ASSERT_TRUE(multi->Connect(s));
    }
    EXPECT_TRUE(multi->Connect(sources[1])) << "the same source twice";
    EXPECT_TRUE(sources[2]->Connect(multi)) << "and from the source side";
    EXPECT_EQ(multi->GetSourceCount(), 3);
    EXPECT_EQ(multi->GetPinType(), ptMultiSink);

    multi->Notify(platform::MakeRef<TOWPumpRequestOperation>());
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(sources[i]->upstream.size(), 1u);
        EXPECT_EQ(sources[i]->upstream[0].state, i == 2 ? nsLastIteration : 0);
    }

    multi->DisconnectFrom(sources[0]);
    EXPECT_EQ(multi->GetSourceCount(), 2);
    EXPECT_FALSE(sources[0]->IsConnectedTo(multi));
    EXPECT_TRUE(sources[1]->IsConnectedTo(multi));

    platform::Free(sources[1]);
    EXPECT_EQ(multi->GetSourceCount(), 1) << "a destroyed source leaves";
    platform::Free(multi);
    EXPECT_FALSE(sources[2]->IsConnected());
    platform::Free(sources[0]);
    platform::Free(sources[2]);
}
