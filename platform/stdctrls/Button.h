// The push button.
#pragma once

#include "platform/controls/CustomControl.h"
#include "platform/controls/Form.h"

#include <string>

namespace platform {

/// A push button: clicks when released inside after a press, and on Space when focused; Return
/// clicks the focused button or else the Default one, Escape the Cancel one (neither with Shift,
/// Ctrl or Alt), and the caption's accelerator character clicks it. A click with a ModalResult
/// sets the form's. Drawn greyed when disabled; the button Return would click has a dark frame.
class TButton : public TCustomControl {
    PLATFORM_CLASS(TCustomControl)

    explicit TButton(TComponent *owner);

    const std::string &Caption() const { return FCaption; }
    void SetCaption(const std::string &value);
    /// Answers Return when no other button has the focus.
    bool Default() const { return FDefault; }
    void SetDefault(bool value) { FDefault = value; }
    /// Answers Escape.
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    /// Given to the form when the button clicks.
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }

    /// Clicks the button as a press and release would.
    void Click() override;
    void WndProc(TMessage &message) override;

protected:
    void Paint() override;
    void KeyDown(uint16_t &key, TShiftState shift) override;
    void KeyUp(uint16_t &key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DoExit() override;
    /// Draws the caption inside `rect`; TBitBtn adds its glyph.
    virtual void PaintCaption(TCanvas &canvas, const TRect &rect);

private:
    void SetPressed(bool value);
    // Whether Return clicks this button now: it has the focus, or it is the Default one and no
    // other button has the focus.
    bool Active() const;
    // Whether a dialog key or character is this button's to click.
    bool Answers(const TMessage &message) const;

    std::string FCaption;
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
    bool FPressed = false;
    bool FMouseHeld = false;
};

} // namespace platform
