// The track bar's picture: background, progress with its glow, scale labels and tick marks, the
// glass frame and the thumb, drawn over the parent's background.
#include "controls/trackbar/AdvSmoothTrackBar.h"

#include "graphics/helpers/FormatOrEmpty.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/paths/RoundRectangle.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPFont.h"
#include "graphics/wrappers/GPPath.h"
#include "graphics/wrappers/GPPen.h"
#include "graphics/wrappers/GPRegion.h"
#include "graphics/wrappers/GPStringFormat.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Font.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/PaintMessages.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace controls {

using graphics::MakeColor;
using graphics::TGPGraphics;
using graphics::TGPPen;
using graphics::TGPRectF;
using graphics::TGPSolidBrush;

namespace {

// More labels than this would each be far below a pixel apart; painting stops there.
constexpr double kMaxTicks = 10000;
constexpr float kGlowBand = 30;

// Fills one half of the glow: a 30-pixel band fading between transparent and white at 120.
void FillGlowBand(TGPGraphics &g, const TGPRectF &band, bool rising,
                  platform::LinearGradientMode mode) {
    const graphics::ARGB clear = MakeColor(0, platform::clWhite);
    const graphics::ARGB glow = MakeColor(120, platform::clWhite);
    const TGPRectF area{band.X - 1, band.Y - 1, band.Width + 2, band.Height + 2};
    graphics::TGPLinearGradientBrush brush(area, rising ? clear : glow, rising ? glow : clear,
                                           mode);
    g.FillRectangle(&brush, band);
}

} // namespace

void TAdvSmoothTrackBar::WndProc(platform::TMessage &message) {
    switch (message.Msg) {
    case platform::WM_GETDLGCODE:
        message.Result = TabStop() ? platform::DLGC_WANTARROWS | platform::DLGC_WANTALLKEYS : 0;
        return;
    case platform::WM_ERASEBKGND:
        message.Result = 1;
        return;
    case platform::WM_PAINT:
        // The parent's background goes beneath every fill, an opaque one too: the fill's
        // antialiased edge and rounded corners leave pixels it covers only in part, and those
        // must show the parent rather than whatever the window held before.
        if (Parent())
            PaintParentBackground(reinterpret_cast<platform::HDC>(message.WParam));
        inherited::WndProc(message);
        return;
    case platform::WM_SETFOCUS:
    case platform::WM_KILLFOCUS: // the focus outline follows the window's activation too
        Invalidate();
        inherited::WndProc(message);
        return;
    case platform::WM_DESTROY:
        DestroyToolTip();
        inherited::WndProc(message);
        return;
    default:
        inherited::WndProc(message);
    }
}

void TAdvSmoothTrackBar::Paint() {
    TGPGraphics g(Canvas()->Handle());
    g.SetSmoothingMode(platform::SmoothingModeAntiAlias);
    FFill->Fill(&g, TGPRectF{0, 0, float(Width() - 1), float(Height() - 1)});
    if (FShowProgress)
        DrawProgress(g);
    DrawNumbers(g);
    DrawOverlay(g);
    DrawSlider(g);
}

void TAdvSmoothTrackBar::DrawProgress(TGPGraphics &g) const {
    const platform::TRect i = InsideRect();
    const float p = float(GetPosition());
    const float half = float(FThumbSize) / 2;
    const bool horizontal = FDirection == dHorizontal;
    const TGPRectF progress =
        horizontal ? TGPRectF{float(i.Left), float(i.Top), p + half, float(i.Bottom)}
                   : TGPRectF{float(i.Left), float(i.Bottom) - p - half, float(i.Right), p + half};
    FProgressFill->Fill(&g, progress);
    if (!IsGlowAnimation())
        return;
    const graphics::TGPRegion clip(progress);
    g.SetClip(&clip);
    const float glow = float(FGlowPos);
    if (horizontal) {
        FillGlowBand(g, {glow - kGlowBand, progress.Y, kGlowBand, progress.Height}, true,
                     platform::LinearGradientModeHorizontal);
        FillGlowBand(g, {glow, progress.Y, kGlowBand, progress.Height}, false,
                     platform::LinearGradientModeHorizontal);
    } else {
        const float bottom = float(i.Bottom);
        FillGlowBand(g, {progress.X, bottom - glow - kGlowBand, progress.Width, kGlowBand}, true,
                     platform::LinearGradientModeVertical);
        FillGlowBand(g, {progress.X, bottom - glow, progress.Width, kGlowBand}, false,
                     platform::LinearGradientModeVertical);
    }
    g.ResetClip();
}

void TAdvSmoothTrackBar::DrawNumbers(TGPGraphics &g) {
    g.SetTextRenderingHint(platform::TextRenderingHintAntiAlias);
    const platform::TRect i = InsideRect();
    const TGPRectF n = GetNumRect();
    const bool vertical = FDirection == dVertical;
    const float length = vertical ? n.Height : n.Width;
    // A range below half a step draws only the tick of Minimum; an infinite or huge count is
    // capped before it becomes an integer.
    const double ticks = std::nearbyint((FMaximum - FMinimum) / FStep);
    if (!(ticks >= 0))
        return;
    const float spacing = ticks > 0 ? float(length / ticks) : 0;
    const int64_t count = int64_t(std::min(ticks, kMaxTicks));
    const float p = float(GetPosition());
    const float half = float(FThumbSize) / 2;

    std::unique_ptr<graphics::TGPFont> font(g.MakeFont(*Font()));
    const graphics::TGPStringFormat format(0, 0);
    TGPPen tickPen(MakeColor(125, FTickMarkColor), 2);
    float c = vertical ? n.Y + n.Height : n.X + n.Width;
    for (int64_t index = 0; index <= count; ++index, c -= spacing) {
        const double value = double(index) * FStep + FMinimum;
        std::string label = graphics::FormatOrEmpty(FValueFormat, value);
        bool drawText = true;
        bool drawTick = true;
        if (OnDrawNumber)
            OnDrawNumber(this, value, label, drawText, drawTick);
        const std::u16string text = graphics::WideText(label);
        TGPRectF box;
        g.MeasureString(text, -1, font.get(), n, &format, box);
        const float w = box.Width;
        const float h = box.Height;
        graphics::TGPPointF origin;
        bool progressColour;
        if (vertical) {
            origin = {(n.Width - w) / 2, c - h / 2};
            progressColour = origin.Y >= float(i.Bottom) - p - half - h / 2;
        } else {
            origin = {float(index) * spacing + half - w / 2, (n.Height - h) / 2};
            progressColour = !(origin.X > p + half - w / 2);
        }
        if (FShowTickMarks && drawTick) {
            if (vertical) {
                g.DrawLine(&tickPen, n.X, c, n.X + float(FTickMarkSize), c);
                g.DrawLine(&tickPen, n.X + n.Width, c, n.X + n.Width - float(FTickMarkSize), c);
            } else {
                const float x = n.X + float(index) * spacing;
                g.DrawLine(&tickPen, x, n.Y, x, n.Y + float(FTickMarkSize));
                g.DrawLine(&tickPen, x, n.Y + n.Height - float(FTickMarkSize), x, n.Y + n.Height);
            }
        }
        if (FShowValues && drawText) {
            const TGPSolidBrush brush(
                MakeColor(255, progressColour ? FProgressFont->Color() : Font()->Color()));
            g.DrawString(text, -1, font.get(), origin, &format, &brush);
        }
    }
}

void TAdvSmoothTrackBar::DrawOverlay(TGPGraphics &g) const {
    const platform::TRect i = InsideRect();
    const TGPRectF outer{float(i.Left), float(i.Top), float(i.Right), float(i.Bottom)};
    const TGPRectF glass{float(i.Left + 7), float(i.Top + 7), float(i.Right - 14),
                         float(i.Bottom - 14)};
    {
        std::unique_ptr<graphics::TGPGraphicsPath> hole(
            graphics::CreateRoundRectangle(glass, 8, graphics::rtBoth, false));
        graphics::TGPRegion frame(outer);
        frame.Exclude(hole.get());
        g.SetClip(&frame);
        const TGPSolidBrush white(MakeColor(75, platform::clWhite));
        g.FillRectangle(&white, outer);
        g.ResetClip();
    }
    std::unique_ptr<graphics::TGPGraphicsPath> edge(
        graphics::CreateRoundRectangle(glass, 10, graphics::rtBoth, false));
    const TGPPen pen(MakeColor(225, platform::clWhite), 2);
    g.DrawPath(&pen, edge.get());
}

void TAdvSmoothTrackBar::DrawSlider(TGPGraphics &g) const {
    // No outline (clNone) still draws this line: the colour maker reads clNone as white.
    const TGPPen edge(MakeColor(120, FThumbFill->BorderColor()), 1);
    const TGPPen light(MakeColor(150, platform::clWhite), 1);
    const TGPRectF r = GetSliderRect();
    FThumbFill->Fill(&g, r);
    if (FDirection == dVertical) {
        const float y = r.Y + r.Height / 2;
        g.DrawLine(&edge, r.X, y, r.X + r.Width, y);
        g.DrawLine(&light, r.X, y + 1, r.X + r.Width, y + 1);
    } else {
        const float x = r.X + r.Width / 2;
        g.DrawLine(&edge, x, r.Y, x, r.Y + r.Height);
        g.DrawLine(&light, x + 1, r.Y, x + 1, r.Y + r.Height);
    }
    if (!TabStop() || !FFocused || !ShowsFocus())
        return;
    std::unique_ptr<graphics::TGPGraphicsPath> outline(graphics::CreateRoundRectangle(
        r, FThumbFill->Rounding(), FThumbFill->RoundingType(), false));
    g.SetSmoothingMode(platform::SmoothingModeDefault);
    TGPPen dots(MakeColor(255, platform::clBlack), 1);
    dots.SetDashStyle(platform::DashStyleDot);
    g.DrawPath(&dots, outline.get());
}

} // namespace controls
