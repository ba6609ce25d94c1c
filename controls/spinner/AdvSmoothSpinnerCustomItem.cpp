#include "controls/spinner/AdvSmoothSpinnerCustomItem.h"

#include "controls/spinner/AdvSmoothSpinner.h"

#include "platform/rtl/ClassBuilder.h"

namespace controls {

using TItem = TAdvSmoothSpinnerCustomItem;

PLATFORM_DESCRIBE(TAdvSmoothSpinnerCustomItem,
                  .Property("ImageIndex", &TItem::ImageIndex, &TItem::SetImageIndex)
                      .Default(int32_t(-1))
                      .Property("PictureName", &TItem::PictureName, &TItem::SetPictureName)
                      .Property("Text", &TItem::Text, &TItem::SetText)
                      .Property("Value", &TItem::Value, &TItem::SetValue))

PLATFORM_DESCRIBE(TAdvSmoothSpinnerCustomItems,
                  .Property("OnChange", &TAdvSmoothSpinnerCustomItems::OnChange,
                            &TAdvSmoothSpinnerCustomItems::OnChange))

namespace {

TAdvSmoothSpinner *SpinnerOfItems(platform::TCollection *collection) {
    auto *items = dynamic_cast<TAdvSmoothSpinnerCustomItems *>(collection);
    return items ? items->Spinner() : nullptr;
}

} // namespace

TAdvSmoothSpinnerCustomItem::TAdvSmoothSpinnerCustomItem(platform::TCollection *Collection)
    : TCollectionItem(Collection), FOwner(SpinnerOfItems(Collection)) {}

void TAdvSmoothSpinnerCustomItem::Assign(platform::TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothSpinnerCustomItem *>(Source);
    if (!source)
        return inherited::Assign(Source);
    FText = source->FText;
    FValue = source->FValue;
    FImageIndex = source->FImageIndex;
    FPictureName = source->FPictureName;
    Repaint();
}

void TAdvSmoothSpinnerCustomItem::Repaint() {
    if (FOwner)
        FOwner->Changed();
}

TAdvSmoothSpinnerCustomItems::TAdvSmoothSpinnerCustomItems(TAdvSmoothSpinner *AOwner)
    : TCollection(TAdvSmoothSpinnerCustomItem::StaticClass(), AOwner), FOwner(AOwner) {}

TAdvSmoothSpinnerCustomItem *TAdvSmoothSpinnerCustomItems::Add() {
    return static_cast<TAdvSmoothSpinnerCustomItem *>(TCollection::Add());
}

TAdvSmoothSpinnerCustomItem *TAdvSmoothSpinnerCustomItems::Insert(int Index) {
    return static_cast<TAdvSmoothSpinnerCustomItem *>(TCollection::Insert(Index));
}

TAdvSmoothSpinnerCustomItem *TAdvSmoothSpinnerCustomItems::Items(int Index) const {
    return static_cast<TAdvSmoothSpinnerCustomItem *>(TCollection::Items(Index));
}

void TAdvSmoothSpinnerCustomItems::Update(platform::TCollectionItem *) {
    if (FOwner)
        FOwner->Changed();
}

} // namespace controls
