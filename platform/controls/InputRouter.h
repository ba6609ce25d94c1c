#pragma once
// Turns the Qt input events of control widgets into the messages controls handle
// (platform-private).

#include <QObject>

class QWidget;
class QMouseEvent;
class QWheelEvent;
class QKeyEvent;
class QGestureEvent;

namespace platform {

class TWinControl;

/// Watches the widgets of windowed controls: mouse events go to the control under the pointer
/// (or the one holding the capture, which a press takes until every button is up), keys to the
/// form's focused control, with the dialog keys and characters between.
class InputRouter : public QObject {
public:
    /// Routes the input of `widget`, the window of `control`.
    static void Watch(QWidget *widget, TWinControl *control);
    /// Stops routing for `widget` before it goes.
    static void Forget(QWidget *widget);
    /// The control whose window `widget` is (or lies in), or null.
    static TWinControl *ControlOf(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool Mouse(TWinControl *owner, QWidget *widget, QMouseEvent *event);
    static bool Wheel(TWinControl *owner, QWidget *widget, QWheelEvent *event);
    static bool Key(TWinControl *owner, QKeyEvent *event);
    static bool Gesture(TWinControl *owner, QGestureEvent *event);
};

} // namespace platform
