#include "graphics/drawing/FillGDIP.h"

#include "graphics/helpers/MakeColor.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPPath.h"
#include "graphics/wrappers/GPPen.h"

#include <memory>

namespace graphics {

using namespace platform;

namespace {

void FillShape(const TGDIPFillParameters &p, const TGPBrush &brush) {
    if (p.Fillpath)
        p.Graphics->FillPath(&brush, p.Path);
    else
        p.Graphics->FillRectangle(&brush, p.R);
}

// Linear gradients repeat beyond their rectangle; one pixel more on each side keeps the
// repeat's seam off the filled area.
TGPRectF Grown(const TGPRectF &r) {
    return {r.X - 1, r.Y - 1, r.Width + 2, r.Height + 2};
}

std::unique_ptr<TGPBrush> LinearBrush(const TGDIPFillParameters &p, ARGB from, ARGB to) {
    static const LinearGradientMode modes[] = {
        LinearGradientModeVertical, LinearGradientModeHorizontal, LinearGradientModeForwardDiagonal,
        LinearGradientModeBackwardDiagonal};
    std::unique_ptr<TGPLinearGradientBrush> brush;
    if (p.GT == gtAngle)
        brush =
            std::make_unique<TGPLinearGradientBrush>(Grown(p.R), from, to, float(p.Angle), true);
    else
        brush = std::make_unique<TGPLinearGradientBrush>(Grown(p.R), from, to,
                                                         modes[p.GT - gtVertical]);
    brush->SetGammaCorrection(true);
    return brush;
}

} // namespace

void FillGDIP(const TGDIPFillParameters &p) {
    const ARGB from = MakeColor(uint8_t(p.OpacityFrom), p.ColorFrom);
    const ARGB to = MakeColor(uint8_t(p.OpacityTo), p.ColorTo);
    switch (p.GT) {
    case gtSolid:
        FillShape(p, TGPSolidBrush(from));
        break;
    case gtVertical:
    case gtHorizontal:
    case gtForwardDiagonal:
    case gtBackwardDiagonal:
        FillShape(p, *LinearBrush(p, from, to));
        if (p.Mirror) {
            TGPSolidBrush line(from);
            p.Graphics->FillRectangle(&line, p.R.X, p.R.Y, p.R.Width, 1);
        }
        break;
    case gtAngle:
        FillShape(p, *LinearBrush(p, from, to));
        break;
    case gtHatch:
        FillShape(p, TGPHatchBrush(p.HatchStyle, from, to));
        break;
    case gtTexture:
        if (p.Image && p.Fillpath)
            p.Image->FillPath(p.Graphics, p.Path);
        else if (p.Image)
            p.Image->FillRect(p.Graphics, p.R);
        break;
    default: // radial, path and none fill nothing here; neither do unknown kinds
        break;
    }
    if (p.BorderColor != clNone) {
        TGPPen pen(MakeColor(uint8_t(p.OpacityFrom), p.BorderColor), float(p.BorderWidth));
        pen.SetDashStyle(p.BorderStyle);
        if (p.Fillpath)
            p.Graphics->DrawPath(&pen, p.Path);
        else
            p.Graphics->DrawRectangle(&pen, p.R);
    }
}

} // namespace graphics
