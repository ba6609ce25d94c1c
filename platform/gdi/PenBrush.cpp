#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"
#include "platform/rtl/ClassBuilder.h"

namespace platform {

PLATFORM_DESCRIBE(TPen, .Property("Color", &TPen::Color, &TPen::SetColor)
                            .TypeName("TColor")
                            .Default(clBlack)
                            .Property("Style", &TPen::Style, &TPen::SetStyle)
                            .Default(psSolid)
                            .Property("Width", &TPen::Width, &TPen::SetWidth)
                            .Default(int32_t(1)))

PLATFORM_DESCRIBE(TBrush, .Property("Color", &TBrush::Color, &TBrush::SetColor)
                              .TypeName("TColor")
                              .Default(clWhite)
                              .Property("Style", &TBrush::Style, &TBrush::SetStyle)
                              .Default(bsSolid))

namespace {

template <class Owner> void Notify(Owner &owner) {
    if (owner.OnChange)
        owner.OnChange(&owner);
}

// Stores a differing value and reports the change.
template <class Owner, class V> void Update(Owner &owner, V &field, V value) {
    if (field == value)
        return;
    field = value;
    Notify(owner);
}

} // namespace

void TPen::SetColor(TColor value) {
    Update(*this, FColor, value);
}
void TPen::SetWidth(int32_t value) {
    if (value >= 0)
        Update(*this, FWidth, value);
}
void TPen::SetStyle(TPenStyle value) {
    Update(*this, FStyle, value);
}
void TPen::Changed() {
    Notify(*this);
}

void TPen::Assign(TPersistent *source) {
    auto *from = dynamic_cast<TPen *>(source);
    if (!from)
        return TPersistent::Assign(source);
    FColor = from->FColor;
    FWidth = from->FWidth;
    FStyle = from->FStyle;
    Changed();
}

void TBrush::SetColor(TColor value) {
    Update(*this, FColor, value);
}
void TBrush::SetStyle(TBrushStyle value) {
    Update(*this, FStyle, value);
}
void TBrush::Changed() {
    Notify(*this);
}

void TBrush::Assign(TPersistent *source) {
    auto *from = dynamic_cast<TBrush *>(source);
    if (!from)
        return TPersistent::Assign(source);
    FColor = from->FColor;
    FStyle = from->FStyle;
    Changed();
}

} // namespace platform
