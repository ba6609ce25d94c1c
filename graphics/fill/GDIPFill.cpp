#include "graphics/fill/GDIPFill.h"

#include "graphics/picture/AdvGDIPPicture.h"

#include "platform/rtl/ClassBuilder.h"

namespace graphics {

using platform::Create;
using platform::TNotifyEvent;

PLATFORM_DESCRIBE(
    TGDIPFill,
    .Property("Color", &TGDIPFill::FColor, &TGDIPFill::SetColor)
        .Default(clSilver)
        .TypeName("TColor")
        .Property("ColorTo", &TGDIPFill::FColorTo, &TGDIPFill::SetColorTo)
        .Default(clGray)
        .TypeName("TColor")
        .Property("ColorMirror", &TGDIPFill::FColorMirror, &TGDIPFill::SetColorMirror)
        .TypeName("TColor")
        .Property("ColorMirrorTo", &TGDIPFill::FColorMirrorTo, &TGDIPFill::SetColorMirrorTo)
        .TypeName("TColor")
        .Property("GradientType", &TGDIPFill::FGradientType, &TGDIPFill::SetGradientType)
        .Default(gtVertical)
        .Property("GradientMirrorType", &TGDIPFill::FGradientMirrorType,
                  &TGDIPFill::SetGradientMirrorType)
        .Default(gtSolid)
        .Property("HatchStyle", &TGDIPFill::FHatchStyle, &TGDIPFill::SetHatchStyle)
        .Default(0)
        .TypeName("HatchStyle")
        .Property("HatchStyleMirror", &TGDIPFill::FHatchStyleMirror,
                  &TGDIPFill::SetHatchStyleMirror)
        .Default(0)
        .TypeName("HatchStyle")
        .Property("BackGroundPictureMode", &TGDIPFill::FBackGroundPictureMode,
                  &TGDIPFill::SetBackGroundPictureMode)
        .Default(pmOutsideFill)
        .Property("BackGroundPicture", &TGDIPFill::FBackGroundPicture,
                  &TGDIPFill::SetBackGroundPicture)
        .Property("BackGroundPicturePosition", &TGDIPFill::FBackGroundPicturePosition,
                  &TGDIPFill::SetBackGroundPicturePosition)
        .Default(ppTopLeft)
        .Property("BackGroundPictureLeft", &TGDIPFill::FBackGroundPictureLeft,
                  &TGDIPFill::SetBackGroundPictureLeft)
        .Default(0)
        .Property("BackGroundPictureTop", &TGDIPFill::FBackGroundPictureTop,
                  &TGDIPFill::SetBackGroundPictureTop)
        .Default(0)
        .Property("Picture", &TGDIPFill::FPicture, &TGDIPFill::SetPicture)
        .Property("PicturePosition", &TGDIPFill::FPicturePosition, &TGDIPFill::SetPicturePosition)
        .Default(ppTopLeft)
        .Property("PictureLeft", &TGDIPFill::FPictureLeft, &TGDIPFill::SetPictureLeft)
        .Default(0)
        .Property("PictureTop", &TGDIPFill::FPictureTop, &TGDIPFill::SetPictureTop)
        .Default(0)
        .Property("PictureSize", &TGDIPFill::FpictureSize, &TGDIPFill::SetPictureSize)
        .Default(psOriginal)
        .Property("PictureWidth", &TGDIPFill::FpictureWidth, &TGDIPFill::SetPictureWidth)
        .Default(50)
        .Property("PictureHeight", &TGDIPFill::FpictureHeight, &TGDIPFill::SetPictureHeight)
        .Default(50)
        .Property("Opacity", &TGDIPFill::FOpacity, &TGDIPFill::SetOpacity)
        .Default(uint8_t(255))
        .Property("OpacityTo", &TGDIPFill::FOpacityTo, &TGDIPFill::SetOpacityTo)
        .Default(uint8_t(255))
        .Property("OpacityMirror", &TGDIPFill::FOpacityMirror, &TGDIPFill::SetOpacityMirror)
        .Default(uint8_t(255))
        .Property("OpacityMirrorTo", &TGDIPFill::FOpacityMirrorTo, &TGDIPFill::SetOpacityMirrorTo)
        .Default(uint8_t(255))
        .Property("BorderColor", &TGDIPFill::FBorderColor, &TGDIPFill::SetBorderColor)
        .TypeName("TColor")
        .Property("BorderOpacity", &TGDIPFill::FBorderOpacity, &TGDIPFill::SetBorderOpacity)
        .Default(uint8_t(255))
        .Property("BorderWidth", &TGDIPFill::FBorderWidth, &TGDIPFill::SetBorderWidth)
        .Default(1)
        .Property("Rounding", &TGDIPFill::FRounding, &TGDIPFill::SetRounding)
        .Property("RoundingType", &TGDIPFill::FRoundingType, &TGDIPFill::SetRoundingType)
        .Default(rtBoth)
        .Property("ShadowColor", &TGDIPFill::FShadowColor, &TGDIPFill::SetShadowColor)
        .Default(clGray)
        .TypeName("TColor")
        .Property("ShadowOffset", &TGDIPFill::FShadowOffset, &TGDIPFill::SetShadowOffset)
        .Property("Angle", &TGDIPFill::FAngle, &TGDIPFill::SetAngle)
        .Default(0)
        .Property("OnChange", &TGDIPFill::OnChange, &TGDIPFill::OnChange)
        .Property("Glow", &TGDIPFill::FGlow, &TGDIPFill::SetGlow)
        .Default(gmNone)
        .Property("GlowGradientColor", &TGDIPFill::FGlowGradientColor,
                  &TGDIPFill::SetGlowGradientColor)
        .Default(clWhite)
        .TypeName("TColor")
        .Property("GlowRadialColor", &TGDIPFill::FGlowRadialColor, &TGDIPFill::SetGlowRadialColor)
        .Default(clWhite)
        .TypeName("TColor"))

TGDIPFill::TGDIPFill()
    : FPicture(Create<TAdvGDIPPicture>()), FBackGroundPicture(Create<TAdvGDIPPicture>()) {
    FPicture->OnChange = TNotifyEvent(this, &TGDIPFill::PictureChanged);
    FBackGroundPicture->OnChange = TNotifyEvent(this, &TGDIPFill::PictureChanged);
}

TGDIPFill::~TGDIPFill() {
    platform::Free(FPicture);
    platform::Free(FBackGroundPicture);
}

template <class V> void TGDIPFill::Write(V &field, V value) {
    if (field == value)
        return;
    field = value;
    Changed();
}

void TGDIPFill::Changed() {
    if (OnChange && FUpdateCount == 0)
        OnChange(this);
}

void TGDIPFill::PictureChanged(platform::TObject *) {
    Changed();
}

void TGDIPFill::EndUpdate() {
    if (FUpdateCount > 0)
        --FUpdateCount;
}

void TGDIPFill::Assign(platform::TPersistent *Source) {
    auto *source = dynamic_cast<TGDIPFill *>(Source);
    if (!source)
        return;
    FColor = source->FColor;
    FColorTo = source->FColorTo;
    FColorMirror = source->FColorMirror;
    FColorMirrorTo = source->FColorMirrorTo;
    FGradientType = source->FGradientType;
    FGradientMirrorType = source->FGradientMirrorType;
    FHatchStyle = source->FHatchStyle;
    FHatchStyleMirror = source->FHatchStyleMirror;
    FBackGroundPicture->Assign(source->FBackGroundPicture);
    FBackGroundPicturePosition = source->FBackGroundPicturePosition;
    FBackGroundPictureLeft = source->FBackGroundPictureLeft;
    FBackGroundPictureTop = source->FBackGroundPictureTop;
    FPicture->Assign(source->FPicture);
    FPicturePosition = source->FPicturePosition;
    FPictureLeft = source->FPictureLeft;
    FPictureTop = source->FPictureTop;
    FpictureSize = source->FpictureSize;
    FpictureWidth = source->FpictureWidth;
    FpictureHeight = source->FpictureHeight;
    FOpacity = source->FOpacity;
    FOpacityTo = source->FOpacityTo;
    FOpacityMirror = source->FOpacityMirror;
    FOpacityMirrorTo = source->FOpacityMirrorTo;
    FBorderColor = source->FBorderColor;
    FBorderWidth = source->FBorderWidth;
    FRounding = source->FRounding;
    FRoundingType = source->FRoundingType;
    FShadowColor = source->FShadowColor;
    FShadowOffset = source->FShadowOffset;
    FAngle = source->FAngle;
    FBorderOpacity = source->FBorderOpacity;
    FBackGroundPictureMode = source->FBackGroundPictureMode;
    FGlowGradientColor = source->FGlowGradientColor;
    FGlowRadialColor = source->FGlowRadialColor;
    FGlow = source->FGlow;
    Changed();
}

void TGDIPFill::SetBackGroundPicture(TAdvGDIPPicture *Value) {
    if (Value == FBackGroundPicture)
        return;
    FBackGroundPicture->Assign(Value);
    Changed();
}

void TGDIPFill::SetPicture(TAdvGDIPPicture *Value) {
    if (Value == FPicture)
        return;
    FPicture->Assign(Value);
    PictureChanged(FPicture);
}

void TGDIPFill::SetColor(TColor Value) {
    Write(FColor, Value);
}
void TGDIPFill::SetColorTo(TColor Value) {
    Write(FColorTo, Value);
}
void TGDIPFill::SetColorMirror(TColor Value) {
    Write(FColorMirror, Value);
}
void TGDIPFill::SetColorMirrorTo(TColor Value) {
    Write(FColorMirrorTo, Value);
}
void TGDIPFill::SetGradientType(TAdvGradientType Value) {
    Write(FGradientType, Value);
}
void TGDIPFill::SetGradientMirrorType(TAdvGradientType Value) {
    Write(FGradientMirrorType, Value);
}
void TGDIPFill::SetHatchStyle(int32_t Value) {
    Write(FHatchStyle, Value);
}
void TGDIPFill::SetHatchStyleMirror(int32_t Value) {
    Write(FHatchStyleMirror, Value);
}
void TGDIPFill::SetBackGroundPictureMode(TFillPictureMode Value) {
    Write(FBackGroundPictureMode, Value);
}
void TGDIPFill::SetBackGroundPicturePosition(TFillPicturePosition Value) {
    Write(FBackGroundPicturePosition, Value);
}
void TGDIPFill::SetBackGroundPictureLeft(int32_t Value) {
    Write(FBackGroundPictureLeft, Value);
}
void TGDIPFill::SetBackGroundPictureTop(int32_t Value) {
    Write(FBackGroundPictureTop, Value);
}
void TGDIPFill::SetPicturePosition(TFillPicturePosition Value) {
    Write(FPicturePosition, Value);
}
void TGDIPFill::SetPictureLeft(int32_t Value) {
    Write(FPictureLeft, Value);
}
void TGDIPFill::SetPictureTop(int32_t Value) {
    Write(FPictureTop, Value);
}
void TGDIPFill::SetPictureSize(TFillPictureSize Value) {
    Write(FpictureSize, Value);
}
void TGDIPFill::SetPictureWidth(int32_t Value) {
    Write(FpictureWidth, Value);
}
void TGDIPFill::SetPictureHeight(int32_t Value) {
    Write(FpictureHeight, Value);
}
void TGDIPFill::SetOpacity(uint8_t Value) {
    Write(FOpacity, Value);
}
void TGDIPFill::SetOpacityTo(uint8_t Value) {
    Write(FOpacityTo, Value);
}
void TGDIPFill::SetOpacityMirror(uint8_t Value) {
    Write(FOpacityMirror, Value);
}
void TGDIPFill::SetOpacityMirrorTo(uint8_t Value) {
    Write(FOpacityMirrorTo, Value);
}
void TGDIPFill::SetBorderColor(TColor Value) {
    Write(FBorderColor, Value);
}
void TGDIPFill::SetBorderOpacity(uint8_t Value) {
    Write(FBorderOpacity, Value);
}
void TGDIPFill::SetBorderWidth(int32_t Value) {
    Write(FBorderWidth, Value);
}
void TGDIPFill::SetRounding(int32_t Value) {
    Write(FRounding, Value);
}
void TGDIPFill::SetRoundingType(TFillRoundingType Value) {
    Write(FRoundingType, Value);
}
void TGDIPFill::SetShadowColor(TColor Value) {
    Write(FShadowColor, Value);
}
void TGDIPFill::SetShadowOffset(int32_t Value) {
    Write(FShadowOffset, Value);
}
void TGDIPFill::SetAngle(int32_t Value) {
    Write(FAngle, Value);
}
void TGDIPFill::SetGlow(TGlowMode Value) {
    Write(FGlow, Value);
}
void TGDIPFill::SetGlowGradientColor(TColor Value) {
    Write(FGlowGradientColor, Value);
}
void TGDIPFill::SetGlowRadialColor(TColor Value) {
    Write(FGlowRadialColor, Value);
}
void TGDIPFill::SetFocus(bool Value) {
    Write(FFocus, Value);
}
void TGDIPFill::SetFocusColor(TColor Value) {
    Write(FFocusColor, Value);
}

} // namespace graphics
