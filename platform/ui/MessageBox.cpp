#include "platform/ui/MessageBox.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/MainThread.h"
#include "platform/ui/MessageBoxText.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

TMessageBoxHook g_hook;
std::function<void()> g_modalStart;
TOwnerWindowFinder g_ownerFinder;

// The buttons of each MB_ button set, default first.
const std::vector<std::pair<QMessageBox::StandardButton, int>> &ButtonsOf(UINT type) {
    using B = QMessageBox::StandardButton;
    static const std::vector<std::pair<B, int>> kSets[] = {
        {{B::Ok, IDOK}},
        {{B::Ok, IDOK}, {B::Cancel, IDCANCEL}},
        {{B::Abort, IDABORT}, {B::Retry, IDRETRY}, {B::Ignore, IDIGNORE}},
        {{B::Yes, IDYES}, {B::No, IDNO}, {B::Cancel, IDCANCEL}},
        {{B::Yes, IDYES}, {B::No, IDNO}},
        {{B::Retry, IDRETRY}, {B::Cancel, IDCANCEL}},
    };
    const UINT set = type & 0xF;
    return kSets[set < std::size(kSets) ? set : 0];
}

QMessageBox::Icon IconOf(UINT type) {
    switch (type & 0xF0) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

using Buttons = std::vector<std::pair<QMessageBox::StandardButton, int>>;

bool HasAnswer(const Buttons &buttons, int answer) {
    return std::any_of(buttons.begin(), buttons.end(),
                       [answer](const auto &b) { return b.second == answer; });
}

// What a box closed without a press answers: Cancel, else No, else its only or first button.
int ClosedAnswer(const Buttons &buttons) {
    for (const int answer : {IDCANCEL, IDNO})
        if (HasAnswer(buttons, answer))
            return answer;
    return buttons.front().second;
}

std::string Utf8(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size())).toStdString();
}

// The box, centred on the area it is given once it knows its size and kept within the screen's
// available area: its text is cut to the lines that fit there, so a huge text costs what shows.
// Escape closes it only when it has a Cancel button or OK alone.
class CentredBox : public QMessageBox {
public:
    CentredBox(Icon icon, const QString &caption, std::u16string_view text, QRect area,
               QRect screen, bool escapes)
        : QMessageBox(icon, caption, QString()), FText(text), FArea(area), FScreen(screen),
          FEscapes(escapes) {
        setTextFormat(Qt::PlainText); // what is fitted is what shows, markup or not
        ensurePolished();
        FLines = std::max(1, FScreen.height() / fontMetrics().lineSpacing());
        ShowFitted();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Escape && !FEscapes)
            return event->accept();
        QMessageBox::keyPressEvent(event);
    }

    void showEvent(QShowEvent *event) override {
        QMessageBox::showEvent(event); // sizes the box for its text
        // The lines the label wraps into are its own: drop lines until the box fits.
        while (frameGeometry().height() > FScreen.height() && FLines > 1) {
            const int excess = frameGeometry().height() - FScreen.height();
            const int lineSpacing = fontMetrics().lineSpacing();
            FLines = std::max(1, FLines - std::max(1, (excess + lineSpacing - 1) / lineSpacing));
            ShowFitted();
        }
        const QSize outer = frameGeometry().size(); // a window moves by its frame
        const int x = FArea.x() + (FArea.width() - outer.width()) / 2;
        const int y = FArea.y() + (FArea.height() - outer.height()) / 2;
        move(std::max(FScreen.left(), std::min(x, FScreen.right() + 1 - outer.width())),
             std::max(FScreen.top(), std::min(y, FScreen.bottom() + 1 - outer.height())));
    }

private:
    // A long text wraps at a width of about half the screen, less the icon and margins.
    qreal WrapWidth() const {
        const int margins = 4 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        const int icon = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        return std::max(std::min(FScreen.width() / 2, 500) - margins - icon, 1);
    }

    void ShowFitted() {
        const TFittedText fitted = FitMessageText(FText, font(), WrapWidth(), FLines);
        FLines = fitted.lines;
        setText(fitted.shown);
    }

    std::u16string_view FText;
    QRect FArea;
    QRect FScreen;
    bool FEscapes;
    int FLines = 1;
};

// The owner's window, or nullptr when there is no owner.
const QWidget *OwnerWindow(HWND owner) {
    const QWidget *widget = g_ownerFinder && owner != nullptr ? g_ownerFinder(owner) : nullptr;
    return widget != nullptr ? widget->window() : nullptr;
}

// The owner's window, or the screen when there is no owner.
QRect AreaOf(const QWidget *window, QRect screen) {
    return window != nullptr ? window->frameGeometry() : screen;
}

// The available area of the screen the box shows on: its owner's, else the primary one.
QRect ScreenAreaOf(const QWidget *window) {
    const QScreen *screen = window != nullptr ? window->screen() : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// Gives the keyboard back, once a box has closed, to the window that was active when it opened
// and to the widget focused there. A window manager would do it; without one the keyboard
// stays on the root window and typed keys go nowhere.
class FocusReturn {
public:
    FocusReturn() : FWindow(QApplication::activeWindow()), FFocused(QApplication::focusWidget()) {}
    ~FocusReturn() {
        if (FWindow == nullptr || !FWindow->isVisible())
            return;
        FWindow->activateWindow();
        if (FFocused != nullptr && FFocused->window() == FWindow && FFocused->isVisible() &&
            FFocused->isEnabled())
            FFocused->setFocus(Qt::ActiveWindowFocusReason);
    }
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

private:
    QPointer<QWidget> FWindow;
    QPointer<QWidget> FFocused;
};

int ShowBox(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type) {
    const auto &buttons = ButtonsOf(type);
    const bool escapes = buttons.size() == 1 || HasAnswer(buttons, IDCANCEL);
    const FocusReturn focusReturn; // runs after the box is gone
    const QWidget *window = OwnerWindow(owner);
    const QRect screen = ScreenAreaOf(window);
    CentredBox box(IconOf(type), QString::fromUtf16(caption.data(), qsizetype(caption.size())),
                   text, AreaOf(window, screen), screen, escapes);
    box.setWindowModality(Qt::ApplicationModal);
    for (const auto &[button, id] : buttons)
        box.addButton(button)->setIcon(QIcon()); // plain buttons: the style may give them icons
    const size_t chosen = (type & MB_DEFMASK) / MB_DEFBUTTON2;
    box.setDefaultButton(buttons[chosen < buttons.size() ? chosen : 0].first);
    // The application's own loop, so Terminate ends the box as it ends every modal run.
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    Application->RunLoop(loop);
    box.hide();
    const auto *clicked = box.clickedButton();
    for (const auto &[button, id] : buttons)
        if (clicked != nullptr && clicked == box.button(button))
            return id;
    return ClosedAnswer(buttons);
}

} // namespace

int MessageBoxW(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type) {
    if (!IsMainThread())
        throw Exception("MessageBoxW runs on the main thread only.");
    NotifyModalStart();
    if (g_hook)
        return g_hook(Utf8(text), Utf8(caption), type);
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        throw Exception("MessageBoxW needs the window system: " + Utf8(text));
    return ShowBox(owner, text, caption, type);
}

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook) {
    std::swap(g_hook, hook);
    return hook;
}

TOwnerWindowFinder SetOwnerWindowFinder(TOwnerWindowFinder finder) {
    std::swap(g_ownerFinder, finder);
    return finder;
}

std::function<void()> SetModalStartHandler(std::function<void()> handler) {
    std::swap(g_modalStart, handler);
    return handler;
}

void NotifyModalStart() {
    if (g_modalStart)
        g_modalStart();
}

} // namespace platform
