#include "graphics/buttons/GDIPDialogButton.h"

#include "graphics/buttons/CaptionLayout.h"
#include "graphics/buttons/FacePaths.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/paths/RoundRectangle.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/status/GDIPFont.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPFont.h"
#include "graphics/wrappers/GPPath.h"
#include "graphics/wrappers/GPStringFormat.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"

#include <memory>

namespace graphics {

using namespace platform;

PLATFORM_DESCRIBE(
    TGDIPDialogButton,
    .Property("Font", &TGDIPDialogButton::FFont, &TGDIPDialogButton::SetFont)
        .Property("Layout", &TGDIPDialogButton::FLayout, &TGDIPDialogButton::SetLayout)
        .Default(blPictureLeft)
        .Property("Spacing", &TGDIPDialogButton::FSpacing, &TGDIPDialogButton::SetSpacing)
        .Default(3)
        .Property("OnChange", &TGDIPDialogButton::OnChange, &TGDIPDialogButton::OnChange))

namespace {

// A rounded outline filled with a vertical gradient over its rectangle grown by 1.
void FillRoundedGradient(TGPGraphics *g, const TGPRectF &r, TFillRoundingType type, ARGB from,
                         ARGB to) {
    std::unique_ptr<TGPGraphicsPath> outline(CreateRoundRectangle(r, 4, type));
    TGPLinearGradientBrush brush(TGPRectF{r.X - 1, r.Y - 1, r.Width + 2, r.Height + 2}, from, to,
                                 LinearGradientModeVertical);
    g->FillPath(&brush, outline.get());
}

} // namespace

TGDIPDialogButton::TGDIPDialogButton() : FFont(Create<TFont>()) {
    FFont->OnChange = TNotifyEvent(this, &TGDIPDialogButton::FontChanged);
}

TGDIPDialogButton::~TGDIPDialogButton() {
    Free(FFont);
}

void TGDIPDialogButton::Changed() {
    if (OnChange)
        OnChange(this);
}

void TGDIPDialogButton::FontChanged(TObject *) {
    Changed();
}

void TGDIPDialogButton::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TGDIPDialogButton *>(Source);
    if (!source)
        return;
    FFont->Assign(source->FFont);
    FLayout = source->FLayout;
    FSpacing = source->FSpacing;
    Changed();
}

void TGDIPDialogButton::SetFont(TFont *Value) {
    if (Value != FFont)
        FFont->Assign(Value); // the font's own change event reports
}

void TGDIPDialogButton::SetLayout(TGDIPButtonLayout Value) {
    if (FLayout == Value)
        return;
    FLayout = Value;
    Changed();
}

void TGDIPDialogButton::SetSpacing(int32_t Value) {
    if (FSpacing == Value)
        return;
    FSpacing = Value;
    Changed();
}

void TGDIPDialogButton::Draw(TGPGraphics *g, const std::string &Caption, int32_t x, int32_t y,
                             int32_t Width, int32_t Height, TColor Color, TColor BorderColor,
                             int32_t BorderWidth, uint8_t BorderOpacity, uint8_t Opacity,
                             bool Border, bool Down, TAdvGDIPPicture *Picture, bool WW) {
    const ARGB face = MakeColor(Opacity, Color);
    FillRoundedGradient(g, TGPRectF{float(x), float(y), float(Width), float(Height)}, rtBoth, face,
                        face);
    FillRoundedGradient(g, TGPRectF{float(x), float(y), float(Width), float(Height) / 2}, rtTop,
                        MakeColor(125, clWhite), MakeColor(30, clWhite));
    if (Border && BorderWidth > 0) {
        std::unique_ptr<TGPGraphicsPath> ring(
            CreateRoundRing(TRect{x, y, x + Width, y + Height}, 4, rtBoth, BorderWidth));
        TGPSolidBrush brush(MakeColor(BorderOpacity, BorderColor));
        g->FillPath(&brush, ring.get());
    }

    const bool hasPicture = Picture && !Picture->Empty();
    int32_t pw = 0, ph = 0;
    if (hasPicture) {
        Picture->GetImageSizes();
        pw = Picture->Width();
        ph = Picture->Height();
    }
    const TGDIPButtonLayout layout = FLayout > blNone ? blNone : FLayout;
    const std::u16string caption = WideText(Caption);
    std::unique_ptr<TGPFont> font;
    std::unique_ptr<TGPStringFormat> format;
    TGPRectF TR, measured;
    TGPPointF P{};
    float tw = 0;
    if (!caption.empty()) {
        const float down = Down ? 1.0f : 0.0f;
        TR = TGPRectF{float(x) + down, float(y) + down, float(Width), float(Height)};
        if (hasPicture && (layout == blPictureLeft || layout == blPictureRight))
            TR.Width -= float(pw + FSpacing);
        if (hasPicture && (layout == blPictureBottom || layout == blPictureTop))
            TR.Height -= float(ph + FSpacing);
        font = CreateGDIPFont(*FFont);
        format = std::make_unique<TGPStringFormat>(0, 0);
        g->SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
        g->MeasureString(caption, int32_t(caption.size()), font.get(), TR, format.get(), measured);
        tw = measured.Width;
        P = TGPPointF{TR.X + (TR.Width - tw) / 2, TR.Y + (TR.Height - measured.Height) / 2};
        if (hasPicture)
            PlaceCaptionBesidePicture(layout, FSpacing, pw, ph, Width, P, tw, TR);
        TR = TGPRectF{P.X, P.Y, measured.Width, measured.Height};
    }

    if (hasPicture) {
        const int32_t shift = Down ? 2 : 0;
        const float spacing = float(FSpacing);
        int32_t left = x + (Width - pw) / 2 + shift, top = y + (Height - ph) / 2 + shift;
        if (!caption.empty()) {
            if (layout == blPictureLeft)
                left = Round(P.X - float(pw) - spacing);
            else if (layout == blPictureRight)
                left = Round(P.X + tw + spacing);
            else if (layout == blPictureBottom)
                top = Round(P.Y + measured.Height + spacing);
            else if (layout == blPictureTop)
                top = Round(P.Y - float(ph) - spacing);
        }
        Picture->GDIPDraw(g, TRect{left, top, left + pw, top + ph});
    }

    if (!caption.empty()) {
        format->SetHotkeyPrefix(HotkeyPrefixShow);
        TGPSolidBrush brush(ColorToARGB(FFont->Color()));
        if (WW)
            g->DrawString(caption, int32_t(caption.size()), font.get(), TR, format.get(), &brush);
        else
            g->DrawString(caption, int32_t(caption.size()), font.get(), P, format.get(), &brush);
    }
}

} // namespace graphics
