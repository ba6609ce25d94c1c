#include "tests/platform/controls/ControlFixture.h"

#include "platform/controls/Hint.h"
#include "platform/controls/MouseState.h"

#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace controltest {
namespace {

class MouseTest : public ControlTest {};

TEST_F(MouseTest, APressCapturesTheMouseUntilTheButtonIsUp) {
    TLogControl *box = Add(form, "box", Bounds(10, 10, 50, 50));
    int clicks = 0;
    struct Counter : TObject {
        int *count;
        void Click(TObject *) { ++*count; }
    } counter;
    counter.count = &clicks;
    box->OnClick = TNotifyEvent(&counter, &Counter::Click);
    ShowForm();
    g_log.clear();
    QTest::mousePress(box->Widget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
    EXPECT_EQ(box, GetCaptureControl());
    // Moves and the release outside the control still reach it, in its coordinates.
    QTest::mouseMove(form->Widget(), QPoint(150, 120));
    QTest::mouseRelease(form->Widget(), Qt::LeftButton, {}, QPoint(150, 120));
    EXPECT_EQ((std::vector<std::string>{"box:DOWN 0 5,6 shift", "box:MOVE 140,110 left",
                                        "box:UP 0 140,110"}),
              Take({"box:DOWN", "box:MOVE", "box:UP"}));
    EXPECT_EQ(nullptr, GetCaptureControl());
    EXPECT_EQ(0, clicks); // released outside: no click

    QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(1, clicks);
    QTest::mouseClick(box->Widget(), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(box->Widget(), Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ((std::vector<std::string>{"box:DOWN 0 5,5", "box:UP 0 5,5", "box:DOWN 1 5,5",
                                        "box:UP 1 5,5", "box:DOWN 2 5,5", "box:UP 2 5,5"}),
              Take({"box:DOWN", "box:UP"}));
    EXPECT_EQ(1, clicks); // only the left button clicks
}

// Records the click events of a control in the order they come.
struct ClickRecorder : TObject {
    std::vector<std::string> seen;
    void Click(TObject *) { seen.push_back("click"); }
    void DblClick(TObject *) { seen.push_back("dblclick"); }
    void Down(TObject *, TMouseButton, TShiftState shift, int, int) {
        seen.push_back(shift.Contains(ssDouble) ? "down double" : "down");
    }
    void Up(TObject *, TMouseButton, TShiftState, int, int) { seen.push_back("up"); }
    void Watch(TControl *control) {
        control->OnClick = TNotifyEvent(this, &ClickRecorder::Click);
        control->OnDblClick = TNotifyEvent(this, &ClickRecorder::DblClick);
        control->OnMouseDown = TMouseEvent(this, &ClickRecorder::Down);
        control->OnMouseUp = TMouseEvent(this, &ClickRecorder::Up);
    }
};

TEST_F(MouseTest, ADoubleClickClicksOnceThenRaisesDblClickWithADoublePress) {
    struct Case {
        bool doubleClicks; // csDoubleClicks in the control's style
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {true, {"down", "click", "up", "dblclick", "down double", "up"}},
        {false, {"down", "click", "up", "down", "click", "up"}}, // two plain clicks
    };
    TLogControl *box = Add(form, "box", Bounds(10, 10, 50, 50));
    ShowForm();
    for (const Case &c : cases) {
        TControlStyle style = box->ControlStyle();
        if (c.doubleClicks)
            style.Include(csDoubleClicks);
        else
            style.Exclude(csDoubleClicks);
        box->SetControlStyle(style);
        ClickRecorder recorder;
        recorder.Watch(box);
        // Through the window system, which tells a double click by its timing.
        QTest::mouseDClick(form->Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(c.expected, recorder.seen) << "csDoubleClicks " << c.doubleClicks;
        box->OnClick = {};
        box->OnDblClick = {};
        box->OnMouseDown = {};
        box->OnMouseUp = {};
    }
}

TEST_F(MouseTest, EnterAndLeaveFollowThePointerBetweenSiblingsAndParents) {
    TLogControl *panel = Add(form, "panel", Bounds(0, 0, 120, 100));
    TLogControl *left = Add(panel, "left", Bounds(10, 10, 30, 30));
    Add<TLogGraphic>(panel, "label", Bounds(50, 10, 30, 30));
    ShowForm();
    g_log.clear();
    QTest::mouseMove(form->Widget(), QPoint(5, 5));     // the panel
    QTest::mouseMove(form->Widget(), QPoint(15, 15));   // into the windowed child
    QTest::mouseMove(form->Widget(), QPoint(55, 15));   // across to the graphic sibling
    QTest::mouseMove(form->Widget(), QPoint(55, 60));   // back out to the panel
    QTest::mouseMove(form->Widget(), QPoint(150, 120)); // the form itself
    EXPECT_EQ(
        (std::vector<std::string>{"panel:ENTER_MOUSE", "panel:LEAVE_MOUSE", "left:ENTER_MOUSE",
                                  "left:LEAVE_MOUSE", "label:ENTER_MOUSE", "label:LEAVE_MOUSE",
                                  "panel:ENTER_MOUSE", "panel:LEAVE_MOUSE"}),
        Take({"_MOUSE"}));
    left->SetEnabled(false); // a disabled control is passed over
    QTest::mouseMove(form->Widget(), QPoint(15, 15));
    EXPECT_EQ(panel, HoverControl());
    left->SetEnabled(true);
    panel->SetEnabled(false); // and so is everything inside one
    QTest::mouseMove(form->Widget(), QPoint(16, 16));
    EXPECT_EQ(form, HoverControl());
    QTest::mouseMove(form->Widget(), QPoint(56, 16));
    EXPECT_EQ(form, HoverControl());
}

TEST_F(MouseTest, TheWheelReachesTheControlUnderThePointerInNotchesOf120) {
    TLogControl *box = Add(form, "box", Bounds(10, 10, 50, 50));
    ShowForm();
    g_log.clear();
    for (const int delta : {120, -240}) {
        const QPointF local(20, 20);
        QWheelEvent wheel(local, box->Widget()->mapToGlobal(local), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->Widget(), &wheel);
    }
    EXPECT_EQ((std::vector<std::string>{"box:WHEEL 120", "box:WHEEL -240"}), Take({"box:WHEEL"}));
}

TEST_F(MouseTest, DraggingStartsBeyondTheThresholdAndDropsOnAnAcceptingControl) {
    TLogControl *source = Add(form, "source", Bounds(10, 10, 40, 40));
    TLogControl *target = Add(form, "target", Bounds(100, 10, 40, 40));
    struct Drop : TObject {
        std::vector<std::string> seen;
        void Over(TObject *, TObject *, int, int, TDragState state, bool &accept) {
            seen.push_back("over " + std::to_string(state));
            accept = true;
        }
        void Dropped(TObject *, TObject *, int x, int y) {
            seen.push_back("drop " + std::to_string(x) + "," + std::to_string(y));
        }
    } drop;
    target->OnDragOver = TDragOverEvent(&drop, &Drop::Over);
    target->OnDragDrop = TDragDropEvent(&drop, &Drop::Dropped);
    ShowForm();
    QTest::mousePress(source->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    source->BeginDrag(false);
    QTest::mouseMove(form->Widget(), QPoint(17, 17)); // 2 pixels: not yet
    EXPECT_TRUE(drop.seen.empty());
    QTest::mouseMove(form->Widget(), QPoint(110, 20));
    QTest::mouseMove(form->Widget(), QPoint(112, 21));
    QTest::mouseRelease(form->Widget(), Qt::LeftButton, {}, QPoint(112, 21));
    EXPECT_EQ((std::vector<std::string>{"over 0", "over 2", "drop 12,11"}), drop.seen);
    EXPECT_FALSE(source->Dragging());
}

TEST_F(MouseTest, AHintShowsAfterThePauseAsTheControlAdjustsItAndGoesWithThePointer) {
    TLogControl *spinner = Add(form, "spinner", Bounds(10, 10, 50, 50));
    spinner->SetHint("Set Background Sound|Chooses the sound that plays behind the tone");
    spinner->SetShowHint(true);
    spinner->HintSuffix = "!";
    spinner->SetCursor(crHandPoint);
    TLogControl *quiet = Add(form, "quiet", Bounds(100, 10, 50, 50));
    quiet->SetHint("never shown"); // ShowHint is off
    const int32_t pause = HintPause();
    SetHintPause(20);
    ShowForm();
    // From a point of the form's own first: the window system drops a move to where an earlier
    // test left the pointer.
    QTest::mouseMove(form->Widget(), QPoint(80, 80));
    QTest::mouseMove(form->Widget(), QPoint(20, 20));
    EXPECT_EQ(Qt::PointingHandCursor, form->Widget()->cursor().shape());
    EXPECT_TRUE(ShownHint().empty()); // not before the pause
    EXPECT_TRUE(PumpUntil([] { return !ShownHint().empty(); }));
    EXPECT_EQ("Set Background Sound!", ShownHint());
    QTest::mouseMove(form->Widget(), QPoint(120, 20));
    EXPECT_TRUE(ShownHint().empty());
    EXPECT_EQ(Qt::ArrowCursor, form->Widget()->cursor().shape());
    Application->ProcessMessagesUntil([] { return false; }, 60);
    EXPECT_TRUE(ShownHint().empty());
    SetHintPause(pause);
}

// The hint is for the nearest control up the parents that shows hints, and its text is the
// nearest Hint up from there; the suffix says which control was asked.
TEST_F(MouseTest, AHintFallsBackToTheParents) {
    TLogControl *panel = Add(form, "panel", Bounds(10, 10, 120, 60));
    panel->SetHint("Tone Panel|Where the tone is set");
    panel->SetShowHint(true);
    panel->HintSuffix = "?";
    TLogControl *plain = Add(panel, "plain", Bounds(5, 5, 40, 40)); // no Hint of its own
    plain->HintSuffix = "!";
    TLogControl *quiet = Add(panel, "quiet", Bounds(60, 5, 40, 40));
    quiet->SetHint("Quiet");
    quiet->SetShowHint(false);
    quiet->HintSuffix = "!";
    const struct {
        QPoint at; // in the form
        const char *shown;
    } cases[] = {{QPoint(30, 30), "Tone Panel!"}, {QPoint(90, 30), "Tone Panel?"}};
    const int32_t pause = HintPause();
    SetHintPause(20);
    ShowForm();
    for (const auto &c : cases) {
        QTest::mouseMove(form->Widget(), c.at);
        EXPECT_TRUE(PumpUntil([] { return !ShownHint().empty(); })) << c.shown;
        EXPECT_EQ(c.shown, ShownHint());
        CancelHint();
    }
    SetHintPause(pause);
}

} // namespace
} // namespace controltest
