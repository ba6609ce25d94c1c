// What a new pager, page and tab look hold, and the colours a page style gives them.
#include "controls/tabpager/AdvSmoothTabAppearance.h"
#include "controls/tabpager/AdvSmoothTabPage.h"
#include "controls/tabpager/AdvSmoothTabPager.h"
#include "controls/tabpager/AdvSmoothTabSettings.h"
#include "controls/tabpager/AdvSmoothTabStatus.h"
#include "tests/support/Owned.h"

#include "graphics/fill/GDIPFill.h"

#include <gtest/gtest.h>
#include <vector>

namespace controlstest {

using namespace platform;
using namespace controls;

TEST(TabDefaultsTest, ANewPagerAndPageHoldTheirConstructorValues) {
    Owned<TAdvSmoothTabPager> pager = MakeOwned<TAdvSmoothTabPager>(nullptr);
    EXPECT_EQ(500, pager->Width());
    EXPECT_EQ(250, pager->Height());
    EXPECT_EQ(1, pager->PageMargin());
    EXPECT_TRUE(pager->ShowFocus());
    EXPECT_EQ(tpTopCenter, pager->TabPosition());
    EXPECT_FALSE(pager->TabReorder());
    EXPECT_TRUE(pager->TabStop());
    EXPECT_EQ(-1, pager->ActivePageIndex());
    EXPECT_EQ(nullptr, pager->ActivePage());
    EXPECT_EQ(0x01000502u, pager->GetVersionNr());
    EXPECT_EQ("TAdvSmoothTabPager", pager->GetThemeID());
    const TAdvSmoothTabSettings &settings = *pager->TabSettings();
    // Left, right, start and end margins, height, spacing, width.
    EXPECT_EQ((std::vector<int32_t>{4, 4, 4, 0, 26, 4, 0}),
              (std::vector<int32_t>{settings.LeftMargin(), settings.RightMargin(),
                                    settings.StartMargin(), settings.EndMargin(), settings.Height(),
                                    settings.Spacing(), settings.Width()}));

    Owned<TAdvSmoothTabPage> page = MakeOwned<TAdvSmoothTabPage>(nullptr);
    EXPECT_EQ("", page->Caption());
    EXPECT_TRUE(page->TabVisible());
    EXPECT_TRUE(page->TabEnabled());
    EXPECT_EQ(-1, page->ImageIndex());
    EXPECT_EQ(-1, page->PageIndex());
    EXPECT_EQ("TAdvSmoothTabPage", page->GetThemeID());
    const TAdvSmoothTabAppearance &look = *page->TabAppearance();
    const struct {
        const char *name;
        TColor value, expected;
    } colours[] = {
        {"Color", look.Color(), 0xC0C0C0},
        {"ColorDown", look.ColorDown(), 0x808080},
        {"ColorSelected", look.ColorSelected(), 0xAAD9FF},
        {"ColorHot", look.ColorHot(), 0xFFFFFF},
        {"ColorDisabled", look.ColorDisabled(), 0x545454},
        {"BevelColor", look.BevelColor(), 0x808080},
        {"BevelColorDown", look.BevelColorDown(), 0x808080},
        {"BevelColorSelected", look.BevelColorSelected(), 0xAAD9FF},
        {"BevelColorHot", look.BevelColorHot(), 0xFFFFFF},
        {"BevelColorDisabled", look.BevelColorDisabled(), 0x545454},
    };
    for (const auto &c : colours)
        EXPECT_EQ(c.expected, c.value) << c.name;
    EXPECT_TRUE(look.Bevel());
    EXPECT_FALSE(look.Shadow());
    EXPECT_EQ(0, look.HorizontalSpacing());
    EXPECT_EQ(0, look.VerticalSpacing());
    const TAdvSmoothTabStatus &status = *look.Status();
    EXPECT_FALSE(status.Visible());
    EXPECT_EQ("0", status.Caption());
    EXPECT_EQ(0, status.OffsetLeft());
    EXPECT_EQ(0, status.OffsetTop());
}

// A few rows of the page styles: tab colours, the bevels they derive, and the page fill.
TEST(TabDefaultsTest, PageStylesColourTheTabAndTheFill) {
    Owned<TAdvSmoothTabPage> page = MakeOwned<TAdvSmoothTabPage>(nullptr);
    const TAdvSmoothTabAppearance &look = *page->TabAppearance();
    const graphics::TGDIPFill &fill = *page->PageAppearance();
    struct Row {
        graphics::TSmoothStyle style;
        TColor color, down, disabled, hot, bevel, bevelDown, bevelHot;
        TColor fill, fillTo, mirror, border;
    };
    const Row rows[] = {
        {graphics::tsOffice2003Blue, 0xE3B28D, 0xAAD9FF, 0xF2F2F2, 0xFFFFFF, 0x962D00, 0x962D00,
         0x962D00, 0xFCE1CB, 0xE0A57D, clNone, 0x962D00},
        {graphics::tsOffice2007Luna, 0xFFEFE3, 0xAAD9FF, 0xFFD1AD, 0xFFFFFF, 0xFFD1AD, 0xFDEADA,
         0xFDEADA, 0xFFEFE3, 0xFFDDC4, 0xFFD1AD, 0xFFD1AD},
        {graphics::tsOffice2010Blue, 0xFDFAF8, 0xF0DAC7, 0xF2F2F2, 0xF2EBE4, 0xFDFAF8, 0xC7B29F,
         0xBAB5B1, 0xFDF6EF, 0xF0DAC7, clNone, 0xC7B29F},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(int(r.style));
        page->SetComponentStyle(r.style);
        EXPECT_EQ(r.color, look.Color());
        EXPECT_EQ(r.down, look.ColorDown());
        EXPECT_EQ(r.down, look.ColorSelected());
        EXPECT_EQ(r.disabled, look.ColorDisabled());
        EXPECT_EQ(r.hot, look.ColorHot());
        EXPECT_EQ(r.bevel, look.BevelColor());
        EXPECT_EQ(r.bevelDown, look.BevelColorDown());
        EXPECT_EQ(r.bevelDown, look.BevelColorSelected());
        EXPECT_EQ(r.bevelHot, look.BevelColorHot());
        EXPECT_EQ(r.fill, fill.Color());
        EXPECT_EQ(r.fillTo, fill.ColorTo());
        EXPECT_EQ(r.mirror, fill.ColorMirror());
        EXPECT_EQ(r.border, fill.BorderColor());
        EXPECT_EQ(graphics::gtVertical, fill.GradientMirrorType());
    }
}

} // namespace controlstest
