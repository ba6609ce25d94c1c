// The spinner's picture: background, the columns inside a rounded clip, the shading layers at
// top and bottom and the selection band, drawn over the parent's background.
#include "controls/spinner/AdvSmoothSpinner.h"

#include "graphics/surface/GPGraphics.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/DrawingObjects.h"
#include "platform/gdi/Regions.h"

namespace controls {

using graphics::TGPGraphics;
using graphics::TGPRectF;

namespace {

constexpr float kTopLayerHeight = 36;
constexpr float kBottomLayerHeight = 37;

} // namespace

void TAdvSmoothSpinner::Paint() {
    DrawBackGround();
    const platform::HDC dc = Canvas()->Handle();
    const platform::TRect i = InsideRect();
    const int corner = FFill->RoundingType() != graphics::rtNone ? FFill->Rounding() : 0;
    const platform::HRGN clip =
        platform::CreateRoundRectRgn(i.Left, i.Top, i.Right + 2, i.Bottom + 2, corner, corner);
    platform::SelectClipRgn(dc, clip);
    DrawColumns();
    {
        TGPGraphics g(dc);
        g.SetSmoothingMode(platform::SmoothingModeAntiAlias);
        DrawTopLayer(g);
        DrawSelectedLayer(g);
    }
    platform::DeleteObject(clip);
    platform::SelectClipRgn(dc, nullptr);
}

void TAdvSmoothSpinner::DrawBackGround() {
    TGPGraphics g(Canvas()->Handle());
    g.SetSmoothingMode(platform::SmoothingModeAntiAlias);
    FFill->Fill(&g, TGPRectF{0, 0, float(ClientWidth() - 1), float(ClientHeight() - 1)});
}

void TAdvSmoothSpinner::DrawColumns() {
    TGPGraphics g(Canvas()->Handle());
    g.SetSmoothingMode(platform::SmoothingModeAntiAlias);
    g.SetTextRenderingHint(platform::TextRenderingHintClearTypeGridFit);
    for (int i = 0; i < FColumns->Count(); ++i) {
        const TAdvSmoothSpinnerColumn &column = *FColumns->Items(i);
        if (column.Visible())
            column.Draw(g, column.GetColumnRect());
    }
}

void TAdvSmoothSpinner::DrawTopLayer(TGPGraphics &g) const {
    const platform::TRect c = ClientRect();
    const float width = float(c.Right - c.Left);
    FTopLayerFill->Fill(&g, TGPRectF{float(c.Left), float(c.Top), width, kTopLayerHeight});
    FBottomLayerFill->Fill(&g, TGPRectF{float(c.Left), float(c.Bottom) - kBottomLayerHeight, width,
                                        kBottomLayerHeight});
}

void TAdvSmoothSpinner::DrawSelectedLayer(TGPGraphics &g) const {
    const platform::TRect s = GetSelectedRect();
    // The band's width is its right edge, as the selection rectangle gives it.
    FSelectedFill->Fill(
        &g, TGPRectF{float(s.Left), float(s.Top), float(s.Right), float(s.Bottom - s.Top)});
}

} // namespace controls
