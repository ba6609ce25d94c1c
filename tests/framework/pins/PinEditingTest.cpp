#include "framework/pins/links/UnloadedPin.h"
#include "framework/pins/state/StateDispatcher.h"
#include "framework/pins/state/StatePin.h"
#include "tests/framework/pins/PinFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

/// A state pin of the test stream type.
class TTestStatePin : public TOWStatePin {
public:
    explicit TTestStatePin(platform::TComponent *AOwner) : TOWStatePin(AOwner) {
        AddPinStreamType(kIntStream);
    }
    bool SupportsStreamType(const platform::TGUID &ID) override { return ID == kIntStream; }
};

/// Form1 owning sg1 and out1, and Form2 owning far.
struct Forms {
    Forms() {
        form->SetName("Form1");
        form2->SetName("Form2");
        sg1->SetName("sg1");
        out1->SetName("out1");
        far->SetName("far");
    }
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> form{
        platform::Create<platform::TComponent>(nullptr), platform::Free};
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> form2{
        platform::Create<platform::TComponent>(nullptr), platform::Free};
    TTestPinComponent *sg1 = platform::Create<TTestPinComponent>(form.get());
    TTestPinComponent *out1 = platform::Create<TTestPinComponent>(form.get());
    TTestPinComponent *far = platform::Create<TTestPinComponent>(form2.get());
};

} // namespace

// What the editor shows for a pin's links, from no link to several, across forms.
TEST(PinEditing, LinkDisplayNames) {
    Forms f;
    auto *source = f.sg1->OutputPin();
    EXPECT_EQ(source->GetLinkDisplayName(), "(Disconnected)");
    EXPECT_EQ(f.out1->InputPin()->GetLinkDisplayName(), "(Disconnected)");
    ASSERT_TRUE(source->Connect(f.out1->InputPin()));
    EXPECT_EQ(source->GetLinkDisplayName(), "out1.InputPin");
    EXPECT_EQ(f.out1->InputPin()->GetLinkDisplayName(), "sg1.OutputPin");
    ASSERT_TRUE(f.far->InputPin()->Connect(source));
    EXPECT_EQ(source->GetSinkDisplayName(1), "Form2.far.InputPin");
    EXPECT_EQ(f.far->InputPin()->GetLinkDisplayName(), "Form1.sg1.OutputPin");
    ASSERT_TRUE(source->Connect(f.sg1->InputPin()));
    EXPECT_EQ(source->GetLinkDisplayName(), "( 3 Links )");

    for (const char *name : {"Form2.far.InputPin", "out1.InputPin"})
        EXPECT_TRUE(source->IsLinkedTo(name)) << name;
    EXPECT_FALSE(source->IsLinkedTo("far.InputPin")) << "another form is named with its form";
    EXPECT_TRUE(f.far->InputPin()->IsLinkedTo("Form1.sg1.OutputPin"));
}

TEST(PinEditing, StatePinsShowTheirPeerOrTheirDispatcher) {
    Forms f;
    auto *a = platform::Create<TTestStatePin>(f.sg1);
    auto *b = platform::Create<TTestStatePin>(f.out1);
    auto *c = platform::Create<TTestStatePin>(f.out1);
    ASSERT_TRUE(a->Connect(b));
    EXPECT_EQ(a->GetLinkDisplayName(), b->GetFullName(true));
    EXPECT_TRUE(a->IsLinkedTo(b->GetFullName(true)));
    EXPECT_EQ(a->GetConnectedDispatcherCount(), 1);
    ASSERT_TRUE(a->Connect(c));
    EXPECT_EQ(a->GetLinkDisplayName(), a->Dispatcher()->Name());
    EXPECT_EQ(a->GetPrimaryConnectionID(), kIntStream);
    for (TOWBasicPin *p : {c, b, a})
        platform::Free(p);
}

// Linking by the names the editor lists: an unknown name links nothing, an empty one (or
// "(Disconnected)" on a sink) unlinks; a sink also takes a stored path, "nil" unlinking.
TEST(PinEditing, LinkByDisplayName) {
    Forms f;
    auto *source = f.sg1->OutputPin();
    auto *sink = f.out1->InputPin();
    EXPECT_FALSE(source->SetLinkDisplayName(nullptr, "out1.NoSuchPin"));
    EXPECT_TRUE(source->SetLinkDisplayName(nullptr, "out1.InputPin"));
    EXPECT_TRUE(source->IsConnectedTo(sink));
    EXPECT_TRUE(source->SetLinkDisplayName(f.form2.get(), "Form2.far.InputPin"));
    EXPECT_TRUE(source->IsConnectedTo(f.far->InputPin()));
    EXPECT_TRUE(source->SetLinkDisplayName(nullptr, ""));
    EXPECT_FALSE(source->IsConnected());

    EXPECT_TRUE(sink->SetLinkDisplayName(nullptr, "Form1.sg1.OutputPin"));
    EXPECT_EQ(sink->GetSourcePin(), source);
    EXPECT_TRUE(sink->SetLinkDisplayName(nullptr, "(Disconnected)"));
    EXPECT_FALSE(sink->IsConnected());
    EXPECT_TRUE(sink->TryLinkTo(nullptr, "Form1.sg1.OutputPin", "Form1.sg1.OutputPin", false));
    EXPECT_TRUE(sink->TryLinkTo(nullptr, "nil", "", false));
    EXPECT_FALSE(sink->IsConnected());
    EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 0);
}

TEST(PinEditing, AfterPinNamesAndLinkTypes) {
    Forms f;
    auto *source = f.sg1->OutputPin();
    auto *first = f.out1->InputPin();
    auto *second = f.sg1->InputPin();
    ASSERT_TRUE(source->Connect(first));
    ASSERT_TRUE(source->Connect(second));
    source->SetAfterPinDisplayName(second, "out1.InputPin");
    EXPECT_EQ(source->GetNotifyAfterPin(second), first);
    EXPECT_EQ(source->GetAfterPinDisplayName(second), "out1.InputPin");
    EXPECT_EQ(source->GetAfterPinDisplayName(first), "");
    source->SetAfterPinDisplayName(first, "no.Pin"); // unknown: nothing changes
    EXPECT_EQ(source->GetNotifyAfterPin(first), nullptr);
    EXPECT_EQ(source->GetConnectedAfterPin(1), first);

    EXPECT_EQ(source->GetPrimaryConnectionID(), kIntStream);
    EXPECT_EQ(first->GetPrimaryConnectionID(), kIntStream);
    EXPECT_EQ(first->GetUpStreamID(), kIntStream);
    EXPECT_EQ(first->GetDownStreamID(), kIntStream);
    EXPECT_EQ(first->FormatConverter(), nullptr);
    EXPECT_FALSE(first->IsConnectedByConverterTo(source));

    f.far->InputPin()->Assign(first); // takes the other sink's source
    EXPECT_EQ(f.far->InputPin()->GetSourcePin(), source);
    f.far->InputPin()->Assign(nullptr);
    EXPECT_FALSE(f.far->InputPin()->IsConnected());
    first->DropStreamLink();
    EXPECT_FALSE(source->IsConnectedTo(first));
    EXPECT_EQ(first->GetSourcePin(), nullptr);
    EXPECT_TRUE(first->GetUpStreamID().IsNil());
}

// A sink is linked to a source or joined to a dispatcher, never both: joining drops the link,
// whether the sink joins the dispatcher or links to one of its state pins.
TEST(PinEditing, AStreamLinkAndADispatcherExcludeEachOther) {
    for (bool byStatePin : {false, true}) {
        Forms f;
        auto *sink = f.out1->InputPin();
        auto *a = platform::Create<TTestStatePin>(f.sg1);
        auto *b = platform::Create<TTestStatePin>(f.sg1);
        ASSERT_TRUE(a->Connect(b));
        ASSERT_TRUE(sink->Connect(f.sg1->OutputPin()));
        EXPECT_TRUE(byStatePin ? sink->Connect(a) : sink->ConnectToState(a->Dispatcher()));
        EXPECT_EQ(sink->Dispatcher(), a->Dispatcher()) << byStatePin;
        EXPECT_EQ(sink->GetSourcePin(), nullptr) << byStatePin;
        EXPECT_FALSE(f.sg1->OutputPin()->IsConnected()) << byStatePin;
        ASSERT_TRUE(sink->Connect(f.sg1->OutputPin()));
        EXPECT_EQ(sink->Dispatcher(), nullptr) << "taking a stream link leaves the dispatcher";
        EXPECT_EQ(sink->GetSourcePin(), f.sg1->OutputPin()) << byStatePin;
        EXPECT_EQ(a->Dispatcher()->GetPinCount(), 2) << byStatePin;
        for (TOWBasicPin *p : {a, b})
            platform::Free(p);
    }
}

// A state pin links by the names the editor lists, its own form's name optional, and reports
// its dispatcher's members.
TEST(PinEditing, StatePinsLinkByNameAndListTheirMembers) {
    Forms f;
    auto *a = platform::Create<TTestStatePin>(f.sg1);
    auto *b = platform::Create<TTestStatePin>(f.out1);
    for (TOWBasicPin *other :
         std::initializer_list<TOWBasicPin *>{nullptr, b, f.out1->InputPin(), f.sg1->OutputPin()})
        EXPECT_TRUE(a->IsCompatible(other, false)) << (other ? other->GetFullName(true) : "nil");
    EXPECT_TRUE(f.out1->InputPin()->IsCompatible(a, false)) << "an input lists state pins too";
    EXPECT_EQ(a->GetPin(0), nullptr);

    EXPECT_FALSE(a->SetLinkDisplayName(nullptr, "out1.NoSuchPin"));
    EXPECT_FALSE(a->IsConnected());
    EXPECT_TRUE(a->SetLinkDisplayName(nullptr, "Form1.out1.InputPin"));
    EXPECT_TRUE(a->IsConnectedTo(f.out1->InputPin()));
    ASSERT_TRUE(a->TryLinkTo(nullptr, "out1.OutputPin"));
    EXPECT_EQ(a->GetPinCount(), 3);
    EXPECT_EQ(a->GetPin(0), a);
    EXPECT_EQ(a->GetPin(2), f.out1->OutputPin());
    EXPECT_EQ(a->GetPin(3), nullptr);
    EXPECT_TRUE(a->SetLinkDisplayName(nullptr, "(Disconnected)"));
    EXPECT_EQ(a->GetPin(0), nullptr);
    EXPECT_TRUE(f.out1->InputPin()->IsConnectedTo(f.out1->OutputPin())) << "the others stay";
    platform::Free(b);
    platform::Free(a);
}
