#include "graphics/status/GDIPStatus.h"

#include "graphics/fill/GDIPFill.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/status/GDIPFont.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPFont.h"
#include "graphics/wrappers/GPStringFormat.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>

namespace graphics {

using namespace platform;

PLATFORM_DESCRIBE(TGDIPStatus,
                  .Property("Fill", &TGDIPStatus::FFill, &TGDIPStatus::SetFill)
                      .Property("Font", &TGDIPStatus::FFont, &TGDIPStatus::SetFont)
                      .Property("OnChange", &TGDIPStatus::OnChange, &TGDIPStatus::OnChange)
                      .Property("Spacing", &TGDIPStatus::FSpacing, &TGDIPStatus::SetSpacing)
                      .Default(0)
                      .Property("Glow", &TGDIPStatus::FGlow, &TGDIPStatus::SetGlow)
                      .Default(true))

namespace {

// The caption's size in the badge font, laid out without limits.
TGPRectF MeasureCaption(TGPGraphics *g, const std::u16string &caption, const TGPFont &font,
                        const TGPStringFormat &format) {
    TGPRectF box;
    g->MeasureString(caption, int32_t(caption.size()), &font, TGPRectF{0, 0, 10000, 10000}, &format,
                     box);
    return box;
}

} // namespace

TGDIPStatus::TGDIPStatus() : FFill(Create<TGDIPFill>()), FFont(Create<TFont>()) {
    FFill->OnChange = TNotifyEvent(this, &TGDIPStatus::FillChanged);
    FFont->OnChange = TNotifyEvent(this, &TGDIPStatus::FontChanged);
}

TGDIPStatus::~TGDIPStatus() {
    Free(FFill);
    Free(FFont);
}

void TGDIPStatus::Changed() {
    if (OnChange)
        OnChange(this);
}

void TGDIPStatus::FillChanged(TObject *) {
    Changed();
}
void TGDIPStatus::FontChanged(TObject *) {
    Changed();
}

void TGDIPStatus::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TGDIPStatus *>(Source);
    if (!source)
        return;
    FFill->Assign(source->FFill);
    FFont->Assign(source->FFont);
    FGlow = source->FGlow;
    FSpacing = source->FSpacing;
    Changed();
}

void TGDIPStatus::SetFill(TGDIPFill *Value) {
    if (Value != FFill)
        FFill->Assign(Value);
    FillChanged(FFill);
}

void TGDIPStatus::SetFont(TFont *Value) {
    if (Value != FFont)
        FFont->Assign(Value);
    Changed();
}

void TGDIPStatus::SetSpacing(int32_t Value) {
    if (FSpacing == Value)
        return;
    FSpacing = Value;
    Changed();
}

void TGDIPStatus::SetGlow(bool Value) {
    if (FGlow == Value)
        return;
    FGlow = Value;
    Changed();
}

void TGDIPStatus::CalculateSize(TGPGraphics *g, const std::string &Caption) {
    if (!Caption.empty()) {
        const auto font = CreateGDIPFont(*FFont);
        const TGPStringFormat format(0, 0);
        const TGPRectF box = MeasureCaption(g, WideText(Caption), *font, format);
        FHeight = Round(box.Height + 4);
        FWidth = std::max(FHeight, Round(box.Width + 4)) + 2 * FSpacing;
    }
    TAdvGDIPPicture *picture = FFill->Picture();
    if (picture->Empty())
        return;
    int32_t pw = FFill->PictureWidth(), ph = FFill->PictureHeight();
    if (FFill->PictureSize() != psCustom) {
        picture->GetImageSizes();
        pw = picture->Width();
        ph = picture->Height();
    }
    FWidth = std::max(FWidth, pw);
    FHeight = std::max(FHeight, ph);
}

void TGDIPStatus::Draw(TGPGraphics *g, int32_t x, int32_t y, int32_t Width, int32_t Height,
                       bool AutoSize, const std::string &Caption) {
    const float w = float(AutoSize ? FWidth : Width), h = float(AutoSize ? FHeight : Height);
    const std::u16string caption = WideText(Caption);
    const auto font = CreateGDIPFont(*FFont);
    const TGPStringFormat format(0, 0);
    const TGPRectF text = MeasureCaption(g, caption, *font, format);
    const float inset = FFill->BorderColor() != clNone ? float(FFill->BorderWidth()) / 2 : 0.0f;
    const TGPRectF r{float(x), float(y), w - 2 * inset, h - 2 * inset};

    FFill->BeginUpdate();
    FFill->SetRounding(Round(r.Height / 2));
    FFill->Fill(g, r);
    FFill->EndUpdate();

    TGPSolidBrush brush(MakeColor(255, FFont->Color()));
    g->DrawString(caption, int32_t(caption.size()), font.get(),
                  TGPPointF{float(x + FSpacing) + (w - float(2 * FSpacing) - text.Width) / 2,
                            float(y) + (h - text.Height) / 2},
                  &format, &brush);

    if (FGlow) {
        TGDIPFill gloss;
        gloss.SetColor(clWhite);
        gloss.SetColorTo(clWhite);
        gloss.SetGradientType(gtVertical);
        gloss.SetOpacity(170);
        gloss.SetOpacityTo(30);
        gloss.SetRoundingType(rtTop);
        gloss.SetRounding(FFill->Rounding());
        gloss.Fill(g, TGPRectF{r.X, r.Y, r.Width, r.Height / 2});
    }
}

} // namespace graphics
