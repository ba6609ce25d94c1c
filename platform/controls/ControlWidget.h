#pragma once
// The widget of a windowed control (platform-private): shows the back buffer the control's
// paint fills.

#include <QWidget>

namespace platform {

class TWinControl;

/// A plain widget whose paint asks its control to paint the back buffer, then shows it.
class ControlWidget : public QWidget {
public:
    ControlWidget(TWinControl *control, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool focusNextPrevChild(bool) override { return false; } // Tab is the form's to handle
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    TWinControl *const FControl;
};

} // namespace platform
