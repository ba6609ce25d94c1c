#include "platform/ui/MessageBox.h"
#include "tests/platform/ui/UiTestFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace platform;

class MessageBoxTest : public UiTest {};

// Presses the button with `text` on the message box once it is up, recording what it shows.
void PressWhenShown(const QString &text, QString &seen) {
    QTimer::singleShot(0, [text, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, box);
        seen = box->windowTitle() + "|" + box->text();
        for (QAbstractButton *button : box->buttons())
            if (button->text().remove('&') == text)
                button->click();
    });
}

TEST_F(MessageBoxTest, TheBoxIsModalAndReturnsThePressedButton) {
    const struct {
        UINT type;
        QString press;
        int expected;
    } cases[] = {
        {MB_OK, "OK", IDOK},
        {MB_YESNO | MB_ICONQUESTION, "No", IDNO},
        {MB_YESNOCANCEL, "Cancel", IDCANCEL},
        {MB_RETRYCANCEL | MB_ICONERROR, "Retry", IDRETRY},
    };
    for (const auto &c : cases) {
        QString seen;
        PressWhenShown(c.press, seen);
        EXPECT_EQ(c.expected, MessageBoxW(nullptr, u"Ünïcode text", u"Entry Error", c.type))
            << c.press.toStdString();
        EXPECT_EQ("Entry Error|Ünïcode text", seen.toStdString());
    }
}

// Escape closes a box only when it has Cancel or OK alone; Return presses the default button,
// the first unless MB_DEFBUTTONn names another.
TEST_F(MessageBoxTest, EscapeAndReturnFollowTheBoxsButtons) {
    const struct {
        UINT type;
        int expected;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES}, // Escape does nothing: Return's Yes
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
    };
    for (const auto &c : cases) {
        QTimer::singleShot(0, [] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(nullptr, box);
            QTest::keyClick(box, Qt::Key_Escape);
            if (box->isVisible())
                QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(c.expected, MessageBoxW(nullptr, u"Keys", u"Box", c.type)) << c.type;
    }
}

// The buttons are plain, without icons, and the box stands in the middle of its owner's window,
// or of the screen when it has no owner.
TEST_F(MessageBoxTest, TheBoxIsCentredOnItsOwnerOrTheScreenWithPlainButtons) {
    QWidget window;
    window.setGeometry(30, 40, 300, 200);
    window.show();
    const HWND owner = reinterpret_cast<HWND>(&window);
    const auto previous =
        SetOwnerWindowFinder([&](HWND handle) { return handle == owner ? &window : nullptr; });
    const struct {
        HWND owner;
        QRect area;
    } cases[] = {
        {nullptr, QGuiApplication::primaryScreen()->availableGeometry()},
        {owner, window.frameGeometry()},
    };
    for (const auto &c : cases) {
        QRect shown;
        int icons = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, box);
            shown = box->frameGeometry();
            for (QAbstractButton *button : box->buttons())
                icons += !button->icon().isNull();
            box->buttons().front()->click();
        });
        MessageBoxW(c.owner, u"Centred", u"Box", MB_OKCANCEL | MB_ICONERROR);
        EXPECT_LE((shown.center() - c.area.center()).manhattanLength(), 1)
            << shown.x() << "," << shown.y() << " in " << c.area.x() << "," << c.area.y();
        EXPECT_EQ(0, icons);
    }
    SetOwnerWindowFinder(previous);
}

// Where the box is shown and what it shows of its text, found once it is up; it is then closed.
struct ShownBoxGeometry {
    QRect frame;
    std::vector<QRect> buttons; // in screen coordinates
    QString text;
};

// With SV_RENDER_DIR set, the box is also saved there as `picture`.
ShownBoxGeometry ShowAndClose(HWND owner, std::u16string_view text, const QString &picture) {
    ShownBoxGeometry seen;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, box);
        if (const char *dir = std::getenv("SV_RENDER_DIR"))
            box->grab().save(QString::fromUtf8(dir) + "/" + picture);
        seen.frame = box->frameGeometry();
        for (QAbstractButton *button : box->buttons())
            seen.buttons.emplace_back(button->mapToGlobal(QPoint()), button->size());
        seen.text = box->text();
        box->buttons().front()->click();
    });
    MessageBoxW(owner, text, u"Sonvexa", MB_OKCANCEL | MB_ICONERROR);
    return seen;
}

// A huge text is cut to the lines that fit, ending in an ellipsis, so the box and its buttons
// stay within the screen's available area, also for an owner at the screen's edge; the box holds
// no more text than it shows, so laying it out costs what shows.
TEST_F(MessageBoxTest, AHugeTextIsCutToWhatFitsTheScreen) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(available.right() - 100, available.bottom() - 50, 300, 200);
    window.show();
    const HWND owner = reinterpret_cast<HWND>(&window);
    const auto previous =
        SetOwnerWindowFinder([&](HWND handle) { return handle == owner ? &window : nullptr; });
    std::u16string words;
    while (words.size() < 1000000)
        words += u"junk 123 ";
    words.resize(1000000);
    std::u16string lines;
    while (lines.size() < 100000)
        lines += u"line\n";
    const struct {
        const char *name;
        HWND owner;
        std::u16string_view text;
        bool cut;
    } cases[] = {
        {"box-100000", nullptr, std::u16string_view(words).substr(0, 100000), true},
        {"box-1000000", nullptr, words, true},
        {"box-20000-lines", nullptr, lines, true},
        {"box-1000000-owner-at-the-edge", owner, words, true},
        {"box-short-owner-at-the-edge", owner, u"Short", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ShownBoxGeometry seen = ShowAndClose(c.owner, c.text, QString(c.name) + ".png");
        EXPECT_TRUE(available.contains(seen.frame))
            << seen.frame.x() << "," << seen.frame.y() << " " << seen.frame.width() << "x"
            << seen.frame.height();
        ASSERT_EQ(2u, seen.buttons.size());
        for (const QRect &button : seen.buttons)
            EXPECT_TRUE(available.contains(button)) << button.x() << "," << button.y();
        const QString whole = QString::fromStdU16String(std::u16string(c.text));
        EXPECT_EQ(c.cut, seen.text.endsWith(QChar(u'\u2026')));
        EXPECT_TRUE(whole.startsWith(c.cut ? seen.text.chopped(1) : seen.text));
        EXPECT_LT(seen.text.size(), 10000);
    }
    SetOwnerWindowFinder(previous);
}

// Once the box has closed, the window that was active has the keyboard again, on the widget
// that had the focus, also when the window system left the keyboard nowhere (as an X server
// without a window manager does when the box goes).
TEST_F(MessageBoxTest, TheKeyboardComesBackToTheWindowAndWidgetThatHadIt) {
    QWidget window;
    QLineEdit first(&window);
    QLineEdit second(&window);
    second.move(0, 30);
    window.show();
    window.activateWindow();
    second.setFocus();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == &second; }));
    for (const bool nowhere : {false, true}) {
        SCOPED_TRACE(nowhere ? "the keyboard left nowhere" : "the box had the keyboard");
        QTimer::singleShot(0, [nowhere] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, box);
            if (nowhere)
                QApplication::setActiveWindow(nullptr);
            box->buttons().front()->click();
        });
        MessageBoxW(nullptr, u"Back", u"Box", MB_OK);
        EXPECT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == &window; }));
        EXPECT_EQ(&second, QApplication::focusWidget());
    }
}

// Terminating is final for the process, so it happens in a child: the open box closes as if
// closed by the user, and later boxes answer the same way without showing.
TEST_F(MessageBoxTest, TerminateClosesAnOpenBox) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool boxWasUp = false;
            QTimer::singleShot(0, [&] {
                boxWasUp = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                Application->Terminate();
            });
            const bool closed = MessageBoxW(nullptr, u"Open", u"Box", MB_OKCANCEL) == IDCANCEL &&
                                boxWasUp && QApplication::activeModalWidget() == nullptr;
            const bool later = MessageBoxW(nullptr, u"Later", u"Box", MB_YESNO) == IDNO &&
                               MessageBoxW(nullptr, u"Later", u"Box", MB_OK) == IDOK;
            std::_Exit(closed && later ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(MessageBoxTest, TheHookAnswersAndTheModalStartRunsFirst) {
    std::vector<std::string> seen;
    const auto previousStart = SetModalStartHandler([&] { seen.push_back("start"); });
    const auto previous =
        SetMessageBoxHook([&](const std::string &text, const std::string &caption, UINT type) {
            seen.push_back(caption + "|" + text + "|" + std::to_string(type));
            return IDYES;
        });
    EXPECT_EQ(IDYES, MessageBoxW(nullptr, u"Sure?", u"Ask", MB_YESNO));
    EXPECT_EQ((std::vector<std::string>{"start", "Ask|Sure?|4"}), seen);
    SetMessageBoxHook(previous);
    SetModalStartHandler(previousStart);
}

} // namespace
