#include "graphics/buttons/GDIPButton.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"

namespace graphics {

using namespace platform;

PLATFORM_DESCRIBE(
    TGDIPButton,
    .Property("Alignment", &TGDIPButton::FAlignment, &TGDIPButton::SetAlignment)
        .Default(taCenter)
        .Property("PictureAlignment", &TGDIPButton::FPictureAlignment,
                  &TGDIPButton::SetPictureAlignment)
        .Default(taRightJustify)
        .Property("Font", &TGDIPButton::FFont, &TGDIPButton::SetFont)
        .Stored(&TGDIPButton::IsFontStored)
        .Property("Layout", &TGDIPButton::FLayout, &TGDIPButton::SetLayout)
        .Default(blPictureLeft)
        .Property("Spacing", &TGDIPButton::FSpacing, &TGDIPButton::SetSpacing)
        .Default(3)
        .Property("ShiftDown", &TGDIPButton::FShiftDown, &TGDIPButton::SetShiftDown)
        .Default(1)
        .Property("OnChange", &TGDIPButton::OnChange, &TGDIPButton::OnChange)
        .Property("OnFontChange", &TGDIPButton::OnFontChange, &TGDIPButton::OnFontChange)
        .Property("OnIsFontStored", &TGDIPButton::OnIsFontStored, &TGDIPButton::OnIsFontStored)
        .Property("FocusColor", &TGDIPButton::FFocusColor, &TGDIPButton::SetFocusColor)
        .Default(clBlack)
        .TypeName("TColor"))

TGDIPButton::TGDIPButton() : FFont(Create<TFont>()) {
    FFont->OnChange = TNotifyEvent(this, &TGDIPButton::FontChanged);
}

TGDIPButton::~TGDIPButton() {
    Free(FFont);
}

void TGDIPButton::Changed() {
    if (OnChange && FUpdateCount == 0)
        OnChange(this);
}

void TGDIPButton::FontChanged(TObject *) {
    Changed();
    if (OnFontChange)
        OnFontChange(this);
}

template <class V> void TGDIPButton::Write(V &field, V value) {
    if (field == value)
        return;
    field = value;
    Changed();
}

void TGDIPButton::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TGDIPButton *>(Source);
    if (!source)
        return;
    FFont->Assign(source->FFont);
    FLayout = source->FLayout;
    FSpacing = source->FSpacing;
    FShiftDown = source->FShiftDown;
    FAlignment = source->FAlignment;
    FPictureAlignment = source->FPictureAlignment;
    FFocusColor = source->FFocusColor;
    Changed();
}

bool TGDIPButton::IsFontStored() const {
    bool stored = true;
    if (OnIsFontStored)
        OnIsFontStored(const_cast<TGDIPButton *>(this), stored);
    return stored;
}

void TGDIPButton::SetFont(TFont *Value) {
    if (Value == FFont)
        return;
    FFont->Assign(Value); // the font's own change event runs FontChanged
}

void TGDIPButton::SetAlignment(TAlignment Value) {
    Write(FAlignment, Value);
}
void TGDIPButton::SetPictureAlignment(TAlignment Value) {
    Write(FPictureAlignment, Value);
}
void TGDIPButton::SetLayout(TGDIPButtonLayout Value) {
    Write(FLayout, Value);
}
void TGDIPButton::SetSpacing(int32_t Value) {
    Write(FSpacing, Value);
}
void TGDIPButton::SetShiftDown(int32_t Value) {
    Write(FShiftDown, Value);
}
void TGDIPButton::SetFocusColor(TColor Value) {
    Write(FFocusColor, Value);
}

} // namespace graphics
