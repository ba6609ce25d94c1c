#include "graphics/capacity/CapacityItem.h"

#include "graphics/capacity/CapacityItems.h"

#include "platform/rtl/ClassBuilder.h"

namespace graphics {

using namespace platform;

PLATFORM_DESCRIBE(TCapacityItem,
                  .Property("Value", &TCapacityItem::FValue, &TCapacityItem::SetValue)
                      .StoreZero()
                      .Property("Color", &TCapacityItem::FColor, &TCapacityItem::SetColor)
                      .TypeName("TColor")
                      .Property("ColorTo", &TCapacityItem::FColorTo, &TCapacityItem::SetColorTo)
                      .TypeName("TColor")
                      .Property("Name", &TCapacityItem::FName, &TCapacityItem::SetName)
                      .Property("Hint", &TCapacityItem::FHint, &TCapacityItem::SetHint)
                      .Property("Description", &TCapacityItem::FDescription,
                                &TCapacityItem::SetDescription)
                      .Property("Tag", &TCapacityItem::FTag, &TCapacityItem::SetTag)
                      .Default(0))

namespace {

// Top and bottom colour of a new item by its position: yellow, green, orange, else purple.
struct ItemColors {
    TColor top, bottom;
};
constexpr ItemColors PositionColors[] = {
    {0x00FF35AE, 0x00FF17A3},
    {0x0028FFFF, 0x0000F0F0},
    {0x0058D16D, 0x0035C44E},
    {0x0009B5FF, 0x001780FF},
};

} // namespace

TCapacityItem::TCapacityItem(TCollection *Collection) : TCollectionItem(Collection) {}

void TCapacityItem::AfterConstruction() {
    TCollectionItem::AfterConstruction();
    const int index = Index();
    const ItemColors &colors = PositionColors[index >= 1 && index <= 3 ? index : 0];
    FColor = colors.top;
    FColorTo = colors.bottom;
    if (TCapacityItems *items = Items(); items && items->OnCreateItem)
        items->OnCreateItem(items, index);
}

void TCapacityItem::BeforeDestruction() {
    if (TCapacityItems *items = Items(); items && items->OnDeleteItem)
        items->OnDeleteItem(items, Index());
    TCollectionItem::BeforeDestruction();
}

void TCapacityItem::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TCapacityItem *>(Source);
    if (!source) {
        TCollectionItem::Assign(Source);
        return;
    }
    SetValue(source->FValue);
    SetColor(source->FColor);
    SetColorTo(source->FColorTo);
    SetName(source->FName);
    SetHint(source->FHint);
    SetDescription(source->FDescription);
    SetTag(source->FTag);
}

TCapacityItems *TCapacityItem::Items() const {
    return dynamic_cast<TCapacityItems *>(Collection());
}

template <class V> void TCapacityItem::Write(V &field, const V &value) {
    if (field == value)
        return;
    field = value;
    Change();
}

void TCapacityItem::Change() {
    if (TCapacityItems *items = Items())
        items->Change();
}

void TCapacityItem::SetValue(double Value) {
    Write(FValue, Value);
}
void TCapacityItem::SetColor(TColor Value) {
    Write(FColor, Value);
}
void TCapacityItem::SetColorTo(TColor Value) {
    Write(FColorTo, Value);
}
void TCapacityItem::SetName(const std::string &Value) {
    Write(FName, Value);
}
void TCapacityItem::SetHint(const std::string &Value) {
    Write(FHint, Value);
}
void TCapacityItem::SetDescription(const std::string &Value) {
    Write(FDescription, Value);
}
void TCapacityItem::SetTag(int32_t Value) {
    Write(FTag, Value);
}

} // namespace graphics
