#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"
#include "tests/framework/components/ComponentFixtures.h"
#include "tests/support/Owned.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

Owned<TTestComponent> Make() {
    return MakeOwned<TTestComponent>(nullptr);
}

std::string FormOf(TTestComponent &c) {
    c.SetName("sg1");
    return platform::TWriter(&c).WriteRootComponent();
}

} // namespace

// Float properties holding 0 are left out by the form writer; "_Floats" carries them, and
// reading sets them back even over a constructor's other value.
TEST(ZeroFloats, WrittenAndReadBackThroughTheForm) {
    auto source = Make();
    source->SetFrequency(0.0);
    source->Format()->SetGain(0.0);
    const std::string form = FormOf(*source);
    // A list of (identifier, float) pairs.
    EXPECT_NE(form.find("  _Floats = (\n    (\n      Frequency\n      0.0))\n"), std::string::npos)
        << form;
    EXPECT_NE(form.find("Format._Floats"), std::string::npos) << form;
    EXPECT_EQ(form.find("Started"), std::string::npos) << "a date-time holding 0 is not a float";

    auto target = Make();
    ASSERT_EQ(target->Frequency(), 528.0);
    platform::LoadForm(*target, form);
    EXPECT_EQ(target->Frequency(), 0.0);
    EXPECT_EQ(target->Format()->Gain(), 0.0);
    EXPECT_EQ(target->Level(), 50.0f);
}

TEST(ZeroFloats, NothingWrittenWhenNoFloatHoldsZero) {
    auto source = Make();
    EXPECT_EQ(FormOf(*source).find("_Floats"), std::string::npos);
}

TEST(LPComponent, LoadingStartsUpOnceAfterwardsButNotWhatAnOwnerMadeWhileLoading) {
    auto source = Make();
    source->SetFrequency(440.0);
    std::string form = FormOf(*source);
    form.insert(form.rfind("end"), "  Spawn = 1\n");
    auto target = Make();
    target->startUps = 0;
    platform::LoadForm(*target, form);
    EXPECT_EQ(target->startUps, 1);
    ASSERT_NE(target->FSpawned, nullptr);
    EXPECT_EQ(target->FSpawned->startUps, 0) << "made in code while its owner was loading";
}
