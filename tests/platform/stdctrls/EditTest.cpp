#include "platform/stdctrls/Edit.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Utf16.h"
#include "platform/stdctrls/Button.h"
#include "platform/stdctrls/EditLayout.h"
#include "platform/stdctrls/MeasuringCanvas.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MessageTarget.h"
#include "platform/ui/MouseMessages.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/WindowMessages.h"
#include "tests/platform/controls/ControlFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace controltest {
namespace {

// A key with its modifiers, or a message when `message` is not 0, or a method when `method` is
// set.
struct EditAction {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    UINT message = 0;
    void (TEdit::*method)() = nullptr;
};
const EditAction kCtrlC{Qt::Key_C, Qt::ControlModifier};
const EditAction kCtrlInsert{Qt::Key_Insert, Qt::ControlModifier};
const EditAction kCopy{Qt::Key_unknown, {}, WM_COPY};
const EditAction kCtrlX{Qt::Key_X, Qt::ControlModifier};
const EditAction kShiftDelete{Qt::Key_Delete, Qt::ShiftModifier};
const EditAction kCut{Qt::Key_unknown, {}, WM_CUT};
const EditAction kCtrlV{Qt::Key_V, Qt::ControlModifier};
const EditAction kShiftInsert{Qt::Key_Insert, Qt::ShiftModifier};
const EditAction kPaste{Qt::Key_unknown, {}, WM_PASTE};
const EditAction kClear{Qt::Key_unknown, {}, WM_CLEAR};
const EditAction kDelete{Qt::Key_Delete, {}};
const EditAction kBackspace{Qt::Key_Backspace, {}};
const EditAction kTypeA{Qt::Key_A, {}};
const EditAction kCtrlA{Qt::Key_A, Qt::ControlModifier};
const EditAction kCtrlZ{Qt::Key_Z, Qt::ControlModifier};
const EditAction kUndo{Qt::Key_unknown, {}, WM_UNDO};
const EditAction kCopyMethod{Qt::Key_unknown, {}, 0, &TEdit::CopyToClipboard};
const EditAction kCutMethod{Qt::Key_unknown, {}, 0, &TEdit::CutToClipboard};
const EditAction kPasteMethod{Qt::Key_unknown, {}, 0, &TEdit::PasteFromClipboard};
const EditAction kClearMethod{Qt::Key_unknown, {}, 0, &TEdit::ClearSelection};
const EditAction kUndoMethod{Qt::Key_unknown, {}, 0, &TEdit::Undo};

// The black of the caret; the tests draw the text in another colour.
constexpr QRgb kCaretColour = 0x000000;

class EditTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        FFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
        QGuiApplication::styleHints()->setCursorFlashTime(0); // a steady caret, unless a test asks
        FPreviousMenuHook =
            SetPopupMenuHook([this](const std::vector<TPopupMenuItem> &items, TPoint screen) {
                menus.push_back({items, screen});
                return menuAnswer;
            });
        edit = Create<TEdit>(form);
        edit->SetBounds(10, 10, 150, 24);
        edit->SetParent(form);
        edit->Font()->SetColor(clBlue);
        other = Create<TButton>(form);
        other->SetBounds(10, 60, 75, 25);
        other->SetParent(form);
        ShowForm();
        edit->SetFocus();
    }
    void TearDown() override {
        SetPopupMenuHook(FPreviousMenuHook);
        QGuiApplication::styleHints()->setCursorFlashTime(FFlashTime);
        ControlTest::TearDown();
    }

    void Do(const EditAction &action) {
        if (action.method != nullptr)
            (edit->*action.method)();
        else if (action.message != 0)
            edit->Perform(action.message, 0, 0);
        else
            QTest::keyClick(edit->Widget(), action.key, action.modifiers);
    }
    void Select(int32_t start, int32_t length) { edit->Perform(EM_SETSEL, start, start + length); }
    // The x of the boundary after `units` characters of a left-aligned text that fits.
    int32_t XAfter(const std::string &text) {
        TMeasuringCanvas canvas(edit->Font());
        return 3 + canvas.TextWidth(text); // inside the frame and the margin
    }
    // The columns of the edit, in form coordinates, that hold caret pixels.
    std::vector<int> CaretColumns() {
        const QImage shot = Grab();
        std::vector<int> columns;
        for (int x = edit->Left(); x < edit->Left() + edit->Width(); ++x)
            for (int y = edit->Top(); y < edit->Top() + edit->Height(); ++y)
                if ((shot.pixel(x, y) & 0xFFFFFF) == kCaretColour) {
                    columns.push_back(x);
                    break;
                }
        return columns;
    }
    // Saves what the form shows as `name` when SV_RENDER_DIR names a folder.
    void Render(const char *name) {
        if (const char *dir = std::getenv("SV_RENDER_DIR"))
            Grab().save(QString::fromUtf8(dir) + "/" + name);
    }

    struct Menu {
        std::vector<TPopupMenuItem> items;
        TPoint screen;
    };
    TEdit *edit = nullptr;
    TButton *other = nullptr;
    std::vector<Menu> menus;
    UINT menuAnswer = 0;

private:
    int FFlashTime = 0;
    TPopupMenuHook FPreviousMenuHook;
};

} // namespace

TEST_F(EditTest, CommandsByKeyAndMessageMeetSelectionClipboardAndSettings) {
    struct Case {
        const char *name;
        EditAction action;
        int32_t selStart, selLength; // before, in "528.00"
        const char *clipboard;       // before
        const char *text;            // after
        int32_t caret;               // after
        const char *clipboardAfter;
        void (*setup)(TEdit *) = nullptr;
    };
    const auto readOnly = [](TEdit *e) { e->SetReadOnly(true); };
    const auto maxFive = [](TEdit *e) { e->SetMaxLength(5); };
    const auto upper = [](TEdit *e) { e->SetCharCase(ecUpperCase); };
    const auto password = [](TEdit *e) { e->SetPasswordChar(u'*'); };
    const Case cases[] = {
        {"Ctrl+C", kCtrlC, 0, 3, "xy", "528.00", 3, "528"},
        {"Ctrl+Insert", kCtrlInsert, 0, 3, "xy", "528.00", 3, "528"},
        {"WM_COPY", kCopy, 0, 3, "xy", "528.00", 3, "528"},
        {"CopyToClipboard", kCopyMethod, 0, 3, "xy", "528.00", 3, "528"},
        {"copy without a selection", kCtrlC, 2, 0, "xy", "528.00", 2, "xy"},
        {"Ctrl+X", kCtrlX, 0, 3, "xy", ".00", 0, "528"},
        {"Shift+Delete", kShiftDelete, 0, 3, "xy", ".00", 0, "528"},
        {"WM_CUT", kCut, 0, 3, "xy", ".00", 0, "528"},
        {"CutToClipboard", kCutMethod, 0, 3, "xy", ".00", 0, "528"},
        {"Ctrl+V", kCtrlV, 0, 3, "xy", "xy.00", 2, "xy"},
        {"Shift+Insert", kShiftInsert, 0, 3, "xy", "xy.00", 2, "xy"},
        {"WM_PASTE", kPaste, 0, 3, "xy", "xy.00", 2, "xy"},
        {"PasteFromClipboard", kPasteMethod, 0, 3, "xy", "xy.00", 2, "xy"},
        {"paste at the caret", kCtrlV, 6, 0, "1", "528.001", 7, "1"},
        {"paste keeps the first line", kCtrlV, 0, 6, "33\r\n0", "33", 2, "33\r\n0"},
        {"paste of nothing keeps the selection", kCtrlV, 0, 3, "", "528.00", 3, ""},
        {"WM_CLEAR", kClear, 0, 3, "xy", ".00", 0, "xy"},
        {"ClearSelection", kClearMethod, 0, 3, "xy", ".00", 0, "xy"},
        {"Delete", kDelete, 0, 0, "xy", "28.00", 0, "xy"},
        {"Ctrl+A", kCtrlA, 2, 0, "xy", "528.00", 6, "xy"},
        {"read-only copies", kCtrlC, 0, 3, "xy", "528.00", 3, "528", readOnly},
        {"read-only cut", kCtrlX, 0, 3, "xy", "528.00", 3, "xy", readOnly},
        {"read-only WM_CUT", kCut, 0, 3, "xy", "528.00", 3, "xy", readOnly},
        {"read-only paste", kCtrlV, 0, 3, "xy", "528.00", 3, "xy", readOnly},
        {"read-only typing", kTypeA, 0, 3, "xy", "528.00", 3, "xy", readOnly},
        {"read-only Backspace", kBackspace, 3, 0, "xy", "528.00", 3, "xy", readOnly},
        {"read-only Delete", kDelete, 0, 0, "xy", "528.00", 0, "xy", readOnly},
        {"read-only WM_CLEAR", kClear, 0, 3, "xy", "528.00", 3, "xy", readOnly},
        {"read-only ClearSelection", kClearMethod, 0, 3, "xy", "528.00", 3, "xy", readOnly},
        {"full: typing refused", kTypeA, 5, 0, "xy", "528.00", 5, "xy", maxFive},
        {"full: paste refused", kCtrlV, 5, 0, "xy", "528.00", 5, "xy", maxFive},
        {"over the limit: paste over a selection refused", kCtrlV, 0, 1, "xy", "528.00", 1, "xy",
         maxFive},
        {"over the limit: typing over a selection refused", kTypeA, 0, 1, "xy", "528.00", 1, "xy",
         maxFive},
        {"paste cut to the room", kCtrlV, 0, 3, "wxyz", "wx.00", 2, "wxyz", maxFive},
        {"typing over a selection", kTypeA, 0, 3, "xy", "a.00", 1, "xy", maxFive},
        {"upper case typed", kTypeA, 0, 3, "xy", "A.00", 1, "xy", upper},
        {"upper case pasted", kCtrlV, 0, 3, "xy", "XY.00", 2, "xy", upper},
        {"upper case keeps each character one", kCtrlV, 0, 3, "straße", "STRAßE.00", 6, "straße",
         upper},
        {"password: no copy", kCtrlC, 0, 3, "xy", "528.00", 3, "xy", password},
        {"password: no cut", kCtrlX, 0, 3, "xy", "528.00", 3, "xy", password},
        {"password: paste", kCtrlV, 0, 3, "xy", "xy.00", 2, "xy", password},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetReadOnly(false);
        edit->SetMaxLength(0);
        edit->SetCharCase(ecNormal);
        edit->SetPasswordChar(0);
        edit->SetText("528.00");
        if (c.setup != nullptr)
            c.setup(edit);
        Clipboard()->SetAsText(c.clipboard);
        Select(c.selStart, c.selLength);
        Do(c.action);
        EXPECT_EQ(edit->Text(), c.text);
        EXPECT_EQ(edit->CaretPos(), c.caret);
        EXPECT_EQ(Clipboard()->AsText(), c.clipboardAfter);
    }
    // The clipboard's text reaches the desktop as plain text.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "xy");
}

TEST_F(EditTest, OneLevelOfUndoThatASecondUndoRedoes) {
    struct Case {
        const char *name;
        std::vector<EditAction> change; // from "528.00" all selected
        const char *changed;
        EditAction undo;
    };
    const Case cases[] = {
        {"typing", {kTypeA, kTypeA, kTypeA}, "aaa", kCtrlZ},
        {"typing and correcting", {kTypeA, kTypeA, kBackspace, kTypeA}, "aa", kUndo},
        {"a paste", {kCtrlV}, "xy", kCtrlZ},
        {"a cut", {kCtrlX}, "", kUndo},
        {"a cleared selection", {kClear}, "", kUndoMethod},
        {"Backspaces",
         {kCtrlA, {Qt::Key_End, {}}, kBackspace, kBackspace, kBackspace},
         "528",
         kCtrlZ},
        {"Deletes", {{Qt::Key_Home, {}}, kDelete, kDelete}, "8.00", kUndo},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetText("528.00");
        Clipboard()->SetAsText("xy");
        EXPECT_FALSE(edit->CanUndo()) << "text set by the program";
        EXPECT_FALSE(edit->Modified());
        edit->SelectAll();
        for (const EditAction &action : c.change)
            Do(action);
        EXPECT_EQ(edit->Text(), c.changed);
        EXPECT_TRUE(edit->Modified());
        EXPECT_TRUE(edit->CanUndo());
        Do(c.undo);
        EXPECT_EQ(edit->Text(), "528.00");
        Do(c.undo);
        EXPECT_EQ(edit->Text(), c.changed) << "the second undo redoes";
    }
    // What an undo puts back comes selected.
    edit->SetText("528.00");
    edit->SelectAll();
    Do(kTypeA);
    EXPECT_EQ(edit->Perform(EM_UNDO, 0, 0), 1);
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 6);
    // Forgotten, or read-only: nothing to undo.
    edit->ClearUndo();
    EXPECT_EQ(edit->Perform(EM_CANUNDO, 0, 0), 0);
    EXPECT_EQ(edit->Perform(EM_UNDO, 0, 0), 0);
    Do(kTypeA);
    edit->SetReadOnly(true);
    edit->Undo();
    EXPECT_EQ(edit->Text(), "a");
}

TEST_F(EditTest, TheMouseSelectsByDragDoubleClickAndShiftClick) {
    edit->SetText("440 528.00");
    const int y = 12;
    QWindow *window = form->Widget()->windowHandle();
    const auto inForm = [&](int x) { return QPoint(edit->Left() + x, edit->Top() + y); };
    // Pressed before "440", dragged to after it.
    QTest::mousePress(window, Qt::LeftButton, {}, inForm(XAfter("")));
    QTest::mouseMove(window, inForm(XAfter("440")));
    QTest::mouseRelease(window, Qt::LeftButton, {}, inForm(XAfter("440")));
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 3);
    EXPECT_EQ(edit->CaretPos(), 3);
    // Shift+click extends from the anchor.
    QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, inForm(XAfter("440 528")));
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 7);
    // A plain move after the release selects nothing more.
    QTest::mouseMove(window, inForm(XAfter("4")));
    EXPECT_EQ(edit->SelLength(), 7);
    struct Case {
        const char *at;
        int32_t start, length;
    } const words[] = {
        {"440 5", 4, 6}, // the last word
        {"4", 0, 4},     // a word takes its blank
    };
    for (const auto &c : words) {
        SCOPED_TRACE(c.at);
        QTest::mouseDClick(window, Qt::LeftButton, {}, inForm(XAfter(c.at)));
        EXPECT_EQ(edit->SelStart(), c.start);
        EXPECT_EQ(edit->SelLength(), c.length);
    }
    Render("edit-selection.png");
    // The selection shows while focused; after the focus left only without HideSelection.
    const QRgb highlight = QtColorOf(ColorToRGB(clHighlight)).rgb() & 0xFFFFFF;
    const auto shown = [&] {
        const QImage shot = Grab();
        int lit = 0;
        for (int x = edit->Left(); x < edit->Left() + edit->Width(); ++x)
            lit += (shot.pixel(x, edit->Top() + y) & 0xFFFFFF) == highlight;
        return lit > 3;
    };
    EXPECT_TRUE(shown());
    other->SetFocus();
    EXPECT_FALSE(shown());
    edit->SetHideSelection(false);
    EXPECT_TRUE(shown());
}

TEST_F(EditTest, TheCaretStaysInTheFieldAsAWideTextScrolls) {
    std::string wide;
    TMeasuringCanvas canvas(edit->Font());
    while (canvas.TextWidth(wide) < 3 * edit->Width())
        wide += "1234567890";
    const int inside = edit->Left() + 1, outside = edit->Left() + edit->Width() - 1;
    edit->SetText(wide);
    struct Case {
        const char *name;
        EditAction key;
        int leftmost, rightmost; // where the caret may be, in form coordinates
    };
    const Case cases[] = {
        {"End", {Qt::Key_End, {}}, outside - 12, outside - 1},
        {"Home", {Qt::Key_Home, {}}, inside, inside + 3},
        {"typed at Home", kTypeA, inside, edit->Left() + edit->Width() / 2},
        {"End again", {Qt::Key_End, {}}, outside - 12, outside - 1},
        {"back at the end", kBackspace, outside - 12, outside - 1},
        {"left from the end", {Qt::Key_Left, {}}, inside, outside - 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Do(c.key);
        const std::vector<int> columns = CaretColumns();
        ASSERT_EQ(columns.size(), 1u);
        EXPECT_GE(columns[0], c.leftmost);
        EXPECT_LE(columns[0], c.rightmost);
        if (c.name == std::string("End"))
            Render("edit-scrolled-end.png");
        if (c.name == std::string("Home"))
            Render("edit-scrolled-home.png");
    }
    // A text that fits starts at the left edge again, and a centred one is centred.
    edit->SetText("440");
    Do({Qt::Key_End, {}});
    EXPECT_EQ(CaretColumns(), std::vector<int>{edit->Left() + XAfter("440")});
    edit->SetAlignment(taCenter);
    const std::vector<int> centred = CaretColumns();
    ASSERT_EQ(centred.size(), 1u);
    EXPECT_NEAR(centred[0], edit->Left() + edit->Width() / 2 + canvas.TextWidth("440") / 2, 2);
}

TEST_F(EditTest, TheCaretBlinksAtTheDesktopsFlashTimeAndHidesWithoutTheFocus) {
    QGuiApplication::styleHints()->setCursorFlashTime(1000);
    EXPECT_EQ(GetCaretBlinkTime(), 500u); // shown half the flash time, hidden the other half
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    EXPECT_EQ(GetCaretBlinkTime(), 0u);

    // A flash time no test outlasts: only the ticks the test sends blink the caret.
    QGuiApplication::styleHints()->setCursorFlashTime(2000000000);
    other->SetFocus();
    const std::size_t timers = RunningTimerCount();
    edit->SetText("440");
    edit->SetFocus();
    Do({Qt::Key_End, {}});
    EXPECT_EQ(RunningTimerCount(), timers + 1);
    EXPECT_EQ(CaretColumns().size(), 1u);
    Render("edit-caret-on.png");
    edit->Perform(WM_TIMER, TEdit::kCaretBlinkTimer, 0);
    EXPECT_TRUE(CaretColumns().empty());
    Render("edit-caret-off.png");
    edit->Perform(WM_TIMER, TEdit::kCaretBlinkTimer, 0);
    EXPECT_EQ(CaretColumns().size(), 1u);
    edit->Perform(WM_TIMER, TEdit::kCaretBlinkTimer, 0);
    Do({Qt::Key_Left, {}}); // a move shows it at once
    EXPECT_EQ(CaretColumns().size(), 1u);
    other->SetFocus();
    EXPECT_EQ(RunningTimerCount(), timers);
    EXPECT_TRUE(CaretColumns().empty());
}

TEST_F(EditTest, TheContextMenuEnablesWhatTheStateAllows) {
    // Undo, Cut, Copy, Paste, Delete, Select All: enabled or not.
    using States = std::array<bool, 6>;
    struct Case {
        const char *name;
        const char *text;
        int32_t selStart, selLength;
        const char *clipboard;
        bool changed, readOnly, password;
        States enabled;
    };
    const Case cases[] = {
        {"nothing selected", "528.00", 2, 0, "", false, false, false, {0, 0, 0, 0, 0, 1}},
        {"a selection", "528.00", 0, 3, "xy", false, false, false, {0, 1, 1, 1, 1, 1}},
        {"everything selected", "528.00", 0, 6, "", false, false, false, {0, 1, 1, 0, 1, 0}},
        {"empty", "", 0, 0, "xy", false, false, false, {0, 0, 0, 1, 0, 0}},
        {"after a change", "528.00", 0, 0, "", true, false, false, {1, 0, 0, 0, 0, 1}},
        {"read-only", "528.00", 0, 3, "xy", true, true, false, {0, 0, 1, 0, 0, 1}},
        {"password", "528.00", 0, 3, "xy", false, false, true, {0, 0, 0, 1, 1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetReadOnly(false);
        edit->SetPasswordChar(0);
        edit->SetText(c.text);
        if (c.changed) {
            Do(kTypeA);
            Do(kBackspace); // back to the text, with a change to undo
        }
        edit->SetReadOnly(c.readOnly);
        edit->SetPasswordChar(c.password ? u'*' : 0);
        if (*c.clipboard != '\0')
            Clipboard()->SetAsText(c.clipboard);
        else
            Clipboard()->Clear();
        Select(c.selStart, c.selLength);
        menus.clear();
        edit->Perform(WM_CONTEXTMENU, 0, -1);
        ASSERT_EQ(menus.size(), 1u);
        States enabled{};
        std::size_t next = 0;
        for (const TPopupMenuItem &item : menus[0].items)
            if (item.Command != 0)
                enabled[next++] = item.Enabled;
        ASSERT_EQ(next, enabled.size());
        EXPECT_EQ(enabled, c.enabled);
    }
}

TEST_F(EditTest, TheContextMenuOpensByMouseAndKeysUnlessOnContextPopupTakesIt) {
    struct Popup : TObject {
        bool handle = false;
        int seen = 0;
        void ContextPopup(TObject *, TPoint, bool &handled) {
            ++seen;
            handled = handle;
        }
    } popup;
    edit->OnContextPopup = TContextPopupEvent(&popup, &Popup::ContextPopup);
    edit->SetText("528.00");
    other->SetFocus();
    QTest::mouseClick(edit->Widget(), Qt::RightButton, {}, QPoint(20, 12));
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].screen, edit->ClientToScreen(Point(20, 12)));
    EXPECT_TRUE(edit->Focused()); // the menu is the focused edit's
    QTest::keyClick(edit->Widget(), Qt::Key_Menu);
    QTest::keyClick(edit->Widget(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(popup.seen, 3);
    popup.handle = true;
    QTest::keyClick(edit->Widget(), Qt::Key_Menu);
    EXPECT_EQ(menus.size(), 3u);
    popup.handle = false;
    // A chosen command runs.
    edit->SetText("528.00");
    menuAnswer = EM_SETSEL;
    QTest::keyClick(edit->Widget(), Qt::Key_Menu);
    EXPECT_EQ(edit->SelLength(), 6);
    menuAnswer = WM_CUT;
    QTest::keyClick(edit->Widget(), Qt::Key_Menu);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(Clipboard()->AsText(), "528.00");
    menuAnswer = WM_UNDO;
    QTest::keyClick(edit->Widget(), Qt::Key_Menu);
    EXPECT_EQ(edit->Text(), "528.00");
}

// The real menu, as the user sees it: looked at and closed from inside its own loop.
TEST_F(EditTest, TheContextMenuShows) {
    SetPopupMenuHook(nullptr);
    edit->SetText("528.00");
    Select(0, 3);
    Clipboard()->Clear();
    std::vector<std::pair<std::string, bool>> actions;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                actions.emplace_back(action->text().toStdString(), action->isEnabled());
        if (const char *dir = std::getenv("SV_RENDER_DIR"))
            menu->grab().save(QString::fromUtf8(dir) + "/edit-context-menu.png");
        menu->hide();
    });
    edit->Perform(WM_CONTEXTMENU, 0, -1);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"&Undo", false},  {"Cu&t", true},    {"&Copy", true},
        {"&Paste", false}, {"&Delete", true}, {"Select &All", true},
    };
    EXPECT_EQ(actions, expected);
    EXPECT_EQ(edit->Text(), "528.00"); // closed without a choice
}

TEST_F(EditTest, AutoSelectSelectsAllWhenEnteredByTabNotByClick) {
    edit->SetText("528.00");
    for (const bool autoSelect : {true, false}) {
        SCOPED_TRACE(autoSelect);
        edit->SetAutoSelect(autoSelect);
        other->SetFocus();
        Select(1, 0);
        QTest::keyClick(other->Widget(), Qt::Key_Tab);
        ASSERT_TRUE(edit->Focused());
        EXPECT_EQ(edit->SelLength(), autoSelect ? 6 : 0);
        other->SetFocus();
        QTest::mouseClick(edit->Widget(), Qt::LeftButton, {}, QPoint(XAfter("52"), 12));
        EXPECT_EQ(edit->SelLength(), 0);
        EXPECT_EQ(edit->CaretPos(), 2);
    }
}

TEST_F(EditTest, CharCaseTurnsTheTextAndPasswordCharHidesIt) {
    edit->SetText("Abc");
    edit->SetCharCase(ecLowerCase);
    EXPECT_EQ(edit->Text(), "abc");
    edit->SetText("XyZ");
    EXPECT_EQ(edit->Text(), "xyz");
    // One character to one, beyond 16 bits too; a typed "ß" fits a limit of 1.
    edit->SetCharCase(ecUpperCase);
    edit->SetText("stra\u00DFe \U00010428");
    EXPECT_EQ(edit->Text(), "STRA\u00DFE \U00010400");
    edit->SetText("");
    edit->SetMaxLength(1);
    edit->Perform(WM_CHAR, u'\u00DF', 0);
    EXPECT_EQ(edit->Text(), "\u00DF");
    edit->SetMaxLength(0);
    edit->SetCharCase(ecNormal);
    edit->SetPasswordChar(u'*');
    edit->SetText("528");
    Render("edit-password.png");
    // Only the stars show: as wide as three of them.
    Do({Qt::Key_End, {}});
    TMeasuringCanvas canvas(edit->Font());
    EXPECT_EQ(CaretColumns(), std::vector<int>{edit->Left() + XAfter("***")});
    EXPECT_EQ(edit->Text(), "528");
}

TEST_F(EditTest, NarrowFieldsAndDeepBevelsPaint) {
    struct Case {
        const char *name;
        int width;
        TBevelKind kind;
        int32_t bevel;
    };
    const Case cases[] = {
        {"narrower than its margins", 5, bkNone, 1},
        {"just its margins", 7, bkNone, 1},
        {"a bevel deeper than the field", 150, bkSoft, 40},
        {"a stored bevel at the limit", 150, bkSoft, INT32_MAX},
        {"a flat bevel near the limit", 150, bkFlat, INT32_MAX - 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetBounds(10, 10, c.width, 24);
        edit->SetBevelKind(c.kind);
        edit->SetBevelWidth(c.bevel);
        edit->SetText("528.00 Hz");
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home})
            QTest::keyClick(edit->Widget(), key);
        EXPECT_LE(CaretColumns().size(), 1u);
        EXPECT_EQ(edit->BevelWidth(), c.bevel) << "the stored width is kept";
        if (c.width == 5)
            Render("edit-narrow.png");
    }
}

// Whole characters: a surrogate pair, a base with its combining marks and a flag (two
// regional indicators) are each one step for the keys, a click and the MaxLength cut.
TEST_F(EditTest, KeysClicksAndMaxLengthStepOverWholeCharacters) {
    const EditAction kLeft{Qt::Key_Left, {}}, kRight{Qt::Key_Right, {}};
    struct Case {
        const char *name;
        const char *text;
        int32_t caret; // before, in UTF-16 units
        EditAction key;
        const char *textAfter;
        int32_t caretAfter;
    };
    std::string flags; // 20 flags: a lone indicator after them is a character of its own
    for (int i = 0; i < 20; ++i)
        flags += "\U0001F1EB\U0001F1F7";
    const std::string flagsAndOne = flags + "\U0001F1E9";
    const std::string nineteenFlags = flags.substr(0, flags.size() / 20 * 19);
    const Case cases[] = {
        {"left over a pair", "a\U0001F600", 3, kLeft, "a\U0001F600", 1},
        {"right over a pair", "a\U0001F600b", 1, kRight, "a\U0001F600b", 3},
        {"backspace takes a pair", "a\U0001F600", 3, kBackspace, "a", 1},
        {"delete takes a pair", "\U0001F600b", 0, kDelete, "b", 0},
        {"left over a base and its mark", "xe\u0301", 3, kLeft, "xe\u0301", 1},
        {"right over a base and two marks", "e\u0301\u0302x", 0, kRight, "e\u0301\u0302x", 3},
        {"backspace takes the mark's base", "xe\u0301", 3, kBackspace, "x", 1},
        {"delete takes the base's mark", "e\u0301x", 0, kDelete, "x", 0},
        {"right over a flag", "\U0001F1EB\U0001F1F7x", 0, kRight, "\U0001F1EB\U0001F1F7x", 4},
        {"backspace takes a flag", "x\U0001F1EB\U0001F1F7", 5, kBackspace, "x", 1},
        {"backspace after 41 indicators", flagsAndOne.c_str(), 82, kBackspace, flags.c_str(), 80},
        {"backspace after 40 indicators", flags.c_str(), 80, kBackspace, nineteenFlags.c_str(), 76},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetText(c.text);
        Select(c.caret, 0);
        Do(c.key);
        EXPECT_EQ(edit->Text(), c.textAfter);
        EXPECT_EQ(edit->CaretPos(), c.caretAfter);
    }

    // A paste cut to MaxLength ends before the character that does not fit whole.
    const struct {
        int32_t maxLength;
        const char *pasted, *textAfter;
    } pastes[] = {
        {3, "ab\U0001F600", "ab"},
        {4, "ab\U0001F600", "ab\U0001F600"},
        {2, "ae\u0301", "a"},
    };
    for (const auto &p : pastes) {
        SCOPED_TRACE(p.pasted);
        edit->SetMaxLength(0);
        edit->SetText("");
        edit->SetMaxLength(p.maxLength);
        Clipboard()->SetAsText(p.pasted);
        Do(kPaste);
        EXPECT_EQ(edit->Text(), p.textAfter);
    }
    edit->SetMaxLength(0);

    // A click anywhere over the characters lands between them, never inside one.
    QWindow *window = form->Widget()->windowHandle();
    for (const char *text : {"\U0001F600\U0001F600\U0001F600", "e\u0301e\u0301e\u0301"}) {
        SCOPED_TRACE(text);
        edit->SetText(text);
        ASSERT_GT(XAfter(text), XAfter("") + 6);
        for (int x = XAfter(""); x <= XAfter(text); ++x) {
            QTest::mouseClick(window, Qt::LeftButton, {},
                              QPoint(edit->Left() + x, edit->Top() + 12));
            EXPECT_EQ(edit->CaretPos() % 2, 0) << "clicked at " << x;
        }
    }
}

// Taking a flag's half before a long run of flags pairs the whole run anew: the measured runs
// are cut anew over it, so that every position the layout finds lies between two flags.
TEST_F(EditTest, AChangeBeforeARunOfFlagsCutsItsRunsAnew) {
    std::u16string flags;
    for (int i = 0; i < 100; ++i)
        flags += u"\U0001F1EB\U0001F1F7";
    TMeasuringCanvas canvas(edit->Font());
    TEditLayout layout;
    layout.Update(canvas, u"\U0001F1E9" + flags, 0);
    layout.TextChanged();
    layout.Update(canvas, flags, 0);
    std::vector<int32_t> insideFlags;
    for (int x = 0; x <= layout.WidthOf(canvas, int32_t(flags.size())); ++x)
        if (layout.PositionAt(canvas, x) % 4 != 0)
            insideFlags.push_back(x);
    EXPECT_TRUE(insideFlags.empty()) << insideFlags.size() << " x, the first " << insideFlags[0];
}

// A character beyond 16 bits typed by one key comes as two units: it goes in whole, in the
// edit's case and behind its password character, or not at all; never half of it.
TEST_F(EditTest, ATypedCharacterGoesInWholeOrNotAtAll) {
    struct Case {
        const char *name;
        TEditCharCase charCase;
        char16_t passwordChar;
        int32_t maxLength;
        const char16_t *typed;
        const char *textAfter; // from "ab"
    };
    const Case cases[] = {
        {"one unit of room", ecNormal, 0, 3, u"\U0001F600", "ab"},
        {"two units of room", ecNormal, 0, 4, u"\U0001F600", "ab\U0001F600"},
        {"no limit", ecNormal, 0, 0, u"\U0001F600", "ab\U0001F600"},
        {"upper case", ecUpperCase, 0, 4, u"\U00010428", "AB\U00010400"},
        {"lower case", ecLowerCase, 0, 4, u"\U00010400", "ab\U00010428"},
        {"upper case without room", ecUpperCase, 0, 3, u"\U00010428", "AB"},
        {"hidden, one unit of room", ecNormal, u'*', 3, u"\U0001F600", "ab"},
        {"hidden, two units of room", ecNormal, u'*', 4, u"\U0001F600", "ab\U0001F600"},
    };
    const auto type = [&](const char16_t *typed) {
        for (const QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(kind, Qt::Key_unknown, {}, QString::fromUtf16(typed));
            QCoreApplication::sendEvent(edit->Widget(), &event);
        }
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetMaxLength(0);
        edit->SetPasswordChar(c.passwordChar);
        edit->SetCharCase(c.charCase);
        edit->SetText("ab");
        edit->SetMaxLength(c.maxLength);
        Select(2, 0);
        type(c.typed);
        EXPECT_EQ(edit->Text(), c.textAfter);
        EXPECT_EQ(edit->CaretPos(), int32_t(ToUtf16(c.textAfter).size()));
        edit->Undo();
        EXPECT_EQ(edit->Text(), c.charCase == ecUpperCase ? "AB" : "ab") << "one step back";
    }

    // Halves sent alone: a first half waits for its second, and goes without it.
    edit->SetMaxLength(0);
    edit->SetPasswordChar(0);
    edit->SetCharCase(ecNormal);
    edit->SetText("ab");
    Select(2, 0);
    edit->Perform(WM_CHAR, 0xD83D, 0);
    EXPECT_EQ(edit->Text(), "ab");
    edit->Perform(WM_CHAR, u'x', 0);
    edit->Perform(WM_CHAR, 0xDE00, 0);
    EXPECT_EQ(edit->Text(), "abx");
}

// A long text costs what shows: the edit measures it once, then a click, a drag step, a
// keystroke or a blink measures a few dozen characters around the caret whatever the length.
TEST_F(EditTest, ALongTextIsMeasuredOnceAndThenOnlyWhereItChanges) {
    // Within a few runs of characters near the caret: well under the shortest text below.
    constexpr uint64_t kFewRuns = 1024;
    QWindow *window = form->Widget()->windowHandle();
    const int y = edit->Top() + 12;
    for (const std::size_t length :
         {std::size_t(1000), std::size_t(100000), std::size_t(1000000)}) {
        SCOPED_TRACE(length);
        std::string text;
        while (text.size() < length)
            text += "Sonvexa 528.00 Hz, ";
        text.resize(length);
        edit->SetText(text);
        Do({Qt::Key_End, {}});
        Grab(); // the first paint measures the text once
        const uint64_t before = edit->MeasuredUnits();

        const int x = edit->Left() + edit->Width() / 2;
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseMove(window, QPoint(x - 7, y));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(x - 7, y));
        EXPECT_LE(edit->MeasuredUnits() - before, kFewRuns) << "a click and a drag step";
        EXPECT_GT(edit->SelLength(), 0);
        EXPECT_LT(edit->SelLength(), 4);
        // The caret stands where the pointer let go: placing and painting agree.
        Select(edit->CaretPos(), 0);
        const std::vector<int> columns = CaretColumns();
        ASSERT_EQ(columns.size(), 1u);
        EXPECT_NEAR(columns[0], x - 7, 5);

        const uint64_t typed = edit->MeasuredUnits();
        Do(kTypeA);
        Grab();
        EXPECT_LE(edit->MeasuredUnits() - typed, kFewRuns) << "a keystroke";

        const uint64_t blinked = edit->MeasuredUnits();
        for (int blink = 0; blink < 2; ++blink) {
            edit->Perform(WM_TIMER, TEdit::kCaretBlinkTimer, 0);
            Grab();
        }
        EXPECT_LE(edit->MeasuredUnits() - blinked, kFewRuns) << "two blinks";
    }
}

TEST_F(EditTest, ShortcutsWorkOnANonLatinLayoutAndChordsTypeNothingPrintable) {
    // The events other layouts give: the key (a Cyrillic or Greek letter, or a mark) and its
    // text, with the desktop's scan code of the key's place.
    struct Case {
        const char *name;
        int key;
        quint32 scanCode;
        const char16_t *typed;
        Qt::KeyboardModifiers modifiers;
        const char *text; // after, from "528.00" with "528" selected and "440" on the clipboard
        int32_t selLength;
        const char *clipboard;
        uint16_t virtualKey;
        const char16_t *characters; // what reaches the edit as typed characters
    };
    const auto ctrl = Qt::ControlModifier;
    const Case cases[] = {
        {"Ctrl+C", 0x421, 54, u"\u0441", ctrl, "528.00", 3, "528", 'C', u"\x03"},
        {"Ctrl+V", 0x41C, 55, u"\u043C", ctrl, "440.00", 0, "440", 'V', u"\x16"},
        {"Ctrl+Shift+V", 0x41C, 55, u"\u041C", ctrl | Qt::ShiftModifier, "440.00", 0, "440", 'V',
         u"\x16"},
        {"Ctrl+X", 0x427, 53, u"\u0447", ctrl, ".00", 0, "528", 'X', u"\x18"},
        {"Ctrl+A", 0x424, 38, u"\u0444", ctrl, "528.00", 6, "440", 'A', u"\x01"},
        {"the letter typed", 0x421, 54, u"\u0441", {}, "\u0441.00", 0, "440", 'C', u"\u0441"},
        {"Greek Ctrl+C", 0x3A8, 54, u"\u03C8", ctrl, "528.00", 3, "528", 'C', u"\x03"},
        {"Greek Ctrl+V", 0x3A9, 55, u"\u03C9", ctrl, "440.00", 0, "440", 'V', u"\x16"},
        {"Ctrl and a digit", Qt::Key_1, 10, u"1", ctrl, "528.00", 3, "440", '1', u""},
        {"Ctrl and a mark", Qt::Key_Period, 60, u".", ctrl, "528.00", 3, "440", 0, u""},
        // A mark at a letter's place keeps its meaning: no Ctrl+M (Enter), Ctrl+Z or Ctrl+E.
        {"AZERTY Ctrl+','", Qt::Key_Comma, 58, u",", ctrl, "528.00", 3, "440", 0, u""},
        {"Dvorak Ctrl+';'", Qt::Key_Semicolon, 52, u";", ctrl, "528.00", 3, "440", 0, u""},
        {"Dvorak Ctrl+'.'", Qt::Key_Period, 26, u".", ctrl, "528.00", 3, "440", 0, u""},
        // The desktop's Ctrl+3 is Escape; the platform's is nothing, its Ctrl+[ is Escape.
        {"Ctrl+3", Qt::Key_3, 12, u"\x1B", ctrl, "528.00", 3, "440", '3', u""},
        {"Ctrl+[", Qt::Key_BracketLeft, 34, u"\x1B", ctrl, "528.00", 3, "440", 0, u"\x1B"},
    };
    struct KeySeen : TObject {
        uint16_t key = 0;
        std::u16string characters;
        void KeyDown(TObject *, uint16_t &key_, TShiftState) { key = key_; }
        void KeyPress(TObject *, char16_t &ch) { characters += ch; }
    } seen;
    edit->OnKeyDown = TKeyEvent(&seen, &KeySeen::KeyDown);
    edit->OnKeyPress = TKeyPressEvent(&seen, &KeySeen::KeyPress);
    const auto send = [&](const Case &c, QEvent::Type type) {
        QKeyEvent event(type, c.key, c.modifiers, c.scanCode, 0, 0, QString::fromUtf16(c.typed));
        QCoreApplication::sendEvent(edit->Widget(), &event);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetText("528.00");
        Select(0, 3);
        Clipboard()->SetAsText("440");
        seen.key = 0;
        seen.characters.clear();
        send(c, QEvent::KeyPress);
        send(c, QEvent::KeyRelease);
        EXPECT_EQ(edit->Text(), c.text);
        EXPECT_EQ(edit->SelLength(), c.selLength);
        EXPECT_EQ(Clipboard()->AsText(), c.clipboard);
        EXPECT_EQ(seen.key, c.virtualKey);
        EXPECT_EQ(seen.characters, std::u16string(c.characters));
    }
    // Ctrl+Z by the same key takes the paste back; Dvorak's Ctrl+';' at that place does not.
    edit->SetText("528.00");
    edit->SelectAll();
    send(cases[1], QEvent::KeyPress);
    send({"Ctrl+Z", 0x42F, 52, u"\u044F", ctrl, "", 0, "", 'Z', u""}, QEvent::KeyPress);
    EXPECT_EQ(edit->Text(), "528.00");
    edit->SelectAll();
    QTest::keyClicks(edit->Widget(), "440");
    send(cases[11], QEvent::KeyPress);
    EXPECT_EQ(edit->Text(), "440");
}

TEST_F(EditTest, CtrlArrowsMoveAndSelectByWordsWithoutSplittingCharacters) {
    // Words, blanks, a letter with a combining accent, a mark and a character beyond 16 bits.
    const std::string text = "one two  thr\u0301ee, x\U0001F600y";
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int32_t caret, selLength;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = ctrl | Qt::ShiftModifier;
    const Case moves[] = {
        {Qt::Key_Right, ctrl, 4, 0},  {Qt::Key_Right, ctrl, 9, 0},  {Qt::Key_Right, ctrl, 15, 0},
        {Qt::Key_Right, ctrl, 17, 0}, {Qt::Key_Right, ctrl, 18, 0}, {Qt::Key_Right, ctrl, 20, 0},
        {Qt::Key_Right, ctrl, 21, 0}, {Qt::Key_Right, ctrl, 21, 0}, {Qt::Key_Left, ctrl, 20, 0},
        {Qt::Key_Left, ctrl, 18, 0},  {Qt::Key_Left, ctrl, 17, 0},  {Qt::Key_Left, ctrl, 15, 0},
        {Qt::Key_Left, shift, 9, 6},  {Qt::Key_Left, shift, 4, 11}, {Qt::Key_Right, shift, 9, 6},
        {Qt::Key_Left, ctrl, 4, 0},   {Qt::Key_Left, ctrl, 0, 0},   {Qt::Key_Left, ctrl, 0, 0},
    };
    edit->SetText(text);
    int step = 0;
    for (const Case &c : moves) {
        SCOPED_TRACE(step++);
        QTest::keyClick(edit->Widget(), c.key, c.modifiers);
        EXPECT_EQ(edit->CaretPos(), c.caret);
        EXPECT_EQ(edit->SelLength(), c.selLength);
    }
    // A hidden text is one word.
    edit->SetPasswordChar(u'*');
    QTest::keyClick(edit->Widget(), Qt::Key_Right, ctrl);
    EXPECT_EQ(edit->CaretPos(), 21);
}

TEST_F(EditTest, ADragPastTheEdgeScrollsOnAndADoubleClickDragExtendsByWords) {
    std::string wide;
    TMeasuringCanvas canvas(edit->Font());
    while (canvas.TextWidth(wide) < 3 * edit->Width())
        wide += "12345 ";
    edit->SetText(wide);
    const int y = 12;
    const auto mouse = [&](UINT message, int x) {
        edit->Perform(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
    };
    const std::size_t timers = RunningTimerCount();
    mouse(WM_LBUTTONDOWN, XAfter("1"));
    mouse(WM_MOUSEMOVE, edit->Width() - 10);
    EXPECT_EQ(RunningTimerCount(), timers) << "inside the field nothing scrolls";
    mouse(WM_MOUSEMOVE, edit->Width() + 30);
    EXPECT_EQ(RunningTimerCount(), timers + 1);
    int32_t caret = edit->CaretPos();
    for (int tick = 0; tick < 5; ++tick) {
        edit->Perform(WM_TIMER, TEdit::kDragScrollTimer, 0);
        EXPECT_GT(edit->CaretPos(), caret) << "each tick selects further";
        caret = edit->CaretPos();
        EXPECT_EQ(edit->SelStart(), 1);
        const std::vector<int> columns = CaretColumns();
        ASSERT_EQ(columns.size(), 1u);
        EXPECT_GE(columns[0], edit->Left() + edit->Width() - 12) << "at the right edge";
    }
    Render("edit-drag-scrolled.png");
    mouse(WM_MOUSEMOVE, -30);
    edit->Perform(WM_TIMER, TEdit::kDragScrollTimer, 0);
    EXPECT_LT(edit->CaretPos(), caret) << "past the left edge it scrolls back";
    mouse(WM_LBUTTONUP, -30);
    EXPECT_EQ(RunningTimerCount(), timers);

    // A double click on "528" and a drag: whole words on either side of it.
    edit->SetText("440 528.00 Hz now");
    mouse(WM_LBUTTONDBLCLK, XAfter("440 5"));
    EXPECT_EQ(edit->SelLength(), 7);
    struct Case {
        const char *to;
        int32_t start, length;
    } const drags[] = {
        {"440 528.00 H", 4, 10}, // to the end of "Hz "
        {"440 528.", 4, 7},      // back inside the word: just it
        {"4", 0, 11},            // before it: from "440" to its end
    };
    for (const Case &c : drags) {
        SCOPED_TRACE(c.to);
        mouse(WM_MOUSEMOVE, XAfter(c.to));
        EXPECT_EQ(edit->SelStart(), c.start);
        EXPECT_EQ(edit->SelLength(), c.length);
    }
    Render("edit-word-drag.png");
    mouse(WM_LBUTTONUP, XAfter("4"));
}

TEST_F(EditTest, MembersAndMessagesReadAndSetTheSelectionTextAndLimits) {
    edit->SetText("528.00");
    // SelStart, SelLength, SelText.
    edit->SetSelStart(2);
    EXPECT_EQ(edit->SelLength(), 0);
    edit->SetSelLength(3);
    EXPECT_EQ(edit->SelStart(), 2);
    EXPECT_EQ(edit->SelText(), "8.0");
    edit->SetSelText("xyz!");
    EXPECT_EQ(edit->Text(), "52xyz!0");
    EXPECT_EQ(edit->CaretPos(), 6);
    edit->Undo();
    EXPECT_EQ(edit->Text(), "528.00") << "a replaced selection can be taken back";

    // EM_GETSEL: both pointers and the packed answer.
    struct GetSel {
        int32_t start, end;
        LRESULT answer;
    };
    const GetSel gets[] = {{1, 4, 1 | 4 << 16}, {0, 0, 0}, {3, 70000, -1}};
    for (const GetSel &g : gets) {
        edit->SetText(std::string(std::size_t(g.end), '5'));
        edit->Perform(EM_SETSEL, WPARAM(g.start), g.end);
        uint32_t start = 99, end = 99;
        EXPECT_EQ(edit->Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                reinterpret_cast<LPARAM>(&end)),
                  g.answer);
        EXPECT_EQ(start, uint32_t(g.start));
        EXPECT_EQ(end, uint32_t(g.end));
        EXPECT_EQ(edit->Perform(EM_GETSEL, 0, 0), g.answer) << "null pointers are skipped";
    }

    // EM_SETSEL as 32-bit values: -1 may come as 0xFFFFFFFF.
    struct SetSel {
        const char *name;
        WPARAM start;
        LPARAM end;
        int32_t selStart, selLength;
    };
    const SetSel sets[] = {
        {"0 to -1 selects all", 0, -1, 0, 6},
        {"0 to a 32-bit -1 selects all", 0, LPARAM(0xFFFFFFFF), 0, 6},
        {"a 32-bit -1 start selects nothing", WPARAM(0xFFFFFFFF), 3, 2, 0},
        {"a -1 start selects nothing", WPARAM(-1), 3, 2, 0},
        {"reversed", 4, 1, 1, 3},
        {"past the end", 2, 99, 2, 4},
    };
    edit->SetText("528.00");
    for (const SetSel &c : sets) {
        SCOPED_TRACE(c.name);
        edit->SetSelStart(2);
        edit->Perform(EM_SETSEL, c.start, c.end);
        EXPECT_EQ(edit->SelStart(), c.selStart);
        EXPECT_EQ(edit->SelLength(), c.selLength);
    }

    // The limit: the message and MaxLength are one value, and typing meets it.
    edit->Perform(EM_LIMITTEXT, 7, 0);
    EXPECT_EQ(edit->MaxLength(), 7);
    EXPECT_EQ(edit->Perform(EM_GETLIMITTEXT, 0, 0), 7);
    edit->SetSelStart(6);
    Do(kTypeA);
    Do(kTypeA);
    EXPECT_EQ(edit->Text(), "528.00a");
    edit->Perform(EM_SETLIMITTEXT, 0, 0);
    EXPECT_EQ(edit->MaxLength(), 0);
    EXPECT_EQ(edit->Perform(EM_GETLIMITTEXT, 0, 0), kEditNoTextLimit);
    edit->SetMaxLength(3);
    EXPECT_EQ(edit->Perform(EM_GETLIMITTEXT, 0, 0), 3);
    edit->SetSelText("zz");
    EXPECT_EQ(edit->Text(), "528.00a") << "no room: a replaced selection changes nothing";
    edit->SetMaxLength(0);

    // EM_SETREADONLY and ReadOnly are one state.
    EXPECT_EQ(edit->Perform(EM_SETREADONLY, 1, 0), 1);
    EXPECT_TRUE(edit->ReadOnly());
    Do(kTypeA);
    EXPECT_EQ(edit->Text(), "528.00a");
    edit->SetReadOnly(false);
    Do(kTypeA);
    EXPECT_EQ(edit->Text(), "528.00aa");

    // WM_GETTEXT cuts to the buffer and ends the text with a 0.
    edit->SetText("528.00");
    EXPECT_EQ(edit->Perform(WM_GETTEXTLENGTH, 0, 0), 6);
    struct GetText {
        WPARAM room;
        LRESULT copied;
        std::u16string buffer;
    };
    const GetText texts[] = {
        {10, 6, std::u16string(u"528.00\0###", 10)}, {7, 6, std::u16string(u"528.00\0###", 10)},
        {4, 3, std::u16string(u"528\0######", 10)},  {1, 0, std::u16string(u"\0#########", 10)},
        {0, 0, std::u16string(u"##########", 10)},
    };
    for (const GetText &c : texts) {
        SCOPED_TRACE(c.room);
        std::u16string buffer(10, u'#');
        EXPECT_EQ(edit->Perform(WM_GETTEXT, c.room, reinterpret_cast<LPARAM>(buffer.data())),
                  c.copied);
        EXPECT_EQ(buffer, c.buffer);
    }
}

// A window that loses the keyboard hides its focus cues as a focus loss does, and a second
// window taking the activation leaves one caret on the screen.
TEST_F(EditTest, AnInactiveWindowShowsNoCaretSelectionOrFocusFrame) {
    QGuiApplication::styleHints()->setCursorFlashTime(2000000000); // blinks only when told
    const std::size_t timers = RunningTimerCount();
    const QRgb highlight = QtColorOf(ColorToRGB(clHighlight)).rgb() & 0xFFFFFF;
    const auto selectionShows = [&] {
        const QImage shot = Grab();
        return shot.pixel(edit->Left() + XAfter("5"), edit->Top() + 12) % 0x1000000 == highlight;
    };
    const auto button = [&] {
        return Grab().copy(other->Left(), other->Top(), other->Width(), other->Height());
    };
    edit->SetText("528.00");
    Select(0, 3);
    ASSERT_TRUE(selectionShows());
    ASSERT_EQ(RunningTimerCount(), timers + 1);

    struct Case {
        const char *name;
        bool hideSelection;
    } const cases[] = {{"HideSelection", true}, {"selection kept", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetHideSelection(c.hideSelection);
        form->Perform(WM_ACTIVATE, WA_INACTIVE, 0);
        EXPECT_TRUE(edit->Focused()) << "the form keeps its focused control";
        EXPECT_FALSE(edit->ShowsFocus());
        EXPECT_TRUE(CaretColumns().empty());
        EXPECT_EQ(RunningTimerCount(), timers) << "no blink while inactive";
        EXPECT_EQ(selectionShows(), !c.hideSelection);
        form->Perform(WM_ACTIVATE, WA_ACTIVE, 0);
        EXPECT_TRUE(edit->ShowsFocus());
        EXPECT_EQ(CaretColumns().size(), 1u);
        EXPECT_TRUE(selectionShows());
        EXPECT_EQ(RunningTimerCount(), timers + 1);
    }

    // The focused button's dotted frame goes and comes back the same way: what changes is a
    // rectangle's outline and nothing inside it.
    other->SetFocus();
    const QImage focusedButton = button();
    form->Perform(WM_ACTIVATE, WA_INACTIVE, 0);
    const QImage inactiveButton = button();
    QRect outline;
    std::vector<QPoint> changed;
    for (int y = 0; y < focusedButton.height(); ++y)
        for (int x = 0; x < focusedButton.width(); ++x)
            if (focusedButton.pixel(x, y) != inactiveButton.pixel(x, y)) {
                changed.emplace_back(x, y);
                outline |= QRect(x, y, 1, 1);
            }
    EXPECT_GT(changed.size(), 20u);
    for (const QPoint &p : changed)
        EXPECT_TRUE(p.x() == outline.left() || p.x() == outline.right() || p.y() == outline.top() ||
                    p.y() == outline.bottom());
    form->Perform(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(button(), focusedButton);

    // The window system's activation of a second window deactivates this one: one caret.
    edit->SetFocus();
    Select(6, 0);
    TForm *second = Create<TForm>(nullptr);
    second->SetBounds(300, 40, 200, 80);
    TEdit *secondEdit = Create<TEdit>(second);
    secondEdit->SetBounds(10, 10, 150, 24);
    secondEdit->SetParent(second);
    secondEdit->SetText("440");
    second->Show();
    second->Widget()->activateWindow();
    Pump();
    EXPECT_FALSE(edit->ShowsFocus());
    EXPECT_TRUE(secondEdit->ShowsFocus());
    EXPECT_TRUE(CaretColumns().empty());
    Render("edit-inactive-window.png");
    form->Widget()->activateWindow();
    Pump();
    EXPECT_TRUE(edit->ShowsFocus());
    EXPECT_FALSE(secondEdit->ShowsFocus());
    EXPECT_EQ(CaretColumns().size(), 1u);
    Render("edit-active-window.png");
    Free(second);
}

} // namespace controltest
