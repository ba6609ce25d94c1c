#include "framework/pins/links/PinList.h"
#include "framework/pins/links/UnloadedPin.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"
#include "tests/framework/pins/PinFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

/// A component whose two inputs are held by a published pin list.
class TTestLister : public platform::TComponent {
    PLATFORM_CLASS(platform::TComponent)
public:
    explicit TTestLister(platform::TComponent *AOwner)
        : platform::TComponent(AOwner), FInputs(platform::Create<TOWPinList>(this, true)) {
        for (int i = 0; i < 2; ++i)
            FInputs->Add(platform::Create<TTestSinkPin>(this));
    }
    void BeforeDestruction() override {
        std::vector<TOWBasicPin *> pins;
        if (!FInputs->PinsOwner())
            for (int i = 0; i < FInputs->Count(); ++i)
                pins.push_back(FInputs->GetPin(i));
        platform::FreeAndNil(FInputs);
        for (TOWBasicPin *pin : pins)
            platform::Free(pin);
        platform::TComponent::BeforeDestruction();
    }
    TOWPinList *Inputs() const { return FInputs; }
    TTestSinkPin *Input(int i) const { return dynamic_cast<TTestSinkPin *>(FInputs->GetPin(i)); }
    TOWPinList *FInputs;
};

PLATFORM_DESCRIBE(TTestLister, .Property("Inputs", &TTestLister::Inputs))

using Owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>;

Owner LoadForm(const std::string &text) {
    platform::RegisterClass(TTestPinComponent::StaticClass());
    platform::RegisterClass(TTestLister::StaticClass());
    Owner form(platform::Create<platform::TComponent>(nullptr), platform::Free);
    form->SetName("Form1");
    platform::LoadForm(*form, text);
    return form;
}

/// The text of a form part: the lines from "  object Name" to its "  end".
std::string Part(const std::string &text, const std::string &name) {
    const size_t from = text.find("  object " + name);
    return text.substr(from, text.find("\n  end\n", from) + 7 - from);
}

} // namespace

// A pin list stores the links of its pins in their own item forms, after-pins included, and
// reads them back whichever of the linked components loads first.
TEST(PinListLinks, StoredPinsReadBackInEitherOrder) {
    std::string text;
    {
        Owner form = LoadForm("object Form1: TComponent\n"
                              "  object sg1: TTestPinComponent\n  end\n"
                              "  object lst: TTestLister\n  end\n"
                              "end\n");
        auto *sg1 = dynamic_cast<TTestPinComponent *>(form->FindComponent("sg1"));
        auto *lst = dynamic_cast<TTestLister *>(form->FindComponent("lst"));
        ASSERT_TRUE(sg1->OutputPin()->Connect(lst->Input(0)));
        ASSERT_TRUE(sg1->OutputPin()->ConnectAfter(lst->Input(1), lst->Input(0)));
        text = platform::TWriter(form.get()).WriteRootComponent();
    }
    ASSERT_NE(text.find("Inputs.Pins = ("), std::string::npos) << text;
    const std::string header = "object Form1: TComponent\n";
    const std::string source = Part(text, "sg1"), lister = Part(text, "lst");
    for (const std::string &order :
         {header + source + lister + "end\n", header + lister + source + "end\n"}) {
        Owner form = LoadForm(order);
        auto *sg1 = dynamic_cast<TTestPinComponent *>(form->FindComponent("sg1"));
        auto *lst = dynamic_cast<TTestLister *>(form->FindComponent("lst"));
        ASSERT_EQ(sg1->OutputPin()->GetSinkCount(), 2) << order;
        EXPECT_EQ(lst->Input(0)->GetSourcePin(), sg1->OutputPin()) << order;
        EXPECT_EQ(lst->Input(1)->GetSourcePin(), sg1->OutputPin()) << order;
        EXPECT_EQ(sg1->OutputPin()->GetNotifyAfterPin(lst->Input(1)), lst->Input(0)) << order;
        EXPECT_EQ(lst->Inputs()->Count(), 2) << order;
        EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 0) << order;
    }
}

TEST(PinListLinks, PinsOwnerIsPublishedAndBadItemsAreStreamErrors) {
    Owner form = LoadForm("object Form1: TComponent\n"
                          "  object lst: TTestLister\n    Inputs.PinsOwner = False\n  end\n"
                          "end\n");
    EXPECT_FALSE(dynamic_cast<TTestLister *>(form->FindComponent("lst"))->Inputs()->PinsOwner());
    for (const char *value : {"(5)", "(Sinks 5)", "(State)"}) {
        const std::string text = std::string("object Form1: TComponent\n"
                                             "  object lst: TTestLister\n    Inputs.Pins = ") +
                                 value + "\n  end\nend\n";
        EXPECT_THROW(LoadForm(text), platform::EReadError) << value;
    }
    TOWUnloadedPin::FreePlaceholders();
}
