#include "framework/pins/base/ObjectList.h"
#include "framework/pins/stream/PinEntryList.h"
#include "framework/pins/stream/SinkPinList.h"
#include "tests/framework/pins/PinFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

const platform::TGUID kA = platform::TGUID::Parse("{00000000-0000-0000-0000-00000000000A}");
const platform::TGUID kB = platform::TGUID::Parse("{00000000-0000-0000-0000-00000000000B}");
const platform::TGUID kC = platform::TGUID::Parse("{00000000-0000-0000-0000-00000000000C}");

std::vector<platform::TGUID> Ids(const TOWPinStreamType &list) {
    std::vector<platform::TGUID> ids;
    for (const TOWPinTypeEntry &e : list.Types)
        ids.push_back(e.ID);
    return ids;
}

struct Owner {
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> component{
        platform::Create<TTestPinComponent>(nullptr), platform::Free};
    TTestPinComponent *Pins() { return static_cast<TTestPinComponent *>(component.get()); }
};

} // namespace

TEST(PinStreamType, AddKeepsPositionsAndRemoveClosesTheGap) {
    Owner o;
    const TOWSubmit replaced = o.Pins()->OutputPin()->GetSubmitFunction(kIntStream);
    TOWPinStreamType list;
    list.AddType(kA, nullptr);
    list.AddType(kB, nullptr);
    list.AddType(kC, nullptr);
    list.AddType(kA, replaced); // listed already: only its submit changes
    EXPECT_EQ(Ids(list), (std::vector{kA, kB, kC}));
    EXPECT_TRUE(list.GetSubmitFunc(0) == replaced);
    EXPECT_EQ(list.GetID(2), kC);
    list.RemoveType(kB);
    EXPECT_EQ(Ids(list), (std::vector{kA, kC}));
    list.RemoveType(kB); // not listed: no change
    list.SwapPosition(0, 1);
    EXPECT_EQ(Ids(list), (std::vector{kC, kA}));
}

TEST(PinEntryList, RecordsAreFoundByRealPinAndRemovedByAddress) {
    Owner o;
    TOWBasicPin *a = o.Pins()->InputPin();
    TOWBasicPin *b = o.Pins()->OutputPin();
    TOWPinEntryList list;
    list.Add()->RealPin = a;
    list.Add()->RealPin = b;
    EXPECT_EQ(list.GetItemByPin(b), &list[1]);
    EXPECT_EQ(list.GetItemByPin(nullptr), nullptr);
    TOWPinEntry stranger;
    EXPECT_EQ(list.Remove(&stranger), -1);
    EXPECT_EQ(list.Remove(list.GetItemByPin(a)), 0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].RealPin, b);
    list.Clear();
    EXPECT_EQ(list.GetItemByPin(b), nullptr);
}

// The dependency lists of a source keep the sinks' mirror lists in step, and a freed sink
// leaves both sides.
TEST(SinkPinList, DependencyListsMirrorOnTheSinkAndForgetFreedPins) {
    Owner o;
    auto *source = o.Pins()->OutputPin();
    auto *sink = platform::Create<TTestSinkPin>(o.component.get());
    source->AddFunctionSource(sink);
    source->AddFunctionSource(nullptr); // ignored
    source->AddDataTypeSource(sink);
    EXPECT_EQ(source->FunctionSources(), std::vector<TOWBasicSinkPin *>{sink});
    EXPECT_EQ(sink->FunctionDependants(), std::vector<TOWSourcePin *>{source});
    EXPECT_EQ(sink->DataTypeDependants(), std::vector<TOWSourcePin *>{source});

    source->RemoveDataTypeSource(sink);
    EXPECT_TRUE(sink->DataTypeDependants().empty());
    EXPECT_TRUE(source->DataTypeSources().empty());
    source->AddDataTypeSource(sink);
    platform::Free(sink);
    EXPECT_TRUE(source->FunctionSources().empty());
    EXPECT_TRUE(source->DataTypeSources().empty());
}

TEST(ObjectList, LivesAsLongAsItsReferences) {
    Owner o;
    ObjectListRef chain = platform::MakeRef<TOWObjectList>();
    chain->Add(o.Pins()->OutputPin());
    chain->Add(o.Pins()->InputPin());
    ObjectListRef kept = chain;
    chain.reset();
    ASSERT_EQ(kept->Count(), 2);
    EXPECT_EQ(kept->Items(1), o.Pins()->InputPin());
    EXPECT_EQ(kept->RefCount(), 1);
}
