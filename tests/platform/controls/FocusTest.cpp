#include "tests/platform/controls/ControlFixture.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace controltest {

/// A control whose widget edits text by itself, as the standard edit does.
class TLineControl : public TWinControl {
    PLATFORM_CLASS(TWinControl)
    using TWinControl::TWinControl;
    QLineEdit *Line() const { return static_cast<QLineEdit *>(Widget()); }

protected:
    QWidget *CreateWidget(QWidget *parent) override { return new QLineEdit(parent); }
    bool WidgetHandlesInput() const override { return true; }
    void KeyPress(char16_t &key) override {
        if (key == u'x')
            key = 0; // swallowed: the widget never sees it
        inherited::KeyPress(key);
    }
};

PLATFORM_DESCRIBE(TLineControl, )

namespace {

class FocusTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        page = Add(form, "page", Bounds(0, 0, 200, 100));
        first = Add(page, "first", Bounds(10, 10, 30, 20));
        second = Add(page, "second", Bounds(50, 10, 30, 20));
        outside = Add(form, "outside", Bounds(10, 110, 30, 20));
        for (TLogControl *c : {first, second, outside})
            c->SetTabStop(true);
        FPrevious =
            SetMessageBoxHook([this](const std::string &text, const std::string &caption, UINT) {
                boxes.push_back(caption + "|" + text);
                return IDOK;
            });
    }
    void TearDown() override {
        SetMessageBoxHook(FPrevious);
        ControlTest::TearDown();
    }
    // Presses a key on the form's window, as the keyboard would.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form->Widget(), key, modifiers);
    }

    TLogControl *page, *first, *second, *outside;
    std::vector<std::string> boxes;

private:
    TMessageBoxHook FPrevious;
};

const std::vector<std::string> kFocus = {"ENTER", "EXIT", "SETFOCUS", "KILLFOCUS"};

TEST_F(FocusTest, TheFirstTabStopTakesTheFocusAndTabWalksTheTabOrder) {
    second->SetTabOrder(0); // second now comes before first inside the page
    ShowForm();
    EXPECT_EQ(second, form->ActiveControl());
    EXPECT_EQ((std::vector<std::string>{"page:ENTER", "second:ENTER", "second:SETFOCUS"}),
              Take(kFocus));
    Press(Qt::Key_Tab);
    EXPECT_EQ(first, form->ActiveControl());
    Press(Qt::Key_Tab); // out of the page: the page's exit follows its child's
    EXPECT_EQ((std::vector<std::string>{"second:EXIT", "second:KILLFOCUS", "first:ENTER",
                                        "first:SETFOCUS", "first:EXIT", "page:EXIT",
                                        "first:KILLFOCUS", "outside:ENTER", "outside:SETFOCUS"}),
              Take(kFocus));
    Press(Qt::Key_Tab); // wraps round
    EXPECT_EQ(second, form->ActiveControl());
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(outside, form->ActiveControl());
    // A control that wants the Tab key gets it as a key instead.
    outside->DialogCode = DLGC_WANTTAB;
    g_log.clear();
    Press(Qt::Key_Tab);
    EXPECT_EQ(outside, form->ActiveControl());
    EXPECT_EQ((std::vector<std::string>{"outside:KEYDOWN 9", "outside:CHAR 9"}),
              Take({"KEYDOWN", "CHAR"}));
}

TEST_F(FocusTest, EachDialogKeyIsKeptOnlyByItsOwnCodeBit) {
    // "All keys" keeps only the confirming and cancelling keys: a control answering arrows and
    // all keys (as the spinner does) still lets Tab move the focus.
    struct Case {
        Qt::Key key;
        LRESULT code;
        bool kept;
    };
    const Case cases[] = {
        {Qt::Key_Tab, DLGC_WANTARROWS | DLGC_WANTALLKEYS, false},
        {Qt::Key_Tab, DLGC_WANTTAB, true},
        {Qt::Key_Left, DLGC_WANTALLKEYS | DLGC_WANTTAB, false},
        {Qt::Key_Down, DLGC_WANTARROWS, true},
        {Qt::Key_Return, DLGC_WANTARROWS | DLGC_WANTTAB, false},
        {Qt::Key_Return, DLGC_WANTALLKEYS, true},
        {Qt::Key_Escape, DLGC_WANTALLKEYS, true},
    };
    ShowForm();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " with code " << c.code);
        first->SetFocus();
        first->DialogCode = c.code;
        g_log.clear();
        Press(c.key);
        const bool toDialog = form->ActiveControl() != first || !Take({"DIALOGKEY"}).empty();
        EXPECT_EQ(!c.kept, toDialog);
    }
}

TEST_F(FocusTest, ArrowsMoveTheFocusAmongTheFocusedControlsSiblingsTabStopsOrNot) {
    TLogControl *noStop = Add(page, "noStop", Bounds(90, 10, 10, 10));
    TLogControl *disabled = Add(page, "disabled", Bounds(110, 10, 10, 10));
    disabled->SetEnabled(false);
    struct Case {
        TLogControl *from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TLogControl *to;
    };
    const Case cases[] = {
        {first, Qt::Key_Right, {}, second},
        {second, Qt::Key_Down, {}, noStop}, // not a tab stop, still a sibling
        {noStop, Qt::Key_Right, {}, first}, // past the disabled one, round inside the page
        {first, Qt::Key_Left, {}, noStop},  // never out of the page
        {second, Qt::Key_Up, {}, first},
        {outside, Qt::Key_Down, {}, page}, // the form's own children
        {first, Qt::Key_Right, Qt::AltModifier, first},
    };
    ShowForm();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from->Name() << " key " << c.key);
        c.from->SetFocus();
        Press(c.key, c.modifiers);
        EXPECT_EQ(c.to, form->ActiveControl());
    }
}

TEST_F(FocusTest, TabSkipsHiddenDisabledAndNonStopControls) {
    TLogControl *hidden = Add(page, "hidden", Bounds(90, 10, 10, 10));
    TLogControl *disabled = Add(page, "disabled", Bounds(110, 10, 10, 10));
    TLogControl *noStop = Add(page, "noStop", Bounds(130, 10, 10, 10));
    for (TLogControl *c : {hidden, disabled})
        c->SetTabStop(true);
    hidden->Hide();
    disabled->SetEnabled(false);
    for (TLogControl *c : {first, second, hidden, disabled, noStop})
        c->SetTabOrder(0); // page order now noStop, disabled, hidden, second, first
    ShowForm();
    EXPECT_EQ(second, form->ActiveControl());
    Press(Qt::Key_Tab);
    EXPECT_EQ(first, form->ActiveControl());
    Press(Qt::Key_Tab);
    EXPECT_EQ(outside, form->ActiveControl());
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(second, form->ActiveControl());
}

// As the class library does: the form keeps the focus itself, and no control has it until Tab
// (or a click) gives it to one.
TEST_F(FocusTest, DisablingTheFocusedControlLeavesTheFocusWithTheForm) {
    ShowForm();
    first->SetFocus();
    g_log.clear();
    first->SetEnabled(false);
    EXPECT_EQ(nullptr, form->ActiveControl());
    EXPECT_EQ((std::vector<std::string>{"first:EXIT", "page:EXIT", "first:KILLFOCUS"}),
              Take(kFocus));
    Press(Qt::Key_Tab); // from nowhere: the first tab stop that can take it
    EXPECT_EQ(second, form->ActiveControl());
    first->SetEnabled(true); // enabling takes nothing back
    EXPECT_EQ(second, form->ActiveControl());
    page->SetEnabled(false); // a disabled parent: the focus leaves it, each exit fires once
    EXPECT_EQ(nullptr, form->ActiveControl());
    EXPECT_EQ((std::vector<std::string>{"page:ENTER", "second:ENTER", "second:SETFOCUS",
                                        "second:EXIT", "page:EXIT", "second:KILLFOCUS"}),
              Take(kFocus));
}

TEST_F(FocusTest, KeysGoToTheFocusedControlWithRepeatsAsExtraKeyDowns) {
    ShowForm();
    second->SetFocus();
    second->DialogCode = DLGC_WANTARROWS;
    g_log.clear();
    QTest::keyClick(form->Widget(), Qt::Key_A);
    QTest::keyClick(form->Widget(), Qt::Key_Return);
    QTest::keyPress(form->Widget(), Qt::Key_Left, Qt::ShiftModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier, QString(), true);
    QApplication::sendEvent(form->Widget(), &repeat);
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Left, Qt::ShiftModifier, QString(), true);
    QApplication::sendEvent(form->Widget(), &repeatUp);
    QTest::keyRelease(form->Widget(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ((std::vector<std::string>{"second:KEYDOWN 65", "second:CHAR 97", "second:KEYDOWN 13",
                                        "second:CHAR 13", "second:KEYDOWN 16 shift",
                                        "second:KEYDOWN 37 shift", "second:KEYDOWN 37 shift"}),
              Take({"KEYDOWN", "CHAR"}));
}

TEST_F(FocusTest, AWidgetThatEditsByItselfGetsTheKeysTheControlLetsThrough) {
    TLineControl *edit = Create<TLineControl>(form);
    edit->SetBounds(100, 40, 80, 20);
    edit->SetParent(page);
    edit->SetTabStop(true);
    ShowForm();
    edit->SetFocus();
    EXPECT_TRUE(edit->Line()->hasFocus());
    QTest::keyClicks(edit->Line(), "4x2");
    EXPECT_EQ("42", edit->Line()->text().toStdString());
    Press(Qt::Key_Tab); // the form's, not the widget's
    EXPECT_EQ(outside, form->ActiveControl());
    EXPECT_FALSE(edit->Line()->hasFocus());
}

TEST_F(FocusTest, AnExitHandlerThatTakesTheFocusBackWinsAndItsMessageBoxRaisesNoExit) {
    ShowForm();
    first->SetFocus();
    struct Guard : TObject {
        TWinControl *field;
        int exits = 0;
        void Exit(TObject *) {
            ++exits;
            MessageBoxW(nullptr, u"Bad entry", u"Entry Error", MB_OK);
            field->SetFocus();
        }
    } guard;
    guard.field = first;
    first->OnExit = TNotifyEvent(&guard, &Guard::Exit);
    g_log.clear();
    QTest::mousePress(second->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    second->SetFocus(); // as a control that takes the focus on a press does
    QTest::mouseRelease(second->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(1, guard.exits);
    EXPECT_EQ((std::vector<std::string>{"Entry Error|Bad entry"}), boxes);
    EXPECT_EQ(first, form->ActiveControl());
    EXPECT_EQ((std::vector<std::string>{"second:ENTER_MOUSE", "first:EXIT", "second:CANCELMODE"}),
              Take({"ENTER", "EXIT", "CANCELMODE"}));
}

TEST_F(FocusTest, HidingThePageOfTheFocusedControlMovesTheFocusOnAndExitsOnce) {
    ShowForm();
    second->SetFocus();
    int exits = 0;
    struct Counter : TObject {
        int *count;
        void Exit(TObject *) { ++*count; }
    } counter;
    counter.count = &exits;
    second->OnExit = TNotifyEvent(&counter, &Counter::Exit);
    g_log.clear();
    page->Hide();
    EXPECT_EQ(1, exits);
    EXPECT_EQ(outside, form->ActiveControl());
    EXPECT_FALSE(second->Showing());
    EXPECT_THROW(second->SetFocus(), EInvalidOperation);
    EXPECT_EQ(1, exits);
    // Nothing focusable left: the form keeps the focus itself.
    outside->SetEnabled(false);
    outside->Hide();
    EXPECT_EQ(nullptr, form->ActiveControl());
}

TEST_F(FocusTest, ShowingFollowsEveryParentAndIsAnnounced) {
    ShowForm();
    g_log.clear();
    page->Hide();
    EXPECT_EQ(
        (std::vector<std::string>{"page:SHOWING off", "first:SHOWING off", "second:SHOWING off"}),
        Take({"SHOWING"}));
    first->Hide();
    page->Show();
    EXPECT_EQ((std::vector<std::string>{"page:SHOWING on", "second:SHOWING on"}),
              Take({"SHOWING"}));
    EXPECT_FALSE(first->Showing());
    EXPECT_TRUE(first->Widget() != nullptr && first->Widget()->isHidden());
}

} // namespace
} // namespace controltest
