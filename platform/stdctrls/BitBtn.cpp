#include "platform/stdctrls/BitBtn.h"

#include "platform/gdi/Canvas.h"
#include "platform/rtl/ClassBuilder.h"

#include <array>

namespace platform {

PLATFORM_DESCRIBE(TBitBtn, .Property("Kind", &TBitBtn::Kind, &TBitBtn::SetKind).Default(bkCustom))

namespace {

struct KindLook {
    const char *caption;
    TModalResult result;
    TColor mark; // the glyph's colour; clNone: no glyph
};

// The result of an "All" button.
constexpr TModalResult kModalResultAll = mrNo + 1;

// By kind; only OK and Cancel carry a mark, so the marked captions have no '&'.
constexpr std::array<KindLook, 11> kKinds = {{
    {"", mrNone, clNone},
    {"&Help", mrNone, clNone},
    {"OK", mrOk, clGreen},
    {"Cancel", mrCancel, clMaroon},
    {"&Abort", mrAbort, clNone},
    {"&Retry", mrRetry, clNone},
    {"&Ignore", mrIgnore, clNone},
    {"&Yes", mrYes, clNone},
    {"&No", mrNo, clNone},
    {"&Close", mrNone, clNone},
    {"&All", kModalResultAll, clNone},
}};

} // namespace

void TBitBtn::SetKind(TBitBtnKind value) {
    FKind = value;
    if (value == bkCustom)
        return Invalidate();
    SetCaption(kKinds[value].caption);
    SetModalResult(kKinds[value].result);
    SetDefault(value == bkOK || value == bkYes);
    SetCancel(value == bkCancel || value == bkNo);
}

// A small square mark in the kind's colour left of the caption stands for its glyph.
void TBitBtn::PaintCaption(TCanvas &canvas, const TRect &rect) {
    const TColor mark = kKinds[FKind].mark;
    if (mark == clNone || !Enabled())
        return TButton::PaintCaption(canvas, rect);
    const int32_t size = 8;
    const int32_t spacing = 4;
    const int32_t total = size + spacing + canvas.TextWidth(Caption());
    const int32_t left = rect.Left + (rect.Width() - total) / 2;
    const int32_t top = rect.Top + (rect.Height() - size) / 2;
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(mark);
    canvas.FillRect(Bounds(left, top, size, size));
    TButton::PaintCaption(canvas, Rect(left + size + spacing, rect.Top, left + total, rect.Bottom));
}

} // namespace platform
