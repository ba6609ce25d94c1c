#include "platform/stdctrls/BitBtn.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Mnemonic.h"
#include "platform/rtl/ClassBuilder.h"

#include <QPainter>
#include <QPolygonF>
#include <array>

namespace platform {

PLATFORM_DESCRIBE(TBitBtn, .Property("Kind", &TBitBtn::Kind, &TBitBtn::SetKind).Default(bkCustom))

namespace {

// A glyph: strokes drawn with a thick pen in a square of kGlyphSize pixels.
struct Glyph {
    TColor color;
    std::vector<QPolygonF> strokes;
};

constexpr int32_t kGlyphSize = 14;
constexpr int32_t kGlyphSpacing = 4;

const Glyph kCheck{clGreen, {QPolygonF({{2, 7.5}, {5.5, 11}, {12, 3.5}})}};
const Glyph kCross{
    clRed,
    {QPolygonF({QPointF(3, 3), QPointF(11, 11)}), QPolygonF({QPointF(11, 3), QPointF(3, 11)})}};

struct KindLook {
    const char *caption;
    TModalResult result;
    const Glyph *glyph; // nullptr: the caption alone
};

// The result of an "All" button.
constexpr TModalResult kModalResultAll = mrNo + 1;

// By kind; only OK and Cancel carry a glyph.
const std::array<KindLook, 11> kKinds = {{
    {"", mrNone, nullptr},
    {"&Help", mrNone, nullptr},
    {"OK", mrOk, &kCheck},
    {"Cancel", mrCancel, &kCross},
    {"&Abort", mrAbort, nullptr},
    {"&Retry", mrRetry, nullptr},
    {"&Ignore", mrIgnore, nullptr},
    {"&Yes", mrYes, nullptr},
    {"&No", mrNo, nullptr},
    {"&Close", mrNone, nullptr},
    {"&All", kModalResultAll, nullptr},
}};

// Draws `glyph` with its top-left corner at (left, top), in grey when disabled.
void DrawGlyph(TCanvas &canvas, const Glyph &glyph, int32_t left, int32_t top, bool enabled) {
    DeviceContext *context = FindDeviceContext(canvas.Handle());
    if (context == nullptr)
        return;
    QPainter &painter = context->Painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(left, top);
    painter.setPen(QPen(QtColorOf(ColorToRGB(enabled ? glyph.color : clGrayText)), 2.5,
                        Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    for (const QPolygonF &stroke : glyph.strokes)
        painter.drawPolyline(stroke);
    painter.restore();
}

} // namespace

void TBitBtn::SetKind(TBitBtnKind value) {
    FKind = value;
    if (value == bkCustom)
        return Invalidate();
    // A caption read before the kind is the stored one: it stays.
    if (!ComponentState().Contains(csLoading) || Caption().empty())
        SetCaption(kKinds[value].caption);
    SetModalResult(kKinds[value].result);
    SetDefault(value == bkOK || value == bkYes);
    SetCancel(value == bkCancel || value == bkNo);
}

void TBitBtn::Click() {
    if (FKind == bkClose)
        if (TCustomForm *form = GetParentForm(this))
            return form->Close();
    inherited::Click();
}

// The kind's glyph left of the caption as drawn (its '&' marks take no room), the two centred
// together.
void TBitBtn::PaintCaption(TCanvas &canvas, const TRect &rect) {
    const Glyph *glyph = kKinds[FKind].glyph;
    if (glyph == nullptr)
        return TButton::PaintCaption(canvas, rect);
    const std::string shown = ResolveMnemonic(QString::fromStdString(Caption())).text.toStdString();
    const int32_t total = kGlyphSize + kGlyphSpacing + canvas.TextWidth(shown);
    const int32_t left = rect.Left + (rect.Width() - total) / 2;
    const int32_t top = rect.Top + (rect.Height() - kGlyphSize) / 2;
    DrawGlyph(canvas, *glyph, left, top, Enabled());
    TButton::PaintCaption(
        canvas, Rect(left + kGlyphSize + kGlyphSpacing, rect.Top, left + total, rect.Bottom));
}

} // namespace platform
