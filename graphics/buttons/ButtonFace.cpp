// Painting of the glossy button face.
#include "graphics/buttons/GDIPButton.h"

#include "graphics/buttons/CaptionLayout.h"
#include "graphics/buttons/FacePaths.h"
#include "graphics/drawing/ShadowGDIP.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/helpers/StringAlignment.h"
#include "graphics/paths/RoundRectangle.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/status/ColorFunctions.h"
#include "graphics/status/GDIPFont.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPFont.h"
#include "graphics/wrappers/GPPath.h"
#include "graphics/wrappers/GPStringFormat.h"

#include "platform/gdi/Font.h"

#include <memory>

namespace graphics {

using namespace platform;

namespace {

using PathPtr = std::unique_ptr<TGPGraphicsPath>;

// With vertical text the picture turns with the caption.
TGDIPButtonLayout EffectiveLayout(TGDIPButtonLayout layout, bool verticalText, bool rightToLeft) {
    static const TGDIPButtonLayout turned[2][4] = {
        {blPictureTop, blPictureBottom, blPictureRight, blPictureLeft},
        {blPictureBottom, blPictureTop, blPictureRight, blPictureLeft}};
    if (!verticalText || layout > blPictureTop)
        return layout > blNone ? blNone : layout;
    return turned[rightToLeft][layout];
}

// The face colour of a pressed button without a colour of its own: the value made darker.
TColor Darkened(TColor color) {
    // System colours are resolved first, so their index byte is never taken for a channel.
    const uint32_t rgb = uint32_t(ColorToRGB(color));
    double h, s, v, r, g, b;
    RGBtoHSV(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb), h, s, v);
    HSVtoRGB(h, s, v * 0.8, r, g, b);
    return TColor(RGB(uint8_t(Round(r)), uint8_t(Round(g)), uint8_t(Round(b))));
}

// A vertical gamma-corrected gradient with three preset stops.
void FillFacePart(TGPGraphics *g, const TGPGraphicsPath &path, const TGPRectF &extent, ARGB from,
                  ARGB to, const ARGB (&stops)[3], const float (&positions)[3]) {
    TGPLinearGradientBrush brush(extent, from, to, LinearGradientModeVertical);
    brush.SetGammaCorrection(true);
    brush.SetInterpolationColors(stops, positions, 3);
    g->FillPath(&brush, &path);
}

} // namespace

void TGDIPButton::Draw(TGPGraphics *g, const std::string &Caption, int32_t x, int32_t y,
                       int32_t Width, int32_t Height, int32_t VerticalSpacing,
                       int32_t HorizontalSpacing, TColor Color, TColor ColorDown, TColor BevelColor,
                       bool Shadow, bool Down, bool Bevel, bool VerticalText, bool RightToLeft,
                       TFillRoundingType RoundingType, TAdvGDIPPicture *Picture, int32_t TextW,
                       int32_t TextH, bool WW) {
    const int32_t HS = HorizontalSpacing, VS = VerticalSpacing;
    const TGDIPButtonLayout layout = EffectiveLayout(FLayout, VerticalText, RightToLeft);
    const TColor c = !Down ? Color : ColorDown == clNone ? Darkened(Color) : ColorDown;

    if (Shadow) {
        PathPtr outline(
            CreateRoundRectangle(TGPRectF{float(x + HS + 2), float(y + VS + 2),
                                          float(Width - 4 - 2 * HS), float(Height - 2 - 2 * VS)},
                                 8, RoundingType));
        FillShadowPath(g, *outline, MakeColor(180, clBlack));
        Height -= 4;
        Width -= 6;
    }
    const int32_t h6 = Height / 6, hh = Height / 2;
    const ARGB dark = ColorToARGB(ShiftColor(c, -40)), light = ColorToARGB(ShiftColor(c, 180)),
               mid = ColorToARGB(ShiftColor(c, 100)), lightest = ColorToARGB(ShiftColor(c, 220)),
               face = ColorToARGB(c);
    {
        TGPSolidBrush seam(dark);
        g->FillRectangle(&seam, float(x + HS), float(y + hh - h6), float(Width - 1 - 2 * HS),
                         float(2 * h6));
    }
    const TRect faceRect{x + HS, y + VS, x + Width - 1 - HS, y + hh};
    PathPtr lower(CreateLowerFacePath(faceRect, 8, h6));
    FillFacePart(g, *lower,
                 TGPRectF{float(x + HS - 1), float(y + hh - h6 - 1), float(Width - 2 * HS + 1),
                          float(hh + h6 + 2)},
                 dark, light, {dark, mid, lightest}, {0, 0.9f, 1.0f});
    PathPtr upper(CreateUpperFacePath(faceRect, 8, h6));
    FillFacePart(
        g, *upper,
        TGPRectF{float(x + HS - 1), float(y + VS - 1), float(Width - 2 * HS + 1), float(hh + 3)},
        light, face, {lightest, mid, face}, {0, 0.2f, 1.0f});
    if (Bevel) {
        PathPtr ring(
            CreateRoundRing(TRect{x + HS, y + VS + 1, x + Width - 1 - HS, y + Height - 1 - VS}, 7,
                            RoundingType, 2));
        TGPSolidBrush bevel(MakeColor(160, BevelColor));
        g->FillPath(&bevel, ring.get());
    }

    const bool hasPicture = Picture && !Picture->Empty();
    int32_t pw = 0, ph = 0;
    if (hasPicture) {
        Picture->GetImageSizes();
        pw = Picture->Width();
        ph = Picture->Height();
    }
    const bool sideways = layout == blPictureLeft || layout == blPictureRight;
    const bool stacked = layout == blPictureBottom || layout == blPictureTop;
    const int32_t shift = Down ? FShiftDown : 0;
    const std::u16string caption = WideText(Caption);
    std::unique_ptr<TGPFont> font;
    std::unique_ptr<TGPStringFormat> format;
    TGPRectF TR, measured;
    TGPPointF P{};
    float tw = 0, th = 0;
    if (!caption.empty()) {
        TR = TGPRectF{float(x + HS + shift), float(y + VS + shift), float(Width - 2 * HS),
                      float(Height - 2 * VS)};
        if (hasPicture)
            TR.X += 2;
        TR.Width -= 4;
        if (hasPicture) {
            if (sideways)
                TR.Width -= float(pw + FSpacing);
            if (stacked)
                TR.Height -= float(ph + FSpacing);
            if (FSpacing % 2 != 0)
                TR.Width -= 1;
        }
        if (!VerticalText) {
            font = CreateGDIPFont(*FFont);
            format = std::make_unique<TGPStringFormat>(0, 0);
            format->SetAlignment(ToStringAlignment(FAlignment));
            format->SetLineAlignment(ToStringAlignment(FAlignment));
            g->SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
            g->MeasureString(caption, int32_t(caption.size()), font.get(), TR, format.get(),
                             measured);
        }
        tw = VerticalText ? float(TextW) : measured.Width;
        th = VerticalText ? float(TextH) : measured.Height;
        P = TGPPointF{float(x + shift), float(y + shift) + (float(Height) - th) / 2};
        if (hasPicture && layout != blNone) {
            P = TGPPointF{TR.X + (TR.Width - tw) / 2, TR.Y + (TR.Height - th) / 2};
            PlaceCaptionBesidePicture(layout, FSpacing, pw, ph, Width, P, tw, TR);
        }
        if (!VerticalText) {
            TR = TGPRectF{float(x + 4 + HS), P.Y, float(Width - 8 - 2 * HS), measured.Height};
            if (hasPicture && layout == blPictureLeft)
                TR = TGPRectF{P.X, P.Y, float(Width - 8 - HS) - (P.X - float(x)), measured.Height};
            if (hasPicture && layout == blPictureRight)
                TR = TGPRectF{float(x + 4 + HS), P.Y,
                              float(Width - 8 - pw - FSpacing - HS) - (P.X - float(x)),
                              measured.Height};
        }
    }

    if (hasPicture) {
        const int32_t px = (FPictureAlignment == taLeftJustify    ? HS + 4
                            : FPictureAlignment == taRightJustify ? Width - 4 - HS - pw
                                                                  : (Width - pw) / 2) +
                           shift;
        const int32_t py = (Height - ph) / 2 + shift;
        const float spacing = float(FSpacing);
        int32_t left = x + px, top = y + py;
        if (!caption.empty() && layout == blPictureLeft) {
            if (FPictureAlignment == taRightJustify)
                left = Round(P.X - float(pw) - spacing);
            else if (FPictureAlignment == taCenter)
                left = Round(P.X - (P.X + float(pw) - float(x)) / 2);
        } else if (!caption.empty() && layout == blPictureRight) {
            if (FPictureAlignment == taLeftJustify)
                left = Round(P.X + tw + spacing);
            else if (FPictureAlignment == taCenter)
                left = Round(P.X + tw + (float(Width) - (P.X + tw) - float(pw)) / 2);
        } else if (!caption.empty() && layout == blPictureBottom) {
            top = Round(P.Y + th + spacing);
        } else if (!caption.empty() && layout == blPictureTop) {
            top = Round(P.Y - float(ph) - spacing);
        }
        Picture->GDIPDraw(g, TRect{left, top, left + pw, top + ph});
    }

    if (!caption.empty() && !VerticalText) {
        format->SetHotkeyPrefix(HotkeyPrefixShow);
        TGPSolidBrush brush(ColorToARGB(FFont->Color()));
        g->DrawString(caption, int32_t(caption.size()), font.get(),
                      WW ? TR : TGPRectF{TR.X, TR.Y, measured.Width, measured.Height}, format.get(),
                      &brush);
    }
}

} // namespace graphics
