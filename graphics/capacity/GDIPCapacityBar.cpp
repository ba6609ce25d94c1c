#include "graphics/capacity/GDIPCapacityBar.h"

#include "graphics/fill/GDIPFill.h"
#include "graphics/wrappers/GPImage.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"

namespace graphics {

using platform::Create;
using platform::Free;
using platform::TNotifyEvent;
using Bar = TGDIPCapacityBar;

PLATFORM_DESCRIBE(TGDIPCapacityBar,
                  .Property("BackGroundFill", &Bar::FBackGroundFill, &Bar::SetBackGroundFill)
                      .Property("Color", &Bar::FColor, &Bar::SetColor)
                      .TypeName("TColor")
                      .Property("ColorTo", &Bar::FColorTo, &Bar::SetColorTo)
                      .TypeName("TColor")
                      .Property("CapacityFont", &Bar::FCapacityFont, &Bar::SetCapacityFont)
                      .Property("CapacityFormat", &Bar::FCapacityFormat, &Bar::SetCapacityFormat)
                      .Property("FreeFormat", &Bar::FFreeFormat, &Bar::SetFreeFormat)
                      .Property("Divisions", &Bar::FDivisions, &Bar::SetDivisions)
                      .Default(20)
                      .Property("LegendPos", &Bar::FLegendPos, &Bar::SetLegendPos)
                      .Default(lpBottom)
                      .Property("LegendFormat", &Bar::FLegendFormat, &Bar::SetLegendFormat)
                      .Property("LegendFont", &Bar::FLegendFont, &Bar::SetLegendFont)
                      .Property("Rounded", &Bar::FRounded, &Bar::SetRounded)
                      .Default(true)
                      .Property("Reflection", &Bar::FReflection, &Bar::SetReflection)
                      .Default(true)
                      .Property("ReflectionOpacityStart", &Bar::FReflectionOpacityStart,
                                &Bar::SetReflectionOpacityStart)
                      .Default(150)
                      .Property("ReflectionOpacityEnd", &Bar::FReflectionOpacityEnd,
                                &Bar::SetReflectionOpacityEnd)
                      .Default(0)
                      .Property("Transparent", &Bar::FTransparent, &Bar::SetTransparent)
                      .Default(false)
                      .Property("OffsetX", &Bar::FOffsetX, &Bar::SetOffsetX)
                      .Default(15)
                      .Property("OffsetY", &Bar::FOffsetY, &Bar::SetOffsetY)
                      .Default(8)
                      .Property("CapacityTextShadowColor", &Bar::FCapacityTextShadowColor,
                                &Bar::SetCapacityTextShadowColor)
                      .Default(0)
                      .TypeName("TColor")
                      .Property("LegendTextShadowColor", &Bar::FLegendTextShadowColor,
                                &Bar::SetLegendTextShadowColor)
                      .Default(0)
                      .TypeName("TColor"))

TGDIPCapacityBar::TGDIPCapacityBar()
    : FBackGroundFill(Create<TGDIPFill>()), FCapacityFont(Create<platform::TFont>()),
      FLegendFont(Create<platform::TFont>()) {
    FBackGroundFill->SetColor(TColor(platform::RGB(116, 126, 143)));
    FBackGroundFill->SetColorTo(TColor(platform::RGB(141, 151, 167)));
    FBackGroundFill->SetColorMirror(clNone);
    FBackGroundFill->SetColorMirrorTo(clNone);
    for (platform::TFont *font : {FCapacityFont, FLegendFont}) {
        font->SetColor(clWhite);
        font->SetSize(9);
    }
    FBackGroundFill->OnChange = TNotifyEvent(this, &Bar::PartChanged);
    FCapacityFont->OnChange = TNotifyEvent(this, &Bar::PartChanged);
    FLegendFont->OnChange = TNotifyEvent(this, &Bar::PartChanged);
}

TGDIPCapacityBar::~TGDIPCapacityBar() {
    Free(FBackGroundFill);
    Free(FCapacityFont);
    Free(FLegendFont);
}

void TGDIPCapacityBar::Assign(platform::TPersistent *Source) {
    auto *source = dynamic_cast<TGDIPCapacityBar *>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    FBackGroundFill->Assign(source->FBackGroundFill);
    FColor = source->FColor;
    FColorTo = source->FColorTo;
    FCapacityFont->Assign(source->FCapacityFont);
    FCapacityFormat = source->FCapacityFormat;
    FFreeFormat = source->FFreeFormat;
    FDivisions = source->FDivisions;
    FLegendPos = source->FLegendPos;
    FLegendFormat = source->FLegendFormat;
    FLegendFont->Assign(source->FLegendFont);
    FRounded = source->FRounded;
    FReflection = source->FReflection;
    FReflectionOpacityStart = source->FReflectionOpacityStart;
    FReflectionOpacityEnd = source->FReflectionOpacityEnd;
    SetTransparent(source->FTransparent);
    SetOffsetX(source->FOffsetX);
    SetOffsetY(source->FOffsetY);
    SetCapacityTextShadowColor(source->FCapacityTextShadowColor);
    SetLegendTextShadowColor(source->FLegendTextShadowColor);
}

template <class V> void TGDIPCapacityBar::Write(V &field, const V &value) {
    if (field == value)
        return;
    field = value;
    Changed();
}

void TGDIPCapacityBar::Changed() {
    if (OnChange)
        OnChange(this);
}

void TGDIPCapacityBar::PartChanged(platform::TObject *) {
    Changed();
}

void TGDIPCapacityBar::SetBackGroundFill(TGDIPFill *Value) {
    if (Value != FBackGroundFill)
        FBackGroundFill->Assign(Value);
}
void TGDIPCapacityBar::SetCapacityFont(platform::TFont *Value) {
    if (Value != FCapacityFont)
        FCapacityFont->Assign(Value);
}
void TGDIPCapacityBar::SetLegendFont(platform::TFont *Value) {
    if (Value != FLegendFont)
        FLegendFont->Assign(Value);
}
void TGDIPCapacityBar::SetColor(TColor Value) {
    Write(FColor, Value);
}
void TGDIPCapacityBar::SetColorTo(TColor Value) {
    Write(FColorTo, Value);
}
void TGDIPCapacityBar::SetCapacityFormat(const std::string &Value) {
    Write(FCapacityFormat, Value);
}
void TGDIPCapacityBar::SetFreeFormat(const std::string &Value) {
    Write(FFreeFormat, Value);
}
void TGDIPCapacityBar::SetLegendFormat(const std::string &Value) {
    Write(FLegendFormat, Value);
}
void TGDIPCapacityBar::SetDivisions(int32_t Value) {
    Write(FDivisions, Value);
}
void TGDIPCapacityBar::SetLegendPos(TLegendPosition Value) {
    Write(FLegendPos, Value);
}
void TGDIPCapacityBar::SetRounded(bool Value) {
    Write(FRounded, Value);
}
void TGDIPCapacityBar::SetReflection(bool Value) {
    Write(FReflection, Value);
}
void TGDIPCapacityBar::SetReflectionOpacityStart(int32_t Value) {
    Write(FReflectionOpacityStart, Value);
}
void TGDIPCapacityBar::SetReflectionOpacityEnd(int32_t Value) {
    Write(FReflectionOpacityEnd, Value);
}
void TGDIPCapacityBar::SetReflectionAxis(int32_t Value) {
    Write(FReflectionAxis, Value);
}
void TGDIPCapacityBar::SetTransparent(bool Value) {
    Write(FTransparent, Value);
}
void TGDIPCapacityBar::SetOffsetX(int32_t Value) {
    Write(FOffsetX, Value);
}
void TGDIPCapacityBar::SetOffsetY(int32_t Value) {
    Write(FOffsetY, Value);
}
void TGDIPCapacityBar::SetCapacityTextShadowColor(TColor Value) {
    Write(FCapacityTextShadowColor, Value);
}
void TGDIPCapacityBar::SetLegendTextShadowColor(TColor Value) {
    Write(FLegendTextShadowColor, Value);
}

} // namespace graphics
