#include "platform/gdi/Font.h"

#include "platform/gdi/MulDiv.h"
#include "platform/rtl/ClassBuilder.h"

namespace platform {

PLATFORM_DESCRIBE(TFont, .Property("Charset", &TFont::Charset, &TFont::SetCharset)
                             .TypeName("TFontCharset")
                             .Property("Color", &TFont::Color, &TFont::SetColor)
                             .TypeName("TColor")
                             .Property("Height", &TFont::Height, &TFont::SetHeight)
                             .Property("Name", &TFont::Name, &TFont::SetName)
                             .TypeName("TFontName")
                             .Property("Orientation", &TFont::Orientation, &TFont::SetOrientation)
                             .Default(int32_t(0))
                             .Property("Pitch", &TFont::Pitch, &TFont::SetPitch)
                             .Default(fpDefault)
                             .Property("Size", &TFont::Size, &TFont::SetSize)
                             .Stored(false)
                             .Property("Style", &TFont::Style, &TFont::SetStyle)
                             .TypeName("TFontStyles"))

template <class V> void TFont::Update(V &field, const V &value) {
    if (field == value)
        return;
    field = value;
    Changed();
}

void TFont::SetName(const std::string &value) {
    Update(FName, value);
}
void TFont::SetHeight(int32_t value) {
    Update(FHeight, value);
}
int32_t TFont::Size() const {
    return -MulDiv(FHeight, 72, PixelsPerInch());
}
void TFont::SetSize(int32_t value) {
    SetHeight(-MulDiv(value, PixelsPerInch(), 72));
}
void TFont::SetStyle(TFontStyles value) {
    Update(FStyle, value);
}
void TFont::SetColor(TColor value) {
    Update(FColor, value);
}
void TFont::SetOrientation(int32_t value) {
    Update(FOrientation, value);
}
void TFont::SetCharset(TFontCharset value) {
    Update(FCharset, value);
}
void TFont::SetPitch(TFontPitch value) {
    Update(FPitch, value);
}

void TFont::Assign(TPersistent *source) {
    auto *from = dynamic_cast<TFont *>(source);
    if (!from)
        return TPersistent::Assign(source);
    FName = from->FName;
    FHeight = from->FHeight;
    FStyle = from->FStyle;
    FColor = from->FColor;
    FOrientation = from->FOrientation;
    FCharset = from->FCharset;
    FPitch = from->FPitch;
    Changed();
}

void TFont::Changed() {
    if (OnChange)
        OnChange(this);
}

} // namespace platform
