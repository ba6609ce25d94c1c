// Painting of a fill: shadow, one gradient or two halves, pictures, border, glow and focus
// outline, in this order.
#include "graphics/fill/GDIPFill.h"

#include "graphics/drawing/FillGDIP.h"
#include "graphics/drawing/ShadowGDIP.h"
#include "graphics/fill/FillPicture.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/paths/RoundRectangle.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPPath.h"
#include "graphics/wrappers/GPPen.h"
#include "graphics/wrappers/GPRegion.h"

#include <memory>

namespace graphics {

using namespace platform;

namespace {

using PathPtr = std::unique_ptr<TGPGraphicsPath>;

uint8_t Resolve(uint8_t argument, uint8_t own) {
    return argument == 255 ? own : argument;
}

// The fill's area on whole pixels (halves to even).
TRect PixelBounds(const TGPRectF &r) {
    const int32_t left = Round(r.X), top = Round(r.Y);
    return {left, top, left + Round(r.Width), top + Round(r.Height)};
}

// The rounding of one gradient: the mirror halves round only their own corners.
TFillRoundingType HalfRounding(TFillRoundingType type, bool lower) {
    if (type == rtLeft || type == rtRight)
        return type;
    const bool roundsTop = type == rtTop || type == rtBoth;
    const bool roundsBottom = type == rtBottom || type == rtBoth;
    if (lower)
        return roundsBottom ? rtBottom : rtNone;
    return roundsTop ? rtTop : rtNone;
}

void DrawRadialBackGround(TGPGraphics *g, const TGPRectF &r, ARGB outer, ARGB centre,
                          TFillRoundingType roundingType, int32_t radius, bool centreOnTop) {
    PathPtr outline(CreateRoundRectangle(r, radius, roundingType));
    TGPSolidBrush outerBrush(outer);
    g->FillPath(&outerBrush, outline.get());
    TGPRegion clip(outline.get());
    g->SetClip(&clip, CombineModeReplace);
    TGPGraphicsPath ellipse;
    if (centreOnTop)
        ellipse.AddEllipse(r.X, r.Y - r.Height / 2, r.Width, r.Height + r.Height / 2);
    else
        ellipse.AddEllipse(r.X, r.Y, r.Width, r.Height + r.Height / 2);
    TGPPathGradientBrush brush(&ellipse);
    brush.SetCenterPoint(TGPPointF{r.X + r.Width / 2, centreOnTop ? r.Y : r.Y + r.Height});
    brush.SetCenterColor(centre);
    int32_t count = 1;
    brush.SetSurroundColors(&outer, count);
    g->FillRectangle(&brush, r);
    g->ResetClip();
}

// Fills the triangles at the band's ends and then the band, with one gradient brush.
void FillGlowBand(TGPGraphics *g, const TGPRectF &band, const TGPPointF (&left)[3],
                  const TGPPointF (&right)[3], ARGB top, ARGB bottom) {
    TGPLinearGradientBrush brush(TGPRectF{band.X - 1, band.Y - 1, band.Width + 2, band.Height + 2},
                                 top, bottom, LinearGradientModeVertical);
    g->FillPolygon(&brush, left, 3);
    g->FillPolygon(&brush, right, 3);
    g->FillRectangle(&brush, band);
}

} // namespace

void TGDIPFill::DrawGradientBackGround(TGPGraphics *Graphics, const TGPRectF &R, bool Mirror,
                                       uint8_t AOpacity, uint8_t AOpacityTo, uint8_t AOpacityMirror,
                                       uint8_t AOpacityMirrorTo) {
    TGDIPFillParameters p;
    p.Graphics = Graphics;
    p.R = R;
    p.GT = Mirror ? FGradientMirrorType : FGradientType;
    p.ColorFrom = Mirror ? FColorMirror : FColor;
    p.ColorTo = Mirror ? FColorMirrorTo : FColorTo;
    p.OpacityFrom = Mirror ? AOpacityMirror : AOpacity;
    p.OpacityTo = Mirror ? AOpacityMirrorTo : AOpacityTo;
    p.HatchStyle = platform::HatchStyle(Mirror ? FHatchStyleMirror : FHatchStyle);
    p.Angle = FAngle;
    p.Image = FBackGroundPicturePosition == ppTiled ? FBackGroundPicture : nullptr;
    p.BorderColor = clNone;
    p.BorderWidth = 0;
    p.Mirror = Mirror;
    if (p.ColorFrom == clNone)
        p.GT = gtNone;
    else if (p.ColorTo == clNone)
        p.GT = gtSolid;

    PathPtr outline;
    if (FRounding != 0) {
        // One gradient over the whole rectangle keeps the fill's own corners; halves round
        // only theirs.
        const bool singleGradient =
            FColorMirror == clNone || FGradientType == gtHatch || FGradientType == gtTexture;
        const TFillRoundingType type =
            !Mirror && singleGradient ? FRoundingType : HalfRounding(FRoundingType, Mirror);
        outline.reset(CreateRoundRectangle(R, FRounding, type));
        p.Path = outline.get();
        p.Fillpath = true;
    }
    const int32_t smoothing = Graphics->GetSmoothingMode();
    if (outline)
        Graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    FillGDIP(p);
    if (outline)
        Graphics->SetSmoothingMode(smoothing);
}

void TGDIPFill::DrawGlow(TGPGraphics *Graphics, const TGPRectF &R) {
    if (FGlow == gmNone || FGlow > gmRadialGradient)
        return;
    TGPRegion clip(R);
    Graphics->SetClip(&clip, CombineModeReplace);
    const float x = R.X + 1, y = R.Y + 1, w = R.Width - 2, h = R.Height - 2;
    if (FGlow == gmGradient || FGlow == gmRadialGradient) {
        const TColor g = FGlowGradientColor;
        PathPtr outline(CreateRoundRectangle(TGPRectF{x, y, w, h}, FRounding, FRoundingType));
        TGPPen pen(MakeColor(200, g), 1);
        Graphics->DrawPath(&pen, outline.get());
        FillGlowBand(Graphics, TGPRectF{x + 5, y, w - 10, 4}, {{x, y}, {x + 5, y}, {x + 5, y + 4}},
                     {{x + w, y}, {x + w - 5, y}, {x + w - 5, y + 4}}, MakeColor(175, g),
                     MakeColor(0, g));
        FillGlowBand(Graphics, TGPRectF{x + 5, y + h - 7, w - 10, 7},
                     {{x, y + h}, {x + 5, y + h}, {x + 5, y + h - 7}},
                     {{x + w, y + h}, {x + w - 5, y + h}, {x + w - 5, y + h - 7}}, MakeColor(0, g),
                     MakeColor(220, g));
    }
    if (FGlow == gmRadial || FGlow == gmRadialGradient) {
        TGPGraphicsPath ellipse;
        ellipse.AddEllipse(x + 10, y - h / 2, w - 20, 3 * h);
        TGPPathGradientBrush brush(&ellipse);
        brush.SetCenterPoint(TGPPointF{x + w / 2, y + h});
        brush.SetCenterColor(MakeColor(150, FGlowRadialColor));
        ARGB surround = MakeColor(0, FColor);
        int32_t count = 1;
        brush.SetSurroundColors(&surround, count);
        Graphics->FillPath(&brush, &ellipse);
    }
    Graphics->ResetClip();
}

TGPRectF TGDIPFill::Fill(TGPGraphics *Graphics, TGPRectF R, uint8_t ABorderOpacity,
                         uint8_t AOpacity, uint8_t AOpacityTo, uint8_t AOpacityMirror,
                         uint8_t AOpacityMirrorTo) {
    if (!Graphics)
        return R;
    const uint8_t border = Resolve(ABorderOpacity, FBorderOpacity);
    const uint8_t opacity = Resolve(AOpacity, FOpacity);
    const uint8_t opacityTo = Resolve(AOpacityTo, FOpacityTo);
    const uint8_t opacityMirror = Resolve(AOpacityMirror, FOpacityMirror);
    const uint8_t opacityMirrorTo = Resolve(AOpacityMirrorTo, FOpacityMirrorTo);
    const bool hasBorder = FBorderWidth > 0 && FBorderColor != clNone;
    TGPRectF r = R;

    if (r.Height == 1.0f || r.Width == 1.0f) {
        if (hasBorder) {
            TGPPen pen(MakeColor(border, FBorderColor), float(FBorderWidth));
            Graphics->DrawLine(&pen, r.X, r.Y, r.X + r.Width, r.Y + r.Height);
        }
    } else {
        if (FShadowOffset > 0 && FShadowColor != clNone) {
            PathPtr outline(CreateRoundRectangle(R, FRounding, FRoundingType, true));
            FillShadowPath(Graphics, *outline, MakeColor(180, FShadowColor));
            r.Width -= float(FShadowOffset);
            r.Height -= float(FShadowOffset);
        }
        const ARGB startRadial = MakeColor(opacity, FColor);
        const ARGB centreRadial = MakeColor(opacityTo, FColorTo == clNone ? FColor : FColorTo);
        if (FGradientType == gtHatch || FGradientType == gtTexture || FColorMirror == clNone) {
            if (FGradientType != gtRadial)
                DrawGradientBackGround(Graphics, r, false, opacity, opacityTo, opacityMirror,
                                       opacityMirrorTo);
            else if (FColor != clNone)
                DrawRadialBackGround(Graphics, r, startRadial, centreRadial, FRoundingType,
                                     FRounding, true);
        } else {
            const float half = r.Height / 2;
            const TGPRectF upper{r.X, r.Y, r.Width, r.Height - half + 1};
            const TGPRectF lower{r.X, r.Y + half - 1, r.Width, r.Height - half + 1};
            if (FGradientType != gtRadial)
                DrawGradientBackGround(Graphics, upper, false, opacity, opacityTo, opacityMirror,
                                       opacityMirrorTo);
            else if (FColor != clNone)
                DrawRadialBackGround(Graphics, upper, startRadial, centreRadial, rtTop, FRounding,
                                     true);
            if (FGradientMirrorType != gtRadial)
                DrawGradientBackGround(Graphics, lower, true, opacity, opacityTo, opacityMirror,
                                       opacityMirrorTo);
            else if (FColorMirror != clNone)
                DrawRadialBackGround(
                    Graphics, lower,
                    MakeColor(opacityMirrorTo,
                              FColorMirrorTo == clNone ? FColorMirror : FColorMirrorTo),
                    MakeColor(opacityMirror, FColorMirror), rtBottom, FRounding, false);
        }
        if (FBackGroundPictureMode == pmInsideFill && FGradientType == gtTexture) {
            PathPtr outline(CreateRoundRectangle(r, FRounding, FRoundingType));
            TGPRegion clip(outline.get());
            Graphics->SetClip(&clip, CombineModeReplace);
            DrawBackGroundPicture(Graphics, r);
            Graphics->ResetClip();
        }
        if (hasBorder) {
            PathPtr outline(CreateRoundRectangle(r, FRounding, FRoundingType));
            TGPPen pen(MakeColor(border, FBorderColor), float(FBorderWidth));
            Graphics->DrawPath(&pen, outline.get());
        }
    }

    DrawGlow(Graphics, r);
    const float bw = float(FBorderWidth);
    FFocusRect = TGPRectF{r.X + bw, r.Y + bw, r.Width - 2 * bw, r.Height - 2 * bw};
    if (FFocus) {
        const int32_t smoothing = Graphics->GetSmoothingMode();
        Graphics->SetSmoothingMode(SmoothingModeDefault);
        PathPtr outline(CreateRoundRectangle(FFocusRect, FRounding - FBorderWidth, FRoundingType));
        TGPPen pen(MakeColor(opacity, FFocusColor), 1);
        pen.SetDashStyle(DashStyleDot);
        Graphics->DrawPath(&pen, outline.get());
        Graphics->SetSmoothingMode(smoothing);
    }
    if (FBackGroundPictureMode == pmOutsideFill && FGradientType == gtTexture)
        DrawBackGroundPicture(Graphics, r);
    if (!FPicture->Empty()) {
        FPicture->GetImageSizes();
        const bool custom = FpictureSize == psCustom;
        DrawFillPicture(Graphics, FPicture, FPicturePosition, FPictureLeft, FPictureTop,
                        PixelBounds(r), custom ? FpictureWidth : FPicture->Width(),
                        custom ? FpictureHeight : FPicture->Height());
    }
    return r;
}

void TGDIPFill::DrawBackGroundPicture(TGPGraphics *Graphics, const TGPRectF &R) {
    if (FBackGroundPicture->Empty())
        return;
    FBackGroundPicture->GetImageSizes();
    DrawFillPicture(Graphics, FBackGroundPicture, FBackGroundPicturePosition,
                    FBackGroundPictureLeft, FBackGroundPictureTop, PixelBounds(R),
                    FBackGroundPicture->Width(), FBackGroundPicture->Height());
}

} // namespace graphics
