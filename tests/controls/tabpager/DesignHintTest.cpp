// An empty pager tells its designer how to add a page; a named pager placed in the designer
// starts with three pages; at run time a pager paints only its face.
#include "tests/controls/support/ShownForm.h"

#include "controls/tabpager/AdvSmoothTabPage.h"
#include "controls/tabpager/AdvSmoothTabPager.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Font.h"

#include <gtest/gtest.h>

namespace controlstest {
namespace {

using namespace platform;

class DesignHintTest : public ShownFormTest {
protected:
    // How many pixels of the rows `first`..`last` (in heights of the hint's lines below the
    // middle) differ between a designing and a running empty pager.
    int DifferingPixels(int first, int last) {
        auto *pager = Create<controls::TAdvSmoothTabPager>(form);
        pager->SetParent(form);
        pager->SetBounds(0, 0, 400, 300);
        ShowForm();
        TBitmap *running = Render(*pager);
        pager->SetDesigning(true);
        TBitmap *designing = Render(*pager);
        SaveRender(*designing, "tabpager_design_hint");
        Pixels before(*running), after(*designing);
        designing->Canvas()->Font()->Assign(pager->Font());
        const int line = designing->Canvas()->TextHeight("gh");
        int differing = 0;
        for (int y = 150 + first * line; y < 150 + (last + 1) * line; ++y)
            for (int x = 0; x < 400; ++x)
                differing += before.At(x, y) != after.At(x, y);
        Free(running);
        Free(designing);
        return differing;
    }
};

TEST_F(DesignHintTest, TheHintsFourLinesSitFromTheMiddleDown) {
    EXPECT_GT(DifferingPixels(0, 1), 100) << "the first two lines";
    EXPECT_EQ(DifferingPixels(2, 2), 0) << "a blank line between";
    EXPECT_GT(DifferingPixels(3, 4), 100) << "the italic two";
}

TEST_F(DesignHintTest, ANamedPagerPlacedInTheDesignerStartsWithThreePages) {
    form->SetDesigning(true);
    auto *named = Create<controls::TAdvSmoothTabPager>(form);
    named->SetName("pgMain");
    named->SetParent(form);
    auto *unnamed = Create<controls::TAdvSmoothTabPager>(form);
    unnamed->SetParent(form);
    named->HandleNeeded();
    unnamed->HandleNeeded();
    form->SetDesigning(false);
    auto *running = Create<controls::TAdvSmoothTabPager>(form);
    running->SetName("pgRun");
    running->SetParent(form);
    ShowForm();
    ASSERT_EQ(3, named->AdvSmoothTabPageCount());
    for (int i = 0; i < 3; ++i) {
        const std::string name = "pgMain" + std::to_string(i + 1);
        EXPECT_EQ(name, named->AdvSmoothTabPages(i)->Name());
        EXPECT_EQ(name, named->AdvSmoothTabPages(i)->Caption());
        EXPECT_EQ(form, named->AdvSmoothTabPages(i)->Owner());
    }
    EXPECT_EQ(0, named->ActivePageIndex());
    TBitmap *picture = Render(*named);
    SaveRender(*picture, "tabpager_designer_pages");
    Free(picture);
    EXPECT_EQ(0, unnamed->AdvSmoothTabPageCount()) << "no name to build page names from";
    EXPECT_EQ(0, running->AdvSmoothTabPageCount()) << "at run time nothing is added";
}

} // namespace
} // namespace controlstest
