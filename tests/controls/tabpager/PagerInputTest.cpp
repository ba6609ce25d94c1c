// Reordering tabs by dragging, the hot tab when the mouse leaves, pages dropped on pages and
// moved by their index.
#include "tests/controls/tabpager/PagerFixture.h"
#include "tests/support/Owned.h"

#include "platform/controls/MouseState.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MouseMessages.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace controlstest {

using namespace platform;
using namespace controls;
using Lines = std::vector<std::string>;

namespace {

// The pages' names in list order.
std::string Order(TAdvSmoothTabPager &pager) {
    std::string names;
    for (int i = 0; i < pager.AdvSmoothTabPageCount(); ++i)
        names += (i ? " " : "") + pager.AdvSmoothTabPages(i)->Name();
    return names;
}

class PagerInputTest : public PagerTest {
protected:
    // The middle of a tab in the pager's client coordinates.
    TPoint Middle(int index) const {
        const TRect r = pager->GetTabRect(index);
        return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // A mouse event as the window system delivers it to the pager's window.
    void Mouse(QEvent::Type type, TPoint at, Qt::MouseButtons held) {
        const QPoint point(at.X, at.Y);
        QWidget *widget = pager->Widget();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, widget->mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
        Pump();
    }
    // The tab strip as painted now.
    QImage Strip() {
        Owned<TBitmap> bitmap(Render(*pager));
        return bitmap->Image().copy(0, 0, pager->Width(), pager->TabStripRect().Bottom);
    }
};

} // namespace

TEST_F(PagerInputTest, DraggingTheActiveTabOntoAnotherMovesItsPageThere) {
    pager->SetTabReorder(true);
    Mouse(QEvent::MouseButtonPress, Middle(0), Qt::LeftButton);
    Mouse(QEvent::MouseMove, Middle(2), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Middle(2), Qt::NoButton);
    EXPECT_EQ("p1 p2 p0", Order(*pager));
    EXPECT_EQ(page(2), pager->ActivePage()) << "the dragged page stays active";
    // The page now at the old index is told it hides, although it never showed.
    EXPECT_EQ((Lines{"changing 0>2", "hide p1", "change", "moved 0>2"}), log->Take());

    // Without TabReorder a press only selects.
    pager->SetTabReorder(false);
    Mouse(QEvent::MouseButtonPress, Middle(2), Qt::LeftButton);
    Mouse(QEvent::MouseMove, Middle(0), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Middle(0), Qt::NoButton);
    EXPECT_EQ("p1 p2 p0", Order(*pager));
}

TEST_F(PagerInputTest, LeavingKeepsTheHotTabOnlyWhileThePointerIsOnTheStrip) {
    const QImage plain = Strip();
    pager->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(Middle(1).X, Middle(1).Y));
    Pump();
    const QImage hot = Strip();
    ASSERT_NE(plain, hot) << "the hot tab looks different";
    const int stripBottom = pager->TabStripRect().Bottom;
    // The strip less 4 pixels on its page side still counts as on the strip...
    SetCursorPosition(pager->ClientToScreen(Point(Middle(1).X, stripBottom - 5)));
    pager->Perform(CM_MOUSELEAVE, 0, 0);
    Pump();
    EXPECT_EQ(hot, Strip());
    // ...the 4 pixels next to the page do not.
    SetCursorPosition(pager->ClientToScreen(Point(Middle(1).X, stripBottom - 3)));
    pager->Perform(CM_MOUSELEAVE, 0, 0);
    Pump();
    EXPECT_EQ(plain, Strip());
}

TEST_F(PagerInputTest, APageDroppedOnAPageTakesItsPlaceOrRaisesWithBothPositions) {
    page(0)->SetParent(page(2));
    EXPECT_EQ("p1 p2 p0", Order(*pager));
    EXPECT_EQ(pager, page(2)->Parent());

    auto *loose = Create<TAdvSmoothTabPage>(form); // on no pager
    loose->SetParent(form);
    try {
        page(1)->SetParent(loose);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ("Invalid Parent 1:-1", e.Message());
    }
    EXPECT_EQ("p1 p2 p0", Order(*pager));
}

TEST_F(PagerInputTest, WritingAPageIndexInsideTheListMovesThePage) {
    page(2)->SetPageIndex(0);
    EXPECT_EQ("p2 p0 p1", Order(*pager));
    EXPECT_EQ(0, page(0)->PageIndex());
    EXPECT_EQ((Lines{"changing 0>1", "hide p2", "change", "moved 2>0"}), log->Take());
    EXPECT_EQ(page(1), pager->ActivePage()) << "p0 stays active at its new place";
}

} // namespace controlstest
