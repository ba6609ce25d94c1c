#include "platform/controls/ControlWidget.h"

#include "platform/controls/SharedBackBuffer.h"
#include "platform/controls/WinControl.h"
#include "platform/ui/Application.h"
#include "platform/ui/WindowMessages.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace platform {

ControlWidget::ControlWidget(TWinControl *control, QWidget *parent)
    : QWidget(parent), FControl(control) {
    // The back buffer covers all that is exposed: Qt need not paint anything behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void ControlWidget::paintEvent(QPaintEvent *event) {
    // Only what is exposed is painted: Qt clips it to the parents and the window, so a control
    // stored far larger than the screen costs what shows of it, not its whole area.
    const QRect exposed = event->rect() & rect();
    if (exposed.isEmpty())
        return;
    SharedBackBuffer buffer(exposed.size());
    RunHandler([&] { FControl->PaintBuffer(buffer.Image(), exposed.topLeft()); });
    QPainter painter(this);
    painter.drawImage(exposed.topLeft(), buffer.Image());
}

void ControlWidget::resizeEvent(QResizeEvent *) {
    // A window the user resized tells its control; a child widget only follows its control.
    if (isWindow())
        RunHandler(
            [&] { FControl->SetBounds(FControl->Left(), FControl->Top(), width(), height()); });
}

bool ControlWidget::event(QEvent *event) {
    // A window tells its control when it gains or loses the activation: the focus cues follow.
    const QEvent::Type type = event->type();
    if (isWindow() && (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate))
        RunHandler([&] {
            FControl->Perform(WM_ACTIVATE, type == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE,
                              0);
        });
    return QWidget::event(event);
}

void ControlWidget::closeEvent(QCloseEvent *event) {
    // The form decides whether and how it closes.
    event->ignore();
    RunHandler([&] { FControl->Perform(WM_CLOSE, 0, 0); });
}

} // namespace platform
