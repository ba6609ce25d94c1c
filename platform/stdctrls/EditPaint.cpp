// The edit's layout and look: the shown text, scrolling, selection and caret.
#include "platform/stdctrls/Edit.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Frame3D.h"
#include "platform/stdctrls/GraphemeClusters.h"
#include "platform/stdctrls/MeasuringCanvas.h"

#include <algorithm>

namespace platform {
namespace {

// Room between the frame and the text.
constexpr int32_t kEditTextMargin = 2;

} // namespace

TRect TEdit::TextRect() const {
    // A bevel wider than the control covers all of it (and a stored width near the type's
    // limit must not overflow the sums below).
    const int32_t widest = std::max(std::min(Width(), Height()) / 2, int32_t(1));
    const int32_t frame = FBevelKind == bkNone ? 1 : std::min(FBevelWidth, widest);
    return Rect(frame + kEditTextMargin, frame, Width() - frame - kEditTextMargin,
                Height() - frame);
}

int32_t TEdit::WidthOf(TCanvas &canvas, int32_t units) const {
    FLayout.Update(canvas, FText, FPasswordChar);
    return FLayout.WidthOf(canvas, units);
}

void TEdit::ScrollToCaret(TCanvas &canvas) {
    // The caret's own pixel stays inside; a field too narrow for it has no room at all.
    const int32_t room = std::max(TextRect().Width() - 1, int32_t(0));
    const int32_t width = WidthOf(canvas, int32_t(FText.size()));
    const int32_t caret = WidthOf(canvas, FCaret);
    FScroll = std::clamp(FScroll, caret - room, caret);
    FScroll = std::clamp(FScroll, int32_t(0), std::max(width - room, int32_t(0)));
}

int32_t TEdit::TextLeft(TCanvas &canvas) const {
    const TRect area = TextRect();
    const int32_t width = WidthOf(canvas, int32_t(FText.size()));
    if (width > area.Width() - 1)
        return area.Left - FScroll;
    if (FAlignment == taCenter)
        return area.Left + (area.Width() - width) / 2;
    if (FAlignment == taRightJustify)
        return area.Right - width;
    return area.Left;
}

int32_t TEdit::CaretAt(int x) {
    TMeasuringCanvas canvas(Font());
    const int32_t left = TextLeft(canvas);
    return ClusterStart(FText, FLayout.PositionAt(canvas, x - left));
}

TRect TEdit::CaretRect(TCanvas &canvas) const {
    const TRect area = TextRect();
    const int32_t lineHeight = canvas.TextHeight("Wg");
    const int32_t top = area.Top + (area.Height() - lineHeight) / 2;
    const int32_t x = TextLeft(canvas) + WidthOf(canvas, FCaret);
    return Rect(x, top, x + 1, top + lineHeight);
}

void TEdit::InvalidateCaret() {
    TMeasuringCanvas canvas(Font());
    const TRect caret = CaretRect(canvas);
    InvalidateRect(&caret);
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

    ScrollToCaret(canvas);
    const TRect area = TextRect();
    const TRect caret = CaretRect(canvas);
    const int32_t left = TextLeft(canvas);
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
    FLayout.Draw(canvas, area, left, caret.Top);
    if ((ShowsFocus() || !FHideSelection) && SelLength() > 0) {
        const int32_t x = left + WidthOf(canvas, SelStart());
        const int32_t right = left + WidthOf(canvas, SelStart() + SelLength());
        const TRect selected =
            Rect(std::max(x, area.Left), caret.Top, std::min(right, area.Right), caret.Bottom);
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(clHighlight);
        canvas.FillRect(selected);
        canvas.Brush()->SetStyle(bsClear);
        canvas.Font()->SetColor(clHighlightText);
        FLayout.Draw(canvas, selected, left, caret.Top);
    }
    if (ShowsFocus() && FCaretOn) {
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(clWindowText);
        canvas.FillRect(caret);
    }
}

} // namespace platform
