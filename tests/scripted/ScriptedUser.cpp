// A user built into a copy of the program: once the main window shows, it presses Start, lets
// the tone play for a second and clicks the Exit tab, so tests see the real loop end the
// program and the process exit.
#include "app/main/Form1.h"
#include "platform/ui/Application.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kPlayMs = 1000;

void ClickAt(platform::TWinControl *control, QPoint at) {
    QTest::mouseClick(control->Widget(), Qt::LeftButton, {}, at);
}

// The shown main window, or null while start-up is still going on.
app::TForm1 *ShownMainWindow() {
    auto *form = dynamic_cast<app::TForm1 *>(platform::Application->MainForm());
    return form && form->Widget() && form->Widget()->isVisible() ? form : nullptr;
}

void ClickTheExitTab() {
    app::TForm1 *form = ShownMainWindow();
    const platform::TRect tab = form->pgKWZ->GetTabRect(form->pgExit);
    ClickAt(form->pgKWZ, QPoint((tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2));
}

void PressStartOnceShown() {
    app::TForm1 *form = ShownMainWindow();
    if (!form) {
        QTimer::singleShot(20, &PressStartOnceShown);
        return;
    }
    ClickAt(form->btnStart, QPoint(10, 10));
    QTimer::singleShot(kPlayMs, &ClickTheExitTab);
}

// Runs as soon as the event loop object exists, before the program's own start-up.
void ScheduleTheUser() {
    QTimer::singleShot(0, &PressStartOnceShown);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleTheUser)
