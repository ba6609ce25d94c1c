#include "framework/pins/state/StateDispatcher.h"
#include "framework/stdtypes/StatePins.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace framework;

namespace {

/// A component with one published Boolean state pin.
class TTestStateComponent : public platform::TComponent {
    PLATFORM_CLASS(platform::TComponent)
public:
    explicit TTestStateComponent(platform::TComponent *AOwner)
        : platform::TComponent(AOwner), FEnable(platform::Create<TOWBoolStatePin>(this)) {}
    void BeforeDestruction() override {
        platform::FreeAndNil(FEnable);
        platform::TComponent::BeforeDestruction();
    }
    TOWBoolStatePin *EnablePin() const { return FEnable; }
    TOWBoolStatePin *FEnable;
};

} // namespace

PLATFORM_DESCRIBE(TTestStateComponent, .Property("EnablePin", &TTestStateComponent::EnablePin))

TEST(StoredState, StateLinksAreWrittenAndJoinedAgainByName) {
    platform::RegisterClass(TTestStateComponent::StaticClass());
    std::string text;
    {
        auto form = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
            platform::Create<platform::TComponent>(nullptr), platform::Free);
        form->SetName("Form1");
        auto *a = platform::Create<TTestStateComponent>(form.get());
        auto *b = platform::Create<TTestStateComponent>(form.get());
        a->SetName("a");
        b->SetName("b");
        ASSERT_TRUE(a->EnablePin()->Connect(b->EnablePin()));
        text = platform::TWriter(form.get()).WriteRootComponent();
    }
    EXPECT_NE(text.find("EnablePin.State = 'Form1Link1'"), std::string::npos) << text;
    auto form = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<platform::TComponent>(nullptr), platform::Free);
    form->SetName("Form1");
    platform::LoadForm(*form, text);
    auto *a = dynamic_cast<TTestStateComponent *>(form->FindComponent("a"));
    auto *b = dynamic_cast<TTestStateComponent *>(form->FindComponent("b"));
    ASSERT_TRUE(a && b);
    TOWStateDispatcher *d = a->EnablePin()->Dispatcher();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d, b->EnablePin()->Dispatcher());
    EXPECT_EQ(d->Name(), "Form1Link1");
    EXPECT_EQ(d->GetPinCount(), 2);
}

// A hub spanning two forms is written with the other form's members once per form and save;
// a form saved again in the next save writes the same text.
TEST(StoredState, AHubAcrossFormsNamesTheOtherFormsMembersOncePerSave) {
    platform::RegisterClass(TTestStateComponent::StaticClass());
    using FormOwner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>;
    FormOwner form1(platform::Create<platform::TComponent>(nullptr), platform::Free);
    FormOwner form2(platform::Create<platform::TComponent>(nullptr), platform::Free);
    form1->SetName("Form1");
    form2->SetName("Form2");
    auto make = [](platform::TComponent *form, const char *name) {
        auto *c = platform::Create<TTestStateComponent>(form);
        c->SetName(name);
        return c->EnablePin();
    };
    TOWBoolStatePin *a = make(form1.get(), "a");
    TOWBoolStatePin *b = make(form1.get(), "b");
    TOWBoolStatePin *c = make(form2.get(), "c");
    ASSERT_TRUE(a->Connect(c));
    ASSERT_TRUE(b->Connect(a));
    ASSERT_EQ(a->Dispatcher()->GetPinCount(), 3);

    const std::string first = platform::TWriter(form1.get()).WriteRootComponent();
    const std::string other = platform::TWriter(form2.get()).WriteRootComponent();
    const std::string again = platform::TWriter(form1.get()).WriteRootComponent();
    EXPECT_NE(first.find("EnablePin.State = (\n      'Form1Link1'\n      Form2.c.EnablePin)"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("EnablePin.State = 'Form1Link1'"), std::string::npos) << first;
    EXPECT_NE(other.find("Form1.a.EnablePin"), std::string::npos) << other;
    EXPECT_NE(other.find("Form1.b.EnablePin"), std::string::npos) << other;
    EXPECT_EQ(again, first);
}

TEST(StoredState, AfterPinsByNameFormsAndDisconnectingEveryMember) {
    auto form = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<platform::TComponent>(nullptr), platform::Free);
    form->SetName("Form1");
    std::vector<TOWBoolStatePin *> pins;
    for (const char *name : {"a", "b", "c"}) {
        auto *c = platform::Create<TTestStateComponent>(form.get());
        c->SetName(name);
        pins.push_back(c->EnablePin());
    }
    ASSERT_TRUE(pins[0]->Connect(pins[1]));
    ASSERT_TRUE(pins[2]->Connect(pins[0]));
    TOWStateDispatcher *d = pins[0]->Dispatcher();
    EXPECT_TRUE(d->ConnectedToForm(form.get()));
    EXPECT_FALSE(d->ConnectedToForm(nullptr));

    d->SetAfterPinDisplayName(pins[2], "b.EnablePin");
    EXPECT_EQ(d->GetAfterPinDisplayName(pins[2]), "Form1.b.EnablePin");
    d->SetAfterPinDisplayName(pins[2], "nobody");
    EXPECT_EQ(d->GetAfterPin(2), pins[1]) << "an unknown name changes nothing";
    EXPECT_EQ(d->GetConnectionPin(2), pins[2]);

    d->DisconnectAll(); // the last leave frees the dispatcher
    for (TOWBoolStatePin *pin : pins)
        EXPECT_EQ(pin->Dispatcher(), nullptr);
}
