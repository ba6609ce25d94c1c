#include "tests/controls/tabpager/PagerFixture.h"

#include "platform/graphics/Bitmap.h"

#include "controls/tabpager/AdvSmoothTabAppearance.h"
#include "controls/tabpager/AdvSmoothTabPager.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MouseMessages.h"

#include <gtest/gtest.h>

namespace controlstest {

using namespace platform;
using namespace controls;
using Lines = std::vector<std::string>;

TEST_F(PagerTest, AClickOnATabSwitchesWithItsEventsInOrder) {
    EXPECT_EQ(Lines{"show p0"}, atFirstShow); // only the active page, once the form shows
    EXPECT_TRUE(page(0)->Showing());
    ClickTab(2);
    EXPECT_EQ((Lines{"changing 0>2", "hide p0", "show p2", "change"}), log->Take());
    EXPECT_EQ(2, pager->ActivePageIndex());
    EXPECT_FALSE(page(0)->Visible());
    EXPECT_TRUE(page(2)->Showing());
    // The active tab only gets pressed; an inactive page raises nothing.
    ClickTab(2);
    EXPECT_EQ(Lines{}, log->Take());
}

TEST_F(PagerTest, AVetoKeepsEverythingAsItWas) {
    log->Allow = false;
    ClickTab(1);
    EXPECT_EQ(Lines{"changing 0>1"}, log->Take());
    EXPECT_EQ(page(0), pager->ActivePage());
    EXPECT_TRUE(page(0)->Showing());
    EXPECT_FALSE(page(1)->Visible());
}

TEST_F(PagerTest, ADisabledTabDoesNotSwitchOnAnyButton) {
    page(1)->SetTabEnabled(false);
    ClickTab(1);
    EXPECT_EQ(Lines{}, log->Take());
    // Any button switches an enabled tab.
    const TRect r = pager->GetTabRect(2);
    Press(*pager, WM_RBUTTONDOWN, r.Left + 2, r.Top + 2);
    Press(*pager, WM_RBUTTONUP, r.Left + 2, r.Top + 2);
    EXPECT_EQ(2, pager->ActivePageIndex());
}

TEST_F(PagerTest, ArrowKeysSkipHiddenAndDisabledTabsAndWrap) {
    page(1)->SetTabVisible(false);
    pager->Perform(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(2, pager->ActivePageIndex());
    pager->Perform(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(0, pager->ActivePageIndex()); // wrapped
    page(2)->SetTabEnabled(false);
    log->Take();
    pager->Perform(WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(0, pager->ActivePageIndex()); // the only usable page
    EXPECT_EQ(Lines{}, log->Take());
}

TEST_F(PagerTest, AcceleratorsActivateTheFirstPageWithAShownTab) {
    EXPECT_EQ(129, pager->Perform(WM_GETDLGCODE, 0, 0)) << "arrows and characters wanted";
    page(0)->SetCaption("R&&D");
    page(1)->SetCaption("&About");
    page(2)->SetCaption("E&xit");
    EXPECT_EQ(1, pager->Perform(CM_DIALOGCHAR, 'X', 0));
    EXPECT_EQ(2, pager->ActivePageIndex());
    EXPECT_EQ(1, pager->Perform(CM_DIALOGCHAR, 'a', 0)) << "either case";
    EXPECT_EQ(1, pager->ActivePageIndex());
    page(2)->SetTabVisible(false);
    EXPECT_EQ(0, pager->Perform(CM_DIALOGCHAR, 'x', 0)) << "a hidden tab";
    EXPECT_EQ(0, pager->Perform(CM_DIALOGCHAR, 'd', 0)) << "a doubled & is plain text";
    EXPECT_EQ(1, pager->ActivePageIndex());
}

TEST_F(PagerTest, TheTabUnderTheMouseIsHotUntilTheMouseMovesOffTheTabs) {
    for (int i = 0; i < 3; ++i) {
        page(i)->TabAppearance()->SetColor(0x0000FF);    // red
        page(i)->TabAppearance()->SetColorHot(0x00FF00); // green
    }
    auto hot = [this](int index) {
        TBitmap *shot = Render(*pager);
        Pixels pixels(*shot);
        const TRect r = pager->GetTabRect(index);
        const int x = r.Left + 4, y = (r.Top + r.Bottom) / 2;
        const bool green = pixels.Green(x, y) > pixels.Red(x, y);
        Free(shot);
        return green;
    };
    auto moveTo = [this](int x, int y) { Press(*pager, WM_MOUSEMOVE, x, y); };
    const TRect tab1 = pager->GetTabRect(1), tab2 = pager->GetTabRect(2);
    const int middle = (tab1.Top + tab1.Bottom) / 2;
    EXPECT_FALSE(hot(1));
    moveTo(tab1.Left + 10, middle);
    EXPECT_TRUE(hot(1));
    moveTo(tab1.Left + 10, 200);
    EXPECT_TRUE(hot(1)) << "moves below the tabs area are ignored";
    moveTo(tab2.Left + 10, middle);
    EXPECT_FALSE(hot(1));
    EXPECT_TRUE(hot(2));
    moveTo(tab1.Right + 1, middle);
    EXPECT_FALSE(hot(2)) << "the gap between tabs";
}

TEST_F(PagerTest, MovingTheActivePageKeepsItActive) {
    pager->MoveAdvSmoothTabPage(0, 2);
    EXPECT_EQ((Lines{"changing 0>2", "hide p1", "change", "moved 0>2"}), log->Take());
    EXPECT_EQ("p0", pager->ActivePage()->Name());
    EXPECT_EQ(2, pager->ActivePageIndex());
    EXPECT_TRUE(pager->ActivePage()->Showing());
}

TEST_F(PagerTest, AVetoedMoveLeavesTheIndexOnTheShownPage) {
    log->Allow = false;
    pager->MoveAdvSmoothTabPage(0, 2);
    EXPECT_EQ((Lines{"changing 0>2", "moved 0>2"}), log->Take());
    EXPECT_EQ("p0", pager->ActivePage()->Name());
    EXPECT_EQ(2, pager->ActivePageIndex());
}

TEST_F(PagerTest, RemovingPagesKeepsOrMovesOnTheActivePage) {
    pager->SetActivePageIndex(1);
    log->Take();
    pager->RemoveAdvSmoothTabPage(page(0)); // before the active one
    EXPECT_EQ("p1", pager->ActivePage()->Name());
    EXPECT_EQ(0, pager->ActivePageIndex());
    TAdvSmoothTabPage *removed = page(0);
    log->Take();
    pager->RemoveAdvSmoothTabPage(removed); // the active one: the next usable page
    EXPECT_EQ("p2", pager->ActivePage()->Name());
    EXPECT_TRUE(pager->ActivePage()->Showing());
    EXPECT_EQ(nullptr, removed->AdvSmoothTabPager());
    EXPECT_EQ(-1, removed->PageIndex());
}

TEST_F(PagerTest, AVetoedRemovalLeavesTheIndexOnAShownPageOrNone) {
    pager->SetActivePageIndex(2);
    log->Allow = false;
    pager->RemoveAdvSmoothTabPage(page(0));
    // The switch to the page's new index was refused: the index follows the page shown.
    EXPECT_EQ("p2", pager->ActivePage()->Name());
    pager->RemoveAdvSmoothTabPage(pager->ActivePage());
    EXPECT_EQ(nullptr, pager->ActivePage());
    EXPECT_EQ(-1, pager->ActivePageIndex());
}

TEST_F(PagerTest, FreeingTheFormRaisesNoPageEvents) {
    log->Take();
    Free(form);
    form = nullptr;
    EXPECT_EQ(Lines{}, log->Take());
}

TEST_F(PagerTest, ListReadsPastTheEndAndNestedPagersRaise) {
    try {
        pager->AdvSmoothTabPages(3);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ("Index out of bounds in list read access", e.Message());
    }
    auto *inner = Create<TAdvSmoothTabPager>(form);
    try {
        inner->SetParent(pager);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ("Invalid Parent", e.Message());
    }
    EXPECT_EQ("1.0.5.2", pager->Version());
    pager->SetVersion("9.9.9.9");
    EXPECT_EQ("1.0.5.2", pager->Version());
}

TEST_F(PagerTest, ASecondPageAddedLaterLooksLikeItsPredecessor) {
    page(2)->TabAppearance()->SetColor(0x123456);
    auto *late = Create<TAdvSmoothTabPage>(form);
    late->SetAdvSmoothTabPager(pager);
    EXPECT_EQ(TColor(0x123456), late->TabAppearance()->Color());
    EXPECT_EQ(3, late->PageIndex());
    late->SetPageIndex(7); // outside the list: nothing
    EXPECT_EQ(3, late->PageIndex());
}

TEST_F(PagerTest, InTheDesignerTabsTakeThePressAndASwitchMarksTheFormModified) {
    struct Designer : IFormDesigner {
        int modified = 0;
        void Modified() override { ++modified; }
    } designer;
    form->SetDesigner(&designer);
    const TRect tab = pager->GetTabRect(1);
    const LPARAM onTab = MAKELPARAM((tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2);
    EXPECT_EQ(0, pager->Perform(CM_DESIGNHITTEST, MK_LBUTTON, onTab)) << "at run time";
    pager->SetDesigning(true);
    EXPECT_EQ(1, pager->Perform(CM_DESIGNHITTEST, MK_LBUTTON, onTab));
    EXPECT_EQ(0, pager->Perform(CM_DESIGNHITTEST, 0, onTab)) << "no button held";
    EXPECT_EQ(0, pager->Perform(CM_DESIGNHITTEST, MK_LBUTTON, MAKELPARAM(tab.Left, 150)))
        << "on the page";
    pager->SetActivePageIndex(1);
    EXPECT_EQ(1, designer.modified);
    pager->SetDesigning(false);
    pager->SetActivePageIndex(2);
    EXPECT_EQ(1, designer.modified) << "at run time nobody is told";
    form->SetDesigner(nullptr);
}

} // namespace controlstest
