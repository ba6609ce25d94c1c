#include "controls/label/AdvSmoothLabelCaption.h"

#include "controls/label/AdvSmoothLabel.h"

#include "graphics/picture/AdvGDIPPicture.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"

namespace controls {

using namespace platform;
using Caption = TAdvSmoothLabelCaption;

PLATFORM_DESCRIBE(TAdvSmoothLabelCaption,
                  .Property("Text", &Caption::FText, &Caption::SetText)
                      .Property("Location", &Caption::FLocation, &Caption::SetLocation)
                      .Default(plCenterCenter)
                      .Property("Font", &Caption::FFont, &Caption::SetFont)
                      .Property("Left", &Caption::FLeft, &Caption::SetLeft)
                      .Default(0)
                      .Property("Top", &Caption::FTop, &Caption::SetTop)
                      .Default(0)
                      .Property("Picture", &Caption::FPicture, &Caption::SetPicture)
                      .Property("ColorStart", &Caption::FStartColor, &Caption::SetColorStart)
                      .Default(TColor(0xFFE09F))
                      .TypeName("TColor")
                      .Property("ColorEnd", &Caption::FEndColor, &Caption::SetColorEnd)
                      .Default(TColor(0x754F00))
                      .TypeName("TColor")
                      .Property("OpacityStart", &Caption::FStartOpacity, &Caption::SetOpacityStart)
                      .Default(uint8_t(255))
                      .Property("OpacityEnd", &Caption::FEndOpacity, &Caption::SetOpacityEnd)
                      .Default(uint8_t(255))
                      .Property("GradientType", &Caption::FGradientType, &Caption::SetGradientType)
                      .Default(graphics::gtVertical)
                      .Property("HatchStyle", &Caption::FHatchStyle, &Caption::SetHatchStyle)
                      .Default(0)
                      .TypeName("HatchStyle")
                      .Property("OnChange", &Caption::OnChange, &Caption::OnChange))

TAdvSmoothLabelCaption::TAdvSmoothLabelCaption(TAdvSmoothLabel *AOwner)
    : FOwner(AOwner), FPicture(Create<graphics::TAdvGDIPPicture>()), FFont(Create<TFont>()) {
    FFont->SetSize(20);
    FFont->OnChange = TNotifyEvent(this, &Caption::PartChanged);
    FPicture->OnChange = TNotifyEvent(this, &Caption::PartChanged);
}

TAdvSmoothLabelCaption::~TAdvSmoothLabelCaption() {
    Free(FPicture);
    Free(FFont);
}

void TAdvSmoothLabelCaption::Changed() {
    if (!FCopying && FOwner)
        FOwner->Changed();
}

void TAdvSmoothLabelCaption::PartChanged(TObject *) {
    Changed();
}

template <class V> void TAdvSmoothLabelCaption::Write(V &field, const V &value) {
    if (field == value)
        return;
    field = value;
    Changed();
}

void TAdvSmoothLabelCaption::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothLabelCaption *>(Source);
    if (!source)
        return;
    FLocation = source->FLocation;
    FLeft = source->FLeft;
    FTop = source->FTop;
    FStartColor = source->FStartColor;
    FEndColor = source->FEndColor;
    FGradientType = source->FGradientType;
    FHatchStyle = source->FHatchStyle;
    FStartOpacity = source->FStartOpacity;
    FEndOpacity = source->FEndOpacity;
    FCopying = true;
    FPicture->Assign(source->FPicture);
    FCopying = false;
    FText = source->FText;
    Changed();
}

void TAdvSmoothLabelCaption::SetText(const std::string &Value) {
    Write(FText, Value);
}
void TAdvSmoothLabelCaption::SetLocation(TAdvSmoothLabelLocation Value) {
    Write(FLocation, Value);
}
void TAdvSmoothLabelCaption::SetLeft(int32_t Value) {
    Write(FLeft, Value);
}
void TAdvSmoothLabelCaption::SetTop(int32_t Value) {
    Write(FTop, Value);
}
void TAdvSmoothLabelCaption::SetColorStart(TColor Value) {
    Write(FStartColor, Value);
}
void TAdvSmoothLabelCaption::SetColorEnd(TColor Value) {
    Write(FEndColor, Value);
}
void TAdvSmoothLabelCaption::SetOpacityStart(uint8_t Value) {
    Write(FStartOpacity, Value);
}
void TAdvSmoothLabelCaption::SetOpacityEnd(uint8_t Value) {
    Write(FEndOpacity, Value);
}
void TAdvSmoothLabelCaption::SetGradientType(TAdvGradientType Value) {
    Write(FGradientType, Value);
}
void TAdvSmoothLabelCaption::SetHatchStyle(int32_t Value) {
    Write(FHatchStyle, Value);
}

void TAdvSmoothLabelCaption::SetFont(TFont *Value) {
    if (Value != FFont)
        FFont->Assign(Value);
}

void TAdvSmoothLabelCaption::SetPicture(graphics::TAdvGDIPPicture *Value) {
    if (Value != FPicture)
        FPicture->Assign(Value);
}

} // namespace controls
