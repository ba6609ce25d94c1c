#include "framework/pins/links/PinList.h"
#include "framework/pins/links/UnloadedPin.h"
#include "tests/framework/pins/PinFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

template <class T> using Owned = std::unique_ptr<T, void (*)(platform::TObject *)>;

template <class T, class... Args> Owned<T> Make(Args &&...args) {
    return Owned<T>(platform::Create<T>(std::forward<Args>(args)...), platform::Free);
}

/// A linked placeholder standing for a pin of "Form1.c" that has not loaded yet.
TOWBasicPin *LinkedPlaceholder(TOWSourcePin *source, const std::string &name) {
    TOWBasicPin *placeholder =
        TOWUnloadedPin::GetByNameCreate(nullptr, ptSink, "Form1.c." + name, "Form1.c." + name, "");
    EXPECT_TRUE(placeholder->Connect(source));
    return placeholder;
}

} // namespace

TEST(PinList, NamesLinesAndDetachesPinsItDoesNotOwn) {
    auto owner = Make<platform::TComponent>(nullptr);
    auto a = Make<TTestSinkPin>(owner.get());
    auto b = Make<TTestSinkPin>(owner.get());
    auto list = Make<TOWPinList>(owner.get(), false);
    list->AddNamed(a.get(), "In");
    list->Add(b.get());
    list->Insert(0, b.get());
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->GetPinName(1), "In");
    EXPECT_EQ(list->GetPinName(2), "Pin [2]");
    EXPECT_EQ(a->OwnerPinList(), list.get());

    list->SetPinNameAt(2, "Pin [2]"); // the default text stores nothing
    list->SetPinNameAt(1, "Pin [1]");
    EXPECT_EQ(list->GetPinName(1), "Pin [1]");
    list->SetPinName(a.get(), "Renamed");
    EXPECT_EQ(list->GetPinName(1), "Renamed");

    list->Swap(0, 1);
    EXPECT_EQ(list->GetPin(0), a.get());
    list->Remove(b.get()); // held twice: both lines go
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->IndexOf(b.get()), -1);
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(a->OwnerPinList(), nullptr);
}

TEST(PinList, OwnerListFreesItsPinsAndAFreedPinLeavesEveryList) {
    auto owner = Make<platform::TComponent>(nullptr);
    const int before = RegisteredPinCount();
    auto owning = Make<TOWPinList>(owner.get(), true);
    auto viewing = Make<TOWPinList>(owner.get(), false);
    auto *a = platform::Create<TTestSinkPin>(owner.get());
    auto *b = platform::Create<TTestSinkPin>(owner.get());
    owning->Add(a);
    owning->Add(b);
    viewing->Add(a);
    viewing->Add(b);
    owning->Delete(0);
    EXPECT_EQ(viewing->Count(), 1);
    EXPECT_EQ(viewing->GetPin(0), b);
    owning.reset();
    EXPECT_EQ(viewing->Count(), 0);
    EXPECT_EQ(RegisteredPinCount(), before);
}

// A placeholder takes a slot while the owner loads; the list never frees it (the placeholder
// registry does, once), and the slot goes once the owner is no longer loading or designed.
TEST(PinList, PlaceholderSlotsAreFilledOrPurgedButNeverFreedByTheList) {
    auto owner = Make<platform::TComponent>(nullptr);
    auto source = Make<TTestSourcePin>(owner.get());
    auto list = Make<TOWPinList>(owner.get(), true);
    owner->SetDesigning(true);
    list->Add(platform::Create<TTestSinkPin>(owner.get()));
    list->Add(platform::Create<TTestSinkPin>(owner.get()));
    list->Add(LinkedPlaceholder(source.get(), "First"));
    list->Add(LinkedPlaceholder(source.get(), "Second"));
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 2);

    auto *filler = platform::Create<TTestSinkPin>(owner.get());
    list->AddNamed(filler, "Filled");
    EXPECT_EQ(list->GetPin(2), filler); // the first placeholder's line
    EXPECT_EQ(list->GetPinName(2), "Filled");
    EXPECT_TRUE(source->IsConnectedTo(filler));
    EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 1);
    EXPECT_EQ(list->UnloadedCount(), 1);

    owner->SetDesigning(false);
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(list->UnloadedCount(), 0);
    EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 1); // still the registry's
    list.reset();
    TOWUnloadedPin::FreePlaceholders();
    EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 0);
}

// An owning list freed while it still holds a placeholder leaves the placeholder alone.
TEST(PinList, OwningListDestroyedWithAPlaceholderFreesItOnce) {
    auto owner = Make<platform::TComponent>(nullptr);
    auto source = Make<TTestSourcePin>(owner.get());
    owner->SetDesigning(true);
    {
        auto list = Make<TOWPinList>(owner.get(), true);
        list->Add(LinkedPlaceholder(source.get(), "Only"));
    }
    EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 1);
    TOWUnloadedPin::FreePlaceholders();
}
