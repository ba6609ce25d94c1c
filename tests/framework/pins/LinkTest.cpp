#include "framework/operations/StandardOperations.h"
#include "framework/pins/base/BasicPin.h"
#include "tests/framework/pins/PinFixtures.h"
#include "tests/support/Owned.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

/// Form1 owning the components sg1 and out1.
struct Form {
    Form() {
        form->SetName("Form1");
        sg1->SetName("sg1");
        out1->SetName("out1");
    }
    Owned<platform::TComponent> form{platform::Create<platform::TComponent>(nullptr)};
    TTestPinComponent *sg1 = platform::Create<TTestPinComponent>(form.get());
    TTestPinComponent *out1 = platform::Create<TTestPinComponent>(form.get());
};

} // namespace

TEST(Pin, NamesComeFromTheOwnerTree) {
    Form f;
    TOWBasicPin *pin = f.sg1->OutputPin();
    EXPECT_EQ(pin->GetFullName(true), "Form1.sg1.OutputPin");
    EXPECT_EQ(pin->GetFullName(false), "sg1.OutputPin");
    EXPECT_EQ(pin->GetName(), "OutputPin");
    EXPECT_EQ(pin->GetOwnerName(), "sg1");
    EXPECT_EQ(pin->GetRootName(), "Form1");
    EXPECT_EQ(pin->GetRoot(), f.form.get());
    EXPECT_TRUE(pin->GetIsRealPin());
}

TEST(Pin, RegistryKnowsLivePinsAndTellsOthersWhenOneGoes) {
    Form f;
    auto *sink = f.out1->InputPin();
    ASSERT_TRUE(f.sg1->OutputPin()->Connect(sink));
    EXPECT_TRUE(IsPinRegistered(sink));
    TOWBasicPin *source = f.sg1->OutputPin();
    platform::Free(f.sg1);
    EXPECT_FALSE(IsPinRegistered(source));
    EXPECT_FALSE(sink->IsConnected());
}

TEST(Pin, LinkFromEitherEndRecordsBothSidesAndAnnouncesTheLink) {
    for (bool fromSink : {false, true}) {
        Form f;
        auto *source = f.sg1->OutputPin();
        auto *sink = f.out1->InputPin();
        EXPECT_TRUE(fromSink ? sink->Connect(source) : source->Connect(sink));
        EXPECT_TRUE(source->IsConnectedTo(sink));
        EXPECT_EQ(sink->GetSourcePin(), source);
        EXPECT_EQ(sink->ConnectedID(), kIntStream);
        EXPECT_EQ(source->GetConnectionID(sink), kIntStream);
        ASSERT_EQ(sink->received.size(), 1u);
        EXPECT_EQ(sink->received[0].state, nsNewLink | nsLastIteration);

        EXPECT_TRUE(fromSink ? source->Connect(nullptr) || (sink->Disconnect(), true)
                             : (source->DisconnectFrom(sink), true));
        EXPECT_FALSE(source->IsConnected());
        EXPECT_FALSE(sink->IsConnected());
        EXPECT_TRUE(sink->ConnectedID().IsNil()) << "an unlinked sink keeps no type";
    }
}

TEST(Pin, RefusedLinksChangeNothing) {
    Form f;
    auto *source = f.sg1->OutputPin();
    EXPECT_FALSE(source->Connect(source));
    EXPECT_FALSE(source->Connect(nullptr));
    EXPECT_FALSE(source->Connect(f.out1->OutputPin())) << "a source is no sink";
    auto *textSink = platform::Create<TTestSinkPin>(f.out1, std::vector{kTextStream});
    EXPECT_FALSE(source->Connect(textSink)) << "no common type";
    EXPECT_EQ(source->GetSinkCount(), 0);
    platform::Free(textSink);
}

TEST(Pin, LinkLimitDropsTheHeadLinkFirst) {
    Form f;
    auto *source = platform::Create<TTestSourcePin>(f.sg1, 1);
    ASSERT_TRUE(source->Connect(f.sg1->InputPin()));
    ASSERT_TRUE(source->Connect(f.out1->InputPin()));
    EXPECT_EQ(source->GetSinkCount(), 1);
    EXPECT_EQ(source->GetSink(0), f.out1->InputPin());
    EXPECT_FALSE(f.sg1->InputPin()->IsConnected());
    EXPECT_TRUE(source->Connect(f.out1->InputPin())) << "the linked sink again unlinks nothing";
    EXPECT_EQ(source->GetSinkCount(), 1);
    platform::Free(source);
}

TEST(Pin, SinkTakingANewSourceDropsTheOldOne) {
    Form f;
    auto *sink = f.out1->InputPin();
    ASSERT_TRUE(sink->Connect(f.sg1->OutputPin()));
    ASSERT_TRUE(sink->Connect(f.out1->OutputPin()));
    EXPECT_FALSE(f.sg1->OutputPin()->IsConnected());
    EXPECT_EQ(sink->GetSourcePin(), f.out1->OutputPin());
}

// An output computed from an input may not feed that input: the link would close a cycle.
TEST(Pin, FunctionalDependencyRefusesCycles) {
    Form f;
    f.sg1->OutputPin()->AddFunctionSource(f.sg1->InputPin());
    f.out1->OutputPin()->AddFunctionSource(f.out1->InputPin());
    ASSERT_TRUE(f.sg1->OutputPin()->Connect(f.out1->InputPin()));
    EXPECT_FALSE(f.out1->OutputPin()->Connect(f.sg1->InputPin()));
    EXPECT_FALSE(f.sg1->OutputPin()->Connect(f.sg1->InputPin()));
    EXPECT_TRUE(f.out1->OutputPin()->DependsOn(f.sg1->OutputPin()));
    EXPECT_FALSE(f.sg1->OutputPin()->DependsOn(f.out1->OutputPin()));
}

TEST(Pin, UpstreamNotifyReachesTheSourceOnce) {
    Form f;
    auto *sink = f.out1->InputPin();
    EXPECT_EQ(sink->Notify(platform::MakeRef<TOWPumpRequestOperation>()), 0);
    EXPECT_TRUE(f.sg1->OutputPin()->upstream.empty());
    ASSERT_TRUE(sink->Connect(f.sg1->OutputPin()));
    sink->Notify(platform::MakeRef<TOWMasterPumpOperation>(nullptr));
    ASSERT_EQ(f.sg1->OutputPin()->upstream.size(), 1u);
    EXPECT_EQ(f.sg1->OutputPin()->upstream[0].state, nsLastIteration);
}

TEST(Pin, AfterPinChainsThatLoopAreRefused) {
    Form f;
    auto *source = f.sg1->OutputPin();
    auto *a = f.sg1->InputPin();
    auto *b = f.out1->InputPin();
    auto *c = platform::Create<TTestSinkPin>(f.out1, std::vector{kTextStream});
    ASSERT_TRUE(source->Connect(a));
    ASSERT_TRUE(source->ConnectAfter(b, a));
    EXPECT_TRUE(source->IsConnectedToAfter(b, a));
    // A text-only sink fails the type test, so only the after-pin chain admits it: a chain
    // that ends in a link without after-pin does.
    EXPECT_TRUE(source->CanConnectAfter(c, b, true));
    // Renaming can close the chain (a after b after a); walking it must end in a refusal.
    source->PinReplaced(nullptr, b);
    ASSERT_TRUE(source->IsConnectedToAfter(a, b));
    EXPECT_FALSE(source->CanConnectAfter(c, b, true));
    platform::Free(c);
}
