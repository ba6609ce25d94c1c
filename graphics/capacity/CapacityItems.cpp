#include "graphics/capacity/CapacityItems.h"

#include "platform/rtl/ClassBuilder.h"

namespace graphics {

PLATFORM_DESCRIBE(TCapacityItems, )

TCapacityItems::TCapacityItems(platform::TPersistent *AOwner)
    : TCollection(TCapacityItem::StaticClass(), AOwner) {}

TCapacityItem *TCapacityItems::Add() {
    return static_cast<TCapacityItem *>(TCollection::Add());
}

TCapacityItem *TCapacityItems::Insert(int32_t Index) {
    return static_cast<TCapacityItem *>(TCollection::Insert(Index));
}

TCapacityItem *TCapacityItems::Items(int32_t Index) const {
    return static_cast<TCapacityItem *>(TCollection::Items(Index));
}

void TCapacityItems::SetItem(int32_t Index, TCapacityItem *Value) {
    Items(Index)->Assign(Value);
}

void TCapacityItems::Change() {
    if (OnChange)
        OnChange(this);
}

} // namespace graphics
