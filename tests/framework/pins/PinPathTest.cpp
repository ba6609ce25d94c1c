#include "framework/pins/base/PinPaths.h"
#include "framework/pins/links/PinList.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Collection.h"
#include "tests/framework/pins/PinFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

/// A collection item that publishes a pin of the component.
class TPathItem : public platform::TCollectionItem {
    PLATFORM_CLASS(platform::TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    TTestSinkPin *Pin() const { return FPin; }
    TTestSinkPin *FPin = nullptr;
};

/// A sub-object that publishes a pin of the component.
class TPathSettings : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    TTestSourcePin *Out() const { return FOut; }
    TTestSourcePin *FOut = nullptr;
};

/// Pins reached through a collection, a sub-object and a pin list.
class TPathComponent : public platform::TComponent {
    PLATFORM_CLASS(platform::TComponent)
public:
    explicit TPathComponent(platform::TComponent *AOwner)
        : TComponent(AOwner),
          FItems(platform::Create<platform::TCollection>(TPathItem::StaticClass(), this)),
          FSettings(platform::Create<TPathSettings>()),
          FInputs(platform::Create<TOWPinList>(this, true)) {
        auto *item = static_cast<TPathItem *>(FItems->Add());
        item->FPin = platform::Create<TTestSinkPin>(this);
        FSettings->FOut = platform::Create<TTestSourcePin>(this);
        for (int i = 0; i < 3; ++i)
            FInputs->Add(platform::Create<TTestSinkPin>(this));
    }
    void BeforeDestruction() override {
        platform::Free(static_cast<TPathItem *>(FItems->Items(0))->FPin);
        platform::Free(FSettings->FOut);
        platform::Free(FInputs);
        platform::Free(FSettings);
        platform::Free(FItems);
        TComponent::BeforeDestruction();
    }
    platform::TCollection *Items() const { return FItems; }
    TPathSettings *Settings() const { return FSettings; }
    TOWPinList *Inputs() const { return FInputs; }
    TOWBasicPin *ItemPin() const { return static_cast<TPathItem *>(FItems->Items(0))->FPin; }

private:
    platform::TCollection *FItems;
    TPathSettings *FSettings;
    TOWPinList *FInputs;
};

PLATFORM_DESCRIBE(TPathItem, .Property("Pin", &TPathItem::Pin))
PLATFORM_DESCRIBE(TPathSettings, .Property("Out", &TPathSettings::Out))
PLATFORM_DESCRIBE(TPathComponent, .Property("Items", &TPathComponent::Items)
                                      .Property("Settings", &TPathComponent::Settings)
                                      .Property("Inputs", &TPathComponent::Inputs))

struct PathForm {
    PathForm() {
        form->SetName("Form1");
        comp->SetName("comp");
        other->SetName("out1");
    }
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> form{
        platform::Create<platform::TComponent>(nullptr), platform::Free};
    TPathComponent *comp = platform::Create<TPathComponent>(form.get());
    TTestPinComponent *other = platform::Create<TTestPinComponent>(form.get());
};

} // namespace

TEST(PinPath, DisplayAndIdentFormsThroughTheOwnerTree) {
    PathForm f;
    f.comp->Inputs()->SetPinNameAt(1, "Left");
    const struct {
        TOWBasicPin *pin;
        const char *display;
        const char *ident;
    } cases[] = {
        {f.comp->ItemPin(), "comp.Items[0].Pin", "comp.Items._Item0.Pin"},
        {f.comp->Settings()->Out(), "comp.Settings.Out", "comp.Settings.Out"},
        {f.comp->Inputs()->GetPin(2), "comp.Inputs.Pin [2]", "comp.Inputs._Pin2"},
        {f.comp->Inputs()->GetPin(1), "comp.Inputs.Left", "comp.Inputs._Pin1"},
        {f.other->OutputPin(), "out1.OutputPin", "out1.OutputPin"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.pin->GetFullName(false), c.display);
        EXPECT_EQ(c.pin->GetFullIdentName(false), c.ident);
        EXPECT_EQ(c.pin->GetFullName(true), std::string("Form1.") + c.display);
        EXPECT_EQ(c.pin->GetFullIdentName(true), std::string("Form1.") + c.ident);
        EXPECT_EQ(c.pin->GetSaveName(),
                  std::string(c.ident).substr(std::string(c.ident).find('.') + 1));
    }
    EXPECT_EQ(f.comp->ItemPin()->GetName(), "Items[0].Pin");
    EXPECT_EQ(f.comp->Inputs()->Name(), "Inputs");
}

TEST(PinPath, PinsWithoutOwnerOrPathAndTheirLookup) {
    PathForm f;
    auto *ownerless = platform::Create<TTestSinkPin>(nullptr);
    auto *unpublished = platform::Create<TTestSinkPin>(f.comp);
    EXPECT_EQ(ownerless->GetFullName(true), "(No owner)");
    EXPECT_EQ(BuildPinPath(nullptr, true, false), "");
    EXPECT_EQ(unpublished->GetFullName(false), "comp.");
    EXPECT_EQ(FindPropertyPath(f.comp, IsOwnedPin, unpublished, false), "");
    platform::Free(unpublished);
    platform::Free(ownerless);
}

// Candidates come from every component of the root form, in the form component + path; the
// ident form names list pins by index; collections are not entered.
TEST(PinPath, CandidateListsNamePinsOfEveryComponent) {
    PathForm f;
    TOWNamedPinList pins;
    EXPECT_TRUE(CollectNamedPins(f.comp, IsOwnedPin, pins, true));
    std::vector<std::string> names;
    for (const TOWNamedPin &p : pins)
        names.push_back(p.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Settings.Out", "Inputs._Pin0", "Inputs._Pin1",
                                               "Inputs._Pin2"}));

    TOWNamedPinList candidates;
    EXPECT_TRUE(ListLinkCandidates(candidates, f.other->OutputPin(), ".", lcCompatible));
    names.clear();
    for (const TOWNamedPin &p : candidates)
        names.push_back(p.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"comp.Inputs.Pin [0]", "comp.Inputs.Pin [1]",
                                               "comp.Inputs.Pin [2]", "out1.InputPin"}));
    candidates.clear();
    EXPECT_TRUE(ListLinkCandidatesIn(candidates, f.form.get(), f.other->OutputPin(),
                                     lcCompatible | lcIdentForm, "Form1", "/"));
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front().Name, "Form1/comp/Inputs._Pin0");
}
