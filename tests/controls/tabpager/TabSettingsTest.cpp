#include "controls/tabpager/AdvSmoothTabAppearance.h"
#include "controls/tabpager/AdvSmoothTabSettings.h"
#include "controls/tabpager/AdvSmoothTabStatus.h"
#include "tests/controls/support/ChangeCounter.h"

#include "graphics/buttons/GDIPButton.h"
#include "graphics/status/GDIPStatus.h"

#include "platform/gdi/Font.h"

#include <gtest/gtest.h>

namespace controlstest {

using namespace platform;
using namespace controls;

TEST(TabSettingsTest, WritersReportOnlyChangesAndAssignLeavesSpacing) {
    auto *settings = Create<TAdvSmoothTabSettings>();
    auto *source = Create<TAdvSmoothTabSettings>();
    auto *counter = Create<TChangeCounter>();
    settings->OnChange = counter->Event();
    EXPECT_EQ(4, settings->StartMargin()); // though 60 is the stored default
    settings->SetHeight(26);
    settings->SetLeftMargin(4);
    EXPECT_EQ(0, counter->Count);
    source->SetSpacing(9);
    source->SetHeight(30);
    source->SetWidth(120);
    settings->Assign(source);
    EXPECT_EQ(2, counter->Count); // height and width, each through its writer
    EXPECT_EQ(30, settings->Height());
    EXPECT_EQ(120, settings->Width());
    EXPECT_EQ(4, settings->Spacing());
    Free(counter);
    Free(source);
    Free(settings);
}

TEST(TabSettingsTest, CopyingATabAppearanceReportsOnce) {
    auto *look = Create<TAdvSmoothTabAppearance>();
    auto *source = Create<TAdvSmoothTabAppearance>(true); // a red badge
    auto *counter = Create<TChangeCounter>();
    look->OnChange = counter->Event();
    look->SetColor(look->Color());
    look->Status()->SetCaption("0");
    EXPECT_EQ(0, counter->Count);
    source->SetColorHot(0x00FF00);
    source->Appearance()->Font()->SetName("Arial");
    source->Status()->SetCaption("7");
    source->Status()->SetVisible(true);
    look->Assign(source);
    EXPECT_EQ(1, counter->Count);
    EXPECT_EQ(TColor(0x00FF00), look->ColorHot());
    EXPECT_EQ("Arial", look->Appearance()->Font()->Name());
    EXPECT_EQ("7", look->Status()->Caption());
    EXPECT_TRUE(look->Status()->Visible());
    EXPECT_EQ(TColor(0xFFFFFF), look->Status()->Appearance()->Font()->Color());
    // A status change reaches the appearance; a status copy reports nothing.
    look->Status()->SetOffsetLeft(3);
    EXPECT_EQ(2, counter->Count);
    auto *fresh = Create<TAdvSmoothTabStatus>(nullptr);
    look->Status()->Assign(fresh);
    EXPECT_EQ(2, counter->Count);
    EXPECT_EQ("0", look->Status()->Caption());
    Free(fresh);
    Free(counter);
    Free(source);
    Free(look);
}

} // namespace controlstest
