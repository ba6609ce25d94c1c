#pragma once

// Controls that log the messages they receive, a form to put them on, and a fixture that
// shows the form offscreen and frees it afterwards.

#include "platform/controls/CustomControl.h"
#include "platform/controls/Form.h"
#include "platform/controls/GraphicControl.h"
#include "tests/platform/ui/UiTestFixture.h"

#include <QImage>
#include <string>
#include <vector>

namespace controltest {

using namespace platform;

/// Everything the logging controls saw, as "name:MESSAGE" lines.
extern std::vector<std::string> g_log;

/// A windowed control that paints itself in one colour and logs its messages.
class TLogControl : public TCustomControl {
    PLATFORM_CLASS(TCustomControl)
    explicit TLogControl(TComponent *owner) : TCustomControl(owner) {}
    void WndProc(TMessage &message) override;
    TColor Fill = clRed;
    LRESULT DialogCode = 0;
    std::string HintSuffix; // added to the hint text when it is asked for

protected:
    void Paint() override;
    void KeyDown(uint16_t &key, TShiftState shift) override;
    void KeyPress(char16_t &key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;
};

/// A windowed control that paints its parent behind a small square of its own.
class TSeeThroughControl : public TLogControl {
    PLATFORM_CLASS(TLogControl)
    using TLogControl::TLogControl;
    void WndProc(TMessage &message) override;

protected:
    void Paint() override;
};

/// A control without a window that fills itself and logs its messages.
class TLogGraphic : public TGraphicControl {
    PLATFORM_CLASS(TGraphicControl)
    explicit TLogGraphic(TComponent *owner) : TGraphicControl(owner) {}
    void WndProc(TMessage &message) override;
    TColor Fill = clBlue;

protected:
    void Paint() override;
};

/// A form that logs its messages too.
class TLogForm : public TForm {
    PLATFORM_CLASS(TForm)
    using TForm::TForm;
};

/// Shows a form offscreen per test and frees it again.
class ControlTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A logging control named `name` at the given bounds in `parent`.
    template <class T = TLogControl>
    T *Add(TWinControl *parent, const std::string &name, TRect bounds) {
        T *control = Create<T>(form);
        control->SetName(name);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        control->SetParent(parent);
        return control;
    }
    /// Shows the form and lets it paint.
    void ShowForm();
    /// Handles the messages waiting now.
    static void Pump();
    /// What the form shows now, rendered offscreen.
    QImage Grab() const;
    /// The log lines that contain one of `parts`; clears the log.
    static std::vector<std::string> Take(const std::vector<std::string> &parts);

    TLogForm *form = nullptr;
};

} // namespace controltest
