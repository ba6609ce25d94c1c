// Painting of the progress bar: fills, end shadows, gloss and value text.
#include "graphics/fill/FillBounds.h"
#include "graphics/fill/GDIPFill.h"
#include "graphics/helpers/FormatOrEmpty.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/progress/GDIPProgress.h"
#include "graphics/status/GDIPFont.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPFont.h"
#include "graphics/wrappers/GPRegion.h"
#include "graphics/wrappers/GPStringFormat.h"

#include "platform/gdi/Font.h"

#include <algorithm>

namespace graphics {

namespace {

// Fills R with a gradient between two colours whose brush spans R grown by 1.
void FillBand(TGPGraphics *g, const TGPRectF &R, ARGB from, ARGB to,
              platform::LinearGradientMode mode) {
    const TGPLinearGradientBrush brush(TGPRectF{R.X - 1, R.Y - 1, R.Width + 2, R.Height + 2}, from,
                                       to, mode);
    g->FillRectangle(&brush, R);
}

} // namespace

TRect TGDIPProgress::InsideRect(const TRect &r) const {
    return InsideFillBorder(*FBackGroundFill, r);
}

TGPRectF TGDIPProgress::GetInsideRectF(const TRect &r) const {
    const TRect i = InsideRect(r);
    return {float(i.Left), float(i.Top), float(i.Right - i.Left), float(i.Bottom - i.Top)};
}

TGPRectF TGDIPProgress::CalculateProgressRectangle(const TRect &r, double Min, double Max,
                                                   double Pos) const {
    const TRect i = InsideRect(r);
    const int32_t bw = FProgressFill->BorderWidth();
    const bool bordered = FProgressFill->BorderColor() != clNone && bw != 0;
    const double full = bordered ? i.Right - bw - i.Left : i.Right - i.Left;
    const double width = Max - Min > 0 ? std::min(full, full * (Pos - Min) / (Max - Min)) : 0;
    if (bordered)
        return {float(i.Left + bw / 2.0), float(i.Top + bw / 2.0), float(width),
                float(i.Bottom - bw - i.Top)};
    return {float(i.Left), float(i.Top), float(width), float(i.Bottom - i.Top)};
}

void TGDIPProgress::DrawShadows(TGPGraphics *g, const TGPRectF &R) const {
    if (!FShadows)
        return;
    const ARGB shade = MakeColor(30, 0, 0, 0), clear = MakeColor(0, 0, 0, 0);
    FillBand(g, {R.X, R.Y, 10, R.Height}, shade, clear, platform::LinearGradientModeHorizontal);
    FillBand(g, {R.X + R.Width - 10, R.Y, 10, R.Height}, clear, shade,
             platform::LinearGradientModeHorizontal);
}

void TGDIPProgress::DrawOverlay(TGPGraphics *g, const TRect &i) const {
    const float h = float(i.Bottom - i.Top), w = float(i.Right - i.Left);
    const auto white = [](uint8_t alpha) { return MakeColor(alpha, 255, 255, 255); };
    FillBand(g, {float(i.Left), float(i.Top), w, h / 2.5f}, white(180), white(0),
             platform::LinearGradientModeVertical);
    FillBand(g, {float(i.Left), float(i.Bottom) - h / 5, w, h / 5}, white(0), white(255),
             platform::LinearGradientModeVertical);
}

void TGDIPProgress::DrawGlow(TGPGraphics *g, const TRect &r, double Min, double Max,
                             double Position, float X) const {
    const TGPRectF inside = GetInsideRectF(r);
    const TGPRegion clip(CalculateProgressRectangle(r, Min, Max, Position));
    g->SetClip(&clip);
    const auto white = [](uint8_t alpha) { return MakeColor(alpha, 255, 255, 255); };
    FillBand(g, {X - 30, inside.Y, 30, inside.Height}, white(0), white(120),
             platform::LinearGradientModeHorizontal);
    FillBand(g, {X, inside.Y, 30, inside.Height}, white(120), white(0),
             platform::LinearGradientModeHorizontal);
    g->ResetClip();
}

void TGDIPProgress::Draw(TGPGraphics *g, const TRect &r, double Min, double Max, double Position) {
    if (!FTransparent)
        FBackGroundFill->Fill(g, BackgroundFillRect(*FBackGroundFill, r), 255, 255, 255, 255, 255);
    if (Position > Min) {
        const TGPRectF progress = CalculateProgressRectangle(r, Min, Max, Position);
        FProgressFill->Fill(g, progress, 255, 255, 255, 255, 255);
        if (progress.Width > 0)
            DrawShadows(g, progress);
    }
    if (!FTransparent)
        DrawShadows(g, GetInsideRectF(r));
    if (FValueVisible)
        DrawValue(g, r, Min, Max, Position);
    if (!FTransparent && FOverlays)
        DrawOverlay(g, InsideRect(r));
}

void TGDIPProgress::DrawValue(TGPGraphics *g, const TRect &r, double Min, double Max,
                              double Position) {
    const double pos = Position < Min ? Min : Position > Max ? Max : Position;
    const double value =
        FValueType == vtPercentage ? (Max > Min ? (pos - Min) / (Max - Min) * 100 : Max) : pos;
    std::string text = FormatOrEmpty(FValueFormat, value);
    if (OnDrawValue)
        OnDrawValue(this, FValueFormat, text);
    const std::u16string wide = WideText(text);

    const TGPRectF inside = GetInsideRectF(r);
    const std::unique_ptr<TGPFont> font = CreateGDIPFont(*FFont);
    const TGPStringFormat format;
    TGPRectF box;
    // A family that is not installed gives no text.
    if (g->MeasureString(wide, -1, font.get(), inside, &format, box) != platform::Ok)
        return;
    const float tw = box.Width, th = box.Height;
    const TGPRectF P = CalculateProgressRectangle(r, Min, Max, pos);
    float x = 0, y = float(r.Top) + (inside.Height - th) / 2;
    switch (FValuePosition) {
    case vpProgressCenter:
        x = P.Width >= tw ? inside.X + (P.Width - tw) / 2 : inside.X;
        break;
    case vpProgressRight:
        x = P.Width >= tw ? inside.X + (P.Width - tw) : inside.X;
        break;
    case vpCenter:
        x = float(r.Left) + (inside.Width - tw) / 2;
        break;
    case vpLeft:
        x = inside.X;
        break;
    case vpRight:
        x = float(r.Left) + inside.Width - tw;
        break;
    case vpCustom:
        x = float(r.Left + FValuePositionLeft);
        y = float(r.Top + FValuePositionTop);
        break;
    default: // a position out of range places no text
        return;
    }
    // The text changes font where the progress has passed its middle.
    const platform::TFont &drawFont = P.X + P.Width > x + tw / 2 ? *FProgressFont : *FFont;
    const std::unique_ptr<TGPFont> drawing = CreateGDIPFont(drawFont);
    const TGPSolidBrush brush(MakeColor(255, drawFont.Color()));
    g->DrawString(wide, -1, drawing.get(), TGPPointF{x, y}, &format, &brush);
}

} // namespace graphics
