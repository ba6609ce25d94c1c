#include "platform/controls/ControlWidget.h"

#include "platform/controls/SharedBackBuffer.h"
#include "platform/controls/WinControl.h"
#include "platform/ui/Application.h"
#include "platform/ui/WindowMessages.h"

#include <QCloseEvent>
#include <QPainter>

namespace platform {

ControlWidget::ControlWidget(TWinControl *control, QWidget *parent)
    : QWidget(parent), FControl(control) {
    // The back buffer covers the whole client area: Qt need not paint anything behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void ControlWidget::paintEvent(QPaintEvent *) {
    SharedBackBuffer buffer(FControl->BufferSize());
    RunHandler([&] { FControl->PaintBuffer(buffer.Image()); });
    QPainter painter(this);
    painter.drawImage(0, 0, buffer.Image());
}

void ControlWidget::resizeEvent(QResizeEvent *) {
    // A window the user resized tells its control; a child widget only follows its control.
    if (isWindow())
        RunHandler(
            [&] { FControl->SetBounds(FControl->Left(), FControl->Top(), width(), height()); });
}

void ControlWidget::closeEvent(QCloseEvent *event) {
    // The form decides whether and how it closes.
    event->ignore();
    RunHandler([&] { FControl->Perform(WM_CLOSE, 0, 0); });
}

} // namespace platform
