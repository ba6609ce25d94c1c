#include "tests/controls/tabpager/PagerFixture.h"

#include "controls/tabpager/AdvSmoothTabSettings.h"

#include <algorithm>
#include <array>
#include <climits>
#include <gtest/gtest.h>

namespace controlstest {

using namespace platform;
using namespace controls;

namespace {

// Tabs 100 long in a 500 x 250 pager, tab 1 hidden: where tabs 0 and 2 lie.
struct PositionCase {
    TAdvSmoothTabPosition position;
    TRect tab0, tab2;
};

const PositionCase kPositions[] = {
    {tpTopRight, {292, 4, 392, 30}, {396, 4, 496, 30}},
    {tpTopCenter, {146, 4, 246, 30}, {250, 4, 350, 30}},
    {tpTopLeft, {5, 4, 105, 30}, {109, 4, 209, 30}},
    {tpLeftTop, {4, 5, 30, 105}, {4, 109, 30, 209}},
    {tpLeftBottom, {4, 42, 30, 142}, {4, 146, 30, 246}},
    {tpLeftCenter, {4, 21, 30, 121}, {4, 125, 30, 225}},
    {tpRightTop, {470, 5, 496, 105}, {470, 109, 496, 209}},
    {tpRightBottom, {470, 42, 496, 142}, {470, 146, 496, 246}},
    {tpRightCenter, {470, 21, 496, 121}, {470, 125, 496, 225}},
    {tpBottomLeft, {5, 220, 105, 246}, {109, 220, 209, 246}},
    {tpBottomRight, {292, 220, 392, 246}, {396, 220, 496, 246}},
    {tpBottomCenter, {146, 220, 246, 246}, {250, 220, 350, 246}},
};

TPoint Middle(const TRect &r) {
    return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

} // namespace

class TabLayoutTest : public PagerTest {
protected:
    void SetUp() override {
        PagerTest::SetUp();
        pager->SetAlign(alNone);
        pager->SetBounds(0, 0, 500, 250);
        pager->TabSettings()->SetWidth(100);
    }
};

TEST_F(TabLayoutTest, TheTwelvePositionsPlaceHitAndSkipHiddenTabs) {
    page(1)->SetTabVisible(false);
    for (const PositionCase &c : kPositions) {
        SCOPED_TRACE(int(c.position));
        pager->SetTabPosition(c.position);
        EXPECT_EQ(c.tab0, pager->GetTabRect(0));
        EXPECT_EQ(c.tab2, pager->GetTabRect(2));
        EXPECT_EQ((TRect{-1, -1, -1, -1}), pager->GetTabRect(1));
        const TPoint m0 = Middle(c.tab0), m2 = Middle(c.tab2);
        EXPECT_EQ(0, pager->IndexOfTabAt(m0.X, m0.Y));
        EXPECT_EQ(2, pager->IndexOfTabAt(m2.X, m2.Y));
        // The gap between the tabs and the page below them hit nothing.
        const bool across = IsHorizontal(c.position);
        EXPECT_EQ(-1, across ? pager->IndexOfTabAt(c.tab0.Right + 1, m0.Y)
                             : pager->IndexOfTabAt(m0.X, c.tab0.Bottom + 1));
    }
}

TEST_F(TabLayoutTest, AHiddenFirstTabDoesNotShiftAnAlignedRun) {
    page(0)->SetTabVisible(false);
    pager->SetTabPosition(tpTopRight);
    // The run is measured from the first visible tab: 100 + 4 + 100 + 4.
    EXPECT_EQ((TRect{292, 4, 392, 30}), pager->GetTabRect(1));
    EXPECT_EQ((TRect{396, 4, 496, 30}), pager->GetTabRect(2));
}

TEST_F(TabLayoutTest, TabLengthsComeFromTheCaptionOrTheFixedWidth) {
    pager->TabSettings()->SetWidth(0);
    page(0)->SetCaption("");
    EXPECT_EQ(18, pager->TabLength(page(0))); // margins and 10
    const int32_t shortTab = pager->TabLength(page(1));
    page(1)->SetCaption("a much longer caption");
    EXPECT_GT(pager->TabLength(page(1)), shortTab + 40);
    pager->TabSettings()->SetWidth(120);
    EXPECT_EQ(120, pager->TabLength(page(1)));
}

TEST_F(TabLayoutTest, PagesFillThePagerBesideTheirTabs) {
    pager->SetTabPosition(tpLeftTop);
    EXPECT_EQ(Bounds(26, 2, 473, 246), page(0)->BoundsRect());
    pager->TabSettings()->SetHeight(0);
    EXPECT_EQ(Bounds(0, 0, 500, 250), page(2)->BoundsRect());
}

// Stored extremes of the tab settings lay out and paint without overflow (the sanitizer run
// checks the arithmetic), and each page lands on its clamped rectangle: the usual one beside
// the tabs whatever the margins, width and spacing; the whole pager for a negative tab height;
// empty at the far edge for a tab height beyond the pager.
TEST_F(TabLayoutTest, ExtremeStoredSettingsLayOutWithoutOverflow) {
    const TAdvSmoothTabPosition positions[] = {tpTopLeft, tpLeftBottom, tpRightCenter,
                                               tpBottomRight};
    // The pages beside tabs of the usual height, in the order of `positions`.
    const TRect usual[] = {
        {1, 26, 499, 248}, {26, 2, 499, 248}, {1, 2, 474, 248}, {1, 2, 499, 224}};
    const struct {
        const char *what;
        void (*set)(TAdvSmoothTabSettings &);
        std::array<TRect, 4> pages; // in the order of `positions`
    } cases[] = {
        {"height min",
         [](TAdvSmoothTabSettings &s) { s.SetHeight(INT_MIN); },
         {TRect{1, 0, 499, 248}, {0, 2, 499, 248}, {1, 2, 500, 248}, {1, 2, 499, 250}}},
        {"height max",
         [](TAdvSmoothTabSettings &s) { s.SetHeight(INT_MAX); },
         {TRect{1, 250, 499, 250}, {500, 2, 500, 248}, {1, 2, 1, 248}, {1, 2, 499, 2}}},
        {"start max", [](TAdvSmoothTabSettings &s) { s.SetStartMargin(INT_MAX); }, {}},
        {"start min", [](TAdvSmoothTabSettings &s) { s.SetStartMargin(INT_MIN); }, {}},
        {"end min", [](TAdvSmoothTabSettings &s) { s.SetEndMargin(INT_MIN); }, {}},
        {"width max", [](TAdvSmoothTabSettings &s) { s.SetWidth(INT_MAX); }, {}},
        {"spacing max", [](TAdvSmoothTabSettings &s) { s.SetSpacing(INT_MAX); }, {}},
        {"spacing min", [](TAdvSmoothTabSettings &s) { s.SetSpacing(INT_MIN); }, {}},
        {"margins max",
         [](TAdvSmoothTabSettings &s) {
             s.SetWidth(0);
             s.SetLeftMargin(INT_MAX);
             s.SetRightMargin(INT_MAX);
         },
         {}},
    };
    TAdvSmoothTabSettings &settings = *pager->TabSettings();
    const int32_t stored[] = {settings.LeftMargin(),  settings.RightMargin(), settings.Height(),
                              settings.StartMargin(), settings.EndMargin(),   settings.Spacing(),
                              settings.Width()};
    const auto restore = [&] {
        settings.SetLeftMargin(stored[0]);
        settings.SetRightMargin(stored[1]);
        settings.SetHeight(stored[2]);
        settings.SetStartMargin(stored[3]);
        settings.SetEndMargin(stored[4]);
        settings.SetSpacing(stored[5]);
        settings.SetWidth(stored[6]);
    };
    for (size_t p = 0; p < std::size(positions); ++p) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(int(positions[p])));
            pager->SetTabPosition(positions[p]);
            c.set(settings);
            const TRect want = c.pages[p] == TRect{} ? usual[p] : c.pages[p];
            EXPECT_EQ(want, pager->PageRect());
            EXPECT_EQ(Bounds(want.Left, want.Top, want.Width(), want.Height()),
                      page(0)->BoundsRect());
            if (positions[p] == tpTopLeft) { // the run starts after the start margin, never wrapped
                EXPECT_GE(pager->GetTabRect(0).Left, std::min(settings.StartMargin(), 0));
            }
            pager->Repaint();
            restore();
        }
    }
}

} // namespace controlstest
