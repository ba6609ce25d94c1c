#include "platform/stdctrls/Button.h"

#include "platform/controls/Accelerator.h"
#include "platform/controls/MouseState.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/Frame3D.h"
#include "platform/gdi/Text.h"
#include "platform/gdi/Utf16.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/stdctrls/FocusRect.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/WindowMessages.h"

namespace platform {

PLATFORM_DESCRIBE(TButton,
                  .Property("Cancel", &TButton::Cancel, &TButton::SetCancel)
                      .Default(false)
                      .Property("Caption", &TButton::Caption, &TButton::SetCaption)
                      .Property("Default", &TButton::Default, &TButton::SetDefault)
                      .Default(false)
                      .Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult)
                      .TypeName("TModalResult")
                      .Default(mrNone)
                      .Redeclare("TabStop")
                      .Default(true))

TButton::TButton(TComponent *owner) : TCustomControl(owner) {
    FControlStyle.Exclude(csDoubleClicks); // a quick second click clicks again
    SetBounds(Left(), Top(), 75, 25);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clBtnFace);
}

void TButton::SetCaption(const std::string &value) {
    if (StoreText(FCaption, value))
        Invalidate();
}

void TButton::Click() {
    if (FModalResult != mrNone)
        if (TCustomForm *form = GetParentForm(this))
            form->SetModalResult(FModalResult);
    inherited::Click();
}

bool TButton::Active() const {
    const TCustomForm *form = GetParentForm(this);
    const auto *focused =
        form != nullptr ? dynamic_cast<TButton *>(form->ActiveControl()) : nullptr;
    return focused != nullptr ? focused == this : FDefault;
}

bool TButton::Answers(const TMessage &message) const {
    const TShiftState shift = KeyboardShiftState();
    switch (message.Msg) {
    case CM_DIALOGKEY: // Return and Escape only unmodified
        if (shift.Contains(ssShift) || shift.Contains(ssCtrl) || shift.Contains(ssAlt))
            return false;
        return (message.WParam == VK_RETURN && Active()) ||
               (message.WParam == VK_ESCAPE && FCancel);
    case CM_DIALOGCHAR:
        return IsAccel(char16_t(message.WParam), FCaption);
    default:
        return false;
    }
}

void TButton::WndProc(TMessage &message) {
    if (message.Msg == WM_SETFOCUS || message.Msg == WM_KILLFOCUS)
        Invalidate(); // the focus rectangle follows the focus
    if (message.Msg == CM_FOCUSCHANGED && FDefault)
        Invalidate(); // the default frame goes to a focused button and comes back
    if (Answers(message) && CanFocus()) {
        Click();
        message.Result = 1;
        return;
    }
    inherited::WndProc(message);
}

void TButton::KeyDown(uint16_t &key, TShiftState shift) {
    inherited::KeyDown(key, shift);
    if (key == VK_SPACE)
        SetPressed(true);
}

void TButton::KeyUp(uint16_t &key, TShiftState shift) {
    inherited::KeyUp(key, shift);
    if (key == VK_SPACE && FPressed && !FMouseHeld) {
        SetPressed(false);
        Click();
    }
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        if (CanFocus() && !Focused())
            SetFocus();
        FMouseHeld = true;
        SetPressed(true);
    }
    inherited::MouseDown(button, shift, x, y);
}

void TButton::MouseMove(TShiftState shift, int x, int y) {
    if (FMouseHeld)
        SetPressed(PtInRect(ClientRect(), Point(x, y)));
    inherited::MouseMove(shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        FMouseHeld = false;
        SetPressed(false);
    }
    inherited::MouseUp(button, shift, x, y);
}

void TButton::DoExit() {
    FMouseHeld = false;
    SetPressed(false);
    inherited::DoExit();
}

void TButton::SetPressed(bool value) {
    if (FPressed == value)
        return;
    FPressed = value;
    Invalidate();
}

void TButton::Paint() {
    TCanvas &canvas = *Canvas();
    TRect rect = ClientRect();
    canvas.Brush()->SetStyle(bsSolid); // the caption of the last paint left it clear
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(rect);
    if (Active())
        Frame3D(canvas, rect, clWindowFrame, clWindowFrame, 1);
    if (FPressed) {
        Frame3D(canvas, rect, clBtnShadow, clBtnShadow, 1);
    } else {
        Frame3D(canvas, rect, clBtnHighlight, cl3DDkShadow, 1);
        Frame3D(canvas, rect, clBtnFace, clBtnShadow, 1);
    }
    TRect text = rect;
    if (FPressed)
        text = Rect(text.Left + 1, text.Top + 1, text.Right + 1, text.Bottom + 1);
    PaintCaption(canvas, text);
    if (ShowsFocus())
        DrawFocusRect(canvas, Rect(rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom - 2));
}

void TButton::PaintCaption(TCanvas &canvas, const TRect &rect) {
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
    const std::u16string caption = ToUtf16(FCaption);
    TRect area = rect;
    DrawTextW(canvas.Handle(), caption.c_str(), int(caption.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace platform
