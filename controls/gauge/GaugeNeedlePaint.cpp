// Painting the needle layer: the needle with its shine, the centre cap and the face gloss, in a
// bitmap of its own that is not scaled. The caps and gloss never move, so they are kept.
#include "controls/gauge/AdvSmoothGauge.h"

#include "graphics/helpers/MakeColor.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPImage.h"
#include "graphics/wrappers/GPRegion.h"

#include <algorithm>
#include <cmath>

namespace controls {

using namespace graphics;
using namespace platform;

namespace {

// A cap of diameter s about (x, y), in a gradient over its box grown as the cap's rule says.
void FillCap(TGPGraphics &g, int x, int y, double s, ARGB from, ARGB to, LinearGradientMode mode) {
    const TGPRectF e{float(x - s / 2), float(y - s / 2), float(s), float(s)};
    TGPLinearGradientBrush brush(TGPRectF{e.X - 1, e.Y - 2, e.Width + 2, e.Height + 2}, from, to,
                                 mode);
    g.FillEllipse(&brush, e);
}

// An ellipse in a vertical gradient over its box grown by one pixel.
void FillGlossEllipse(TGPGraphics &g, const TGPRectF &e, ARGB top, ARGB bottom) {
    TGPLinearGradientBrush brush(TGPRectF{e.X - 1, e.Y - 1, e.Width + 2, e.Height + 2}, top, bottom,
                                 LinearGradientModeVertical);
    g.FillEllipse(&brush, e);
}

// The rows an outline's anti-aliased fill may touch, with a row to spare, across the layer.
TGPRectF RowsOf(const TArrayOfPointF &outline, int width) {
    const auto [top, bottom] = std::minmax_element(
        outline.begin(), outline.end(), [](TGPPointF a, TGPPointF b) { return a.Y < b.Y; });
    const float y = std::floor(top->Y) - 1;
    return {0, y, float(width), std::ceil(bottom->Y) + 1 - y};
}

} // namespace

void TAdvSmoothGauge::DrawPointer(TGPGraphics &g, double X, double Y) {
    const TArrayOfPointF p = CalcPosition(fcurrentValue, X, Y);
    if (!FNeedleLayer || p != FNeedleLayerAt) {
        FNeedleLayer = NeedleLayer(p);
        FNeedleLayerAt = p;
    }
    g.DrawImage(FNeedleLayer.get(), 0, 0);
}

std::unique_ptr<TGPBitmap> TAdvSmoothGauge::NeedleLayer(const TArrayOfPointF &p) {
    const int cx = int(std::nearbyint(fwidth / 2.0)) + fxp;
    const int cy = int(std::nearbyint(fheight / 2.0)) + fyp;
    if (!FCoversAlone) {
        FCoversAlone = std::make_unique<TGPBitmap>(Width(), Height(), PixelFormat32bppARGB);
        TGPGraphics covers(FCoversAlone.get());
        covers.SetSmoothingMode(4);
        covers.SetTextRenderingHint(RenderingHint());
        DrawCenterPoint(covers, cx, cy);
        DrawGloss(covers);
    }
    // In the rows the needle misses, the caps and gloss lie on a clear layer, as kept; its own
    // rows are drawn in full. Clipped to whole rows, every fill there is what it is unclipped.
    std::unique_ptr<TGPBitmap> layer(FCoversAlone->Clone());
    TGPGraphics n(layer.get());
    const TGPRegion rows(RowsOf(p, Width()));
    n.SetClip(&rows);
    n.Clear(0);
    n.SetSmoothingMode(4);
    n.SetTextRenderingHint(RenderingHint());
    if (FNeedle->Color() != clNone) {
        TGPSolidBrush body(MakeColor(255, FNeedle->Color()));
        n.FillPolygon(&body, p.data(), int32_t(p.size()));
    }
    if (FNeedle->ShineColor() != clNone && FNeedle->ShineColorTo() != clNone) {
        TGPLinearGradientBrush shine(p[0], p[2], MakeColor(255, FNeedle->ShineColor()),
                                     MakeColor(255, FNeedle->ShineColorTo()));
        n.FillPolygon(&shine, p.data(), 3);
    }
    DrawCenterPoint(n, cx, cy);
    DrawGloss(n);
    return layer;
}

void TAdvSmoothGauge::ForgetNeedleLayers() {
    FCoversAlone.reset();
    FNeedleLayer.reset();
}

void TAdvSmoothGauge::DrawCenterPoint(TGPGraphics &g, int X, int Y) {
    const TAdvSmoothGaugeNeedle &needle = *FNeedle;
    if (needle.OuterCenterColor() != clNone && needle.OuterCenterColorTo() != clNone)
        FillCap(g, X, Y, fwidth / 5.0,
                MakeColor(uint8_t(needle.OuterCenterOpacity()), needle.OuterCenterColor()),
                MakeColor(uint8_t(needle.OuterCenterOpacity()), needle.OuterCenterColorTo()),
                LinearGradientModeVertical);
    if (needle.InnerCenterColor() != clNone && needle.InnerCenterColorTo() != clNone)
        FillCap(g, X, Y, fwidth / 7.0,
                MakeColor(uint8_t(needle.InnerCenterOpacity()), needle.InnerCenterColor()),
                MakeColor(uint8_t(needle.InnerCenterOpacity()), needle.InnerCenterColorTo()),
                LinearGradientModeForwardDiagonal);
}

void TAdvSmoothGauge::DrawGloss(TGPGraphics &g) {
    const TAdvSmoothGaugeGloss &gloss = *FInnerCircle->Gloss();
    if (gloss.Color() == clNone)
        return;
    const ARGB color = MakeColor(uint8_t(gloss.Opacity()), gloss.Color());
    const ARGB clear = MakeColor(0, 0, 0, 0);
    FillGlossEllipse(g,
                     {float(fxp + 0.1 * fwidth), float(fyp + 0.07 * fheight), float(0.8 * fwidth),
                      float(0.7 * fheight)},
                     color, clear);
    FillGlossEllipse(g,
                     {float(fxp + 0.25 * fwidth), float(fyp + 0.77 * fheight), float(0.5 * fwidth),
                      float(0.2 * fheight)},
                     clear, color);
}

} // namespace controls
