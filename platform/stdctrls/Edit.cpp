#include "platform/stdctrls/Edit.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Frame3D.h"
#include "platform/gdi/Text.h"
#include "platform/gdi/Utf16.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/stdctrls/MeasuringCanvas.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>

namespace platform {

PLATFORM_DESCRIBE(TEdit, .Property("Alignment", &TEdit::Alignment, &TEdit::SetAlignment)
                             .Default(taLeftJustify)
                             .Property("BevelKind", &TEdit::BevelKind, &TEdit::SetBevelKind)
                             .Default(bkNone)
                             .Property("BevelWidth", &TEdit::BevelWidth, &TEdit::SetBevelWidth)
                             .Default(int32_t(1))
                             .Property("OnChange", &TEdit::OnChange, &TEdit::OnChange)
                             .Property("Text", &TEdit::Text, &TEdit::SetText))

namespace {

// Room between the frame and the text.
constexpr int32_t kMargin = 2;

} // namespace

TEdit::TEdit(TComponent *owner) : TCustomControl(owner) {
    SetBounds(Left(), Top(), 121, 21);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    SetCursor(crIBeam);
}

std::string TEdit::Text() const {
    return FromUtf16(FText);
}

void TEdit::SetText(const std::string &value) {
    const std::u16string text = ToUtf16(value);
    if (text == FText)
        return;
    FText = text;
    FCaret = FAnchor = 0; // as the window system's edits do on new text
    Perform(CM_TEXTCHANGED, 0, 0);
    Changed();
}

void TEdit::SetAlignment(TAlignment value) {
    FAlignment = value;
    Invalidate();
}

void TEdit::SetBevelKind(TBevelKind value) {
    FBevelKind = value;
    Invalidate();
}

void TEdit::SetBevelWidth(int32_t value) {
    FBevelWidth = std::max(value, int32_t(1));
    Invalidate();
}

void TEdit::SelectAll() {
    FAnchor = 0;
    FCaret = int32_t(FText.size());
    Invalidate();
}

void TEdit::WndProc(TMessage &message) {
    if (message.Msg == WM_GETDLGCODE) {
        message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    }
    if (message.Msg == WM_SETFOCUS || message.Msg == WM_KILLFOCUS)
        Invalidate(); // the caret and the selection follow the focus
    inherited::WndProc(message);
}

void TEdit::KeyDown(uint16_t &key, TShiftState shift) {
    inherited::KeyDown(key, shift);
    const bool extend = shift.Contains(ssShift);
    const int32_t end = int32_t(FText.size());
    switch (key) {
    case VK_LEFT:
        MoveCaret(!extend && SelLength() > 0 ? SelStart() : FCaret - 1, extend);
        break;
    case VK_RIGHT:
        MoveCaret(!extend && SelLength() > 0 ? SelStart() + SelLength() : FCaret + 1, extend);
        break;
    case VK_HOME:
        MoveCaret(0, extend);
        break;
    case VK_END:
        MoveCaret(end, extend);
        break;
    case VK_DELETE:
        if (SelLength() == 0)
            FAnchor = std::min(FCaret + 1, end);
        ReplaceSelection(u"");
        break;
    case 'A':
        if (!shift.Contains(ssCtrl))
            return;
        SelectAll();
        key = 0; // no character follows
        break;
    default:
        return;
    }
}

void TEdit::KeyPress(char16_t &key) {
    inherited::KeyPress(key);
    if (key == u'\b') {
        if (SelLength() == 0)
            FAnchor = std::max(FCaret - 1, 0);
        ReplaceSelection(u"");
    } else if (key >= u' ') {
        ReplaceSelection(std::u16string(1, key));
    }
}

void TEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (CanFocus() && !Focused())
        SetFocus();
    if (button == mbLeft)
        MoveCaret(CaretAt(x), shift.Contains(ssShift));
    inherited::MouseDown(button, shift, x, y);
}

void TEdit::DoEnter() {
    SelectAll(); // as the platform's edits do when tabbed into
    inherited::DoEnter();
}

void TEdit::MoveCaret(int32_t position, bool extend) {
    FCaret = std::clamp(position, int32_t(0), int32_t(FText.size()));
    if (!extend)
        FAnchor = FCaret;
    Invalidate();
}

void TEdit::ReplaceSelection(const std::u16string &text) {
    const int32_t start = SelStart();
    if (SelLength() == 0 && text.empty())
        return;
    FText.replace(std::size_t(start), std::size_t(SelLength()), text);
    FCaret = FAnchor = start + int32_t(text.size());
    Changed();
}

void TEdit::Changed() {
    Invalidate();
    if (OnChange)
        OnChange(this);
}

TRect TEdit::TextRect() const {
    const int32_t frame = FBevelKind == bkNone ? 1 : FBevelWidth;
    return Rect(frame + kMargin, frame, Width() - frame - kMargin, Height() - frame);
}

int32_t TEdit::WidthOf(TCanvas &canvas, int32_t units) const {
    return canvas.TextWidth(FromUtf16(FText.substr(0, std::size_t(units))));
}

int32_t TEdit::TextLeft(TCanvas &canvas) const {
    const TRect area = TextRect();
    const int32_t width = WidthOf(canvas, int32_t(FText.size()));
    if (FAlignment == taCenter)
        return area.Left + (area.Width() - width) / 2;
    if (FAlignment == taRightJustify)
        return area.Right - width;
    return area.Left;
}

int32_t TEdit::CaretAt(int x) {
    TMeasuringCanvas canvas(Font());
    const int32_t left = TextLeft(canvas);
    int32_t best = 0;
    int bestDistance = std::abs(x - left);
    for (int32_t i = 1; i <= int32_t(FText.size()); ++i) {
        const int distance = std::abs(x - (left + WidthOf(canvas, i)));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void TEdit::Paint() {
    TCanvas &canvas = *Canvas();
    TRect frame = ClientRect();
    canvas.Brush()->SetStyle(bsSolid); // the text of the last paint left it clear
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(frame);
    if (FBevelKind == bkNone)
        Frame3D(canvas, frame, clBtnShadow, clBtnShadow, 1);
    else if (FBevelKind == bkFlat)
        Frame3D(canvas, frame, clWindowFrame, clWindowFrame, FBevelWidth);
    else // soft and tiled bevels: a sunken frame fading into the face
        Frame3D(canvas, frame, clBtnShadow, clBtnHighlight, FBevelWidth);

    const TRect area = TextRect();
    const int32_t top = area.Top + (area.Height() - canvas.TextHeight("Wg")) / 2;
    const int32_t left = TextLeft(canvas);
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
    canvas.TextRect(area, left, top, Text());
    if (Focused() && SelLength() > 0) {
        const std::u16string selected =
            FText.substr(std::size_t(SelStart()), std::size_t(SelLength()));
        const int32_t x = left + WidthOf(canvas, SelStart());
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(clHighlight);
        canvas.Font()->SetColor(clHighlightText);
        canvas.TextRect(
            Rect(x, top,
                 x + WidthOf(canvas, SelStart() + SelLength()) - WidthOf(canvas, SelStart()),
                 top + canvas.TextHeight("Wg")),
            x, top, FromUtf16(selected));
    }
    if (Focused()) {
        const int32_t x = left + WidthOf(canvas, FCaret);
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(clWindowText);
        canvas.FillRect(Rect(x, top, x + 1, top + canvas.TextHeight("Wg")));
    }
}

} // namespace platform
