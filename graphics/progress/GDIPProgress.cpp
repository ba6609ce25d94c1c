#include "graphics/progress/GDIPProgress.h"

#include "graphics/fill/GDIPFill.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"

namespace graphics {

using platform::Create;
using platform::Free;
using platform::TNotifyEvent;

PLATFORM_DESCRIBE(
    TGDIPProgress,
    .Property("BackGroundFill", &TGDIPProgress::FBackGroundFill, &TGDIPProgress::SetBackGroundFill)
        .Property("ValueFormat", &TGDIPProgress::FValueFormat, &TGDIPProgress::SetValueFormat)
        .Property("ValueType", &TGDIPProgress::FValueType, &TGDIPProgress::SetValueType)
        .Default(vtAbsolute)
        .Property("ProgressFill", &TGDIPProgress::FProgressFill, &TGDIPProgress::SetProgressFill)
        .Property("ValuePositionTop", &TGDIPProgress::FValuePositionTop,
                  &TGDIPProgress::SetValuePositionTop)
        .Default(0)
        .Property("ValuePositionLeft", &TGDIPProgress::FValuePositionLeft,
                  &TGDIPProgress::SetValuePositionLeft)
        .Default(0)
        .Property("Font", &TGDIPProgress::FFont, &TGDIPProgress::SetFont)
        .Property("ValuePosition", &TGDIPProgress::FValuePosition, &TGDIPProgress::SetValuePosition)
        .Default(vpCenter)
        .Property("ValueVisible", &TGDIPProgress::FValueVisible, &TGDIPProgress::SetValueVisible)
        .Default(false)
        .Property("ProgressFont", &TGDIPProgress::FProgressFont, &TGDIPProgress::SetProgressFont)
        .Property("Transparent", &TGDIPProgress::FTransparent, &TGDIPProgress::SetTransparent)
        .Default(false)
        .Property("Shadows", &TGDIPProgress::FShadows, &TGDIPProgress::SetShadows)
        .Default(true)
        .Property("Overlays", &TGDIPProgress::FOverlays, &TGDIPProgress::SetOverlays)
        .Default(true))

TGDIPProgress::TGDIPProgress()
    : FBackGroundFill(Create<TGDIPFill>()), FProgressFill(Create<TGDIPFill>()),
      FFont(Create<platform::TFont>()), FProgressFont(Create<platform::TFont>()) {
    const TNotifyEvent changed(this, &TGDIPProgress::PartChanged);
    FBackGroundFill->OnChange = changed;
    FProgressFill->OnChange = changed;
    FFont->OnChange = changed;
    FProgressFont->OnChange = changed;
}

TGDIPProgress::~TGDIPProgress() {
    Free(FBackGroundFill);
    Free(FProgressFill);
    Free(FFont);
    Free(FProgressFont);
}

void TGDIPProgress::Assign(platform::TPersistent *Source) {
    auto *source = dynamic_cast<TGDIPProgress *>(Source);
    if (source == nullptr)
        return;
    FBackGroundFill->Assign(source->FBackGroundFill);
    FProgressFill->Assign(source->FProgressFill);
    FFont->Assign(source->FFont);
    FValueFormat = source->FValueFormat;
    FValueType = source->FValueType;
    FValuePositionTop = source->FValuePositionTop;
    FValuePositionLeft = source->FValuePositionLeft;
    FValuePosition = source->FValuePosition;
    FValueVisible = source->FValueVisible;
    FTransparent = source->FTransparent;
    FShadows = source->FShadows;
    FOverlays = source->FOverlays;
}

template <class V> void TGDIPProgress::Write(V &field, const V &value) {
    if (field == value)
        return;
    field = value;
    Changed();
}

void TGDIPProgress::Changed() {
    if (OnChange)
        OnChange(this);
}

void TGDIPProgress::PartChanged(platform::TObject *) {
    Changed();
}

void TGDIPProgress::SetBackGroundFill(TGDIPFill *Value) {
    if (Value != FBackGroundFill)
        FBackGroundFill->Assign(Value);
}

void TGDIPProgress::SetProgressFill(TGDIPFill *Value) {
    if (Value != FProgressFill)
        FProgressFill->Assign(Value);
}

void TGDIPProgress::SetFont(platform::TFont *Value) {
    if (Value != FFont)
        FFont->Assign(Value);
}

void TGDIPProgress::SetProgressFont(platform::TFont *Value) {
    if (Value != FProgressFont)
        FProgressFont->Assign(Value);
}

void TGDIPProgress::SetValueFormat(const std::string &Value) {
    Write(FValueFormat, Value);
}
void TGDIPProgress::SetValueType(TGDIPProgressValueType Value) {
    Write(FValueType, Value);
}
void TGDIPProgress::SetValuePositionTop(int32_t Value) {
    Write(FValuePositionTop, Value);
}
void TGDIPProgress::SetValuePositionLeft(int32_t Value) {
    Write(FValuePositionLeft, Value);
}
void TGDIPProgress::SetValuePosition(TGDIPProgressValuePosition Value) {
    Write(FValuePosition, Value);
}
void TGDIPProgress::SetValueVisible(bool Value) {
    Write(FValueVisible, Value);
}
void TGDIPProgress::SetTransparent(bool Value) {
    Write(FTransparent, Value);
}
void TGDIPProgress::SetShadows(bool Value) {
    Write(FShadows, Value);
}
void TGDIPProgress::SetOverlays(bool Value) {
    Write(FOverlays, Value);
}

} // namespace graphics
