#include "framework/pins/StateDispatcher.h"
#include "framework/stdtypes/StatePins.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Filer.h"

#include <gtest/gtest.h>

#include <memory>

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
