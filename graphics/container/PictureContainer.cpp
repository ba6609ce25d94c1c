#include "graphics/container/PictureContainer.h"

#include "graphics/picture/AdvGDIPPicture.h"

#include "platform/rtl/ClassBuilder.h"

namespace graphics {

using namespace platform;

PLATFORM_DESCRIBE(TPictureItem,
                  .Property("Picture", &TPictureItem::FPicture, &TPictureItem::SetPicture)
                      .Property("Name", &TPictureItem::FName, &TPictureItem::SetName)
                      .Property("Tag", &TPictureItem::FTag, &TPictureItem::SetTag)
                      .Default(0))
PLATFORM_DESCRIBE(TPictureCollection, )
PLATFORM_DESCRIBE(TGDIPPictureContainer, .Property("Items", &TGDIPPictureContainer::FItems,
                                                   &TGDIPPictureContainer::SetItems)
                                             .Property("Version", &TGDIPPictureContainer::Version,
                                                       &TGDIPPictureContainer::SetVersion))

TPictureItem::TPictureItem(TCollection *Collection)
    : TCollectionItem(Collection), FPicture(Create<TAdvGDIPPicture>()) {}

TPictureItem::~TPictureItem() {
    Free(FPicture);
}

void TPictureItem::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TPictureItem *>(Source);
    if (!source)
        throw EConvertError("Invalid class typecast");
    FName = source->FName;
    FTag = source->FTag;
    FPicture->Assign(source->FPicture);
}

void TPictureItem::SetPicture(TAdvGDIPPicture *Value) {
    FPicture->Assign(Value);
}

TPictureCollection::TPictureCollection(TComponent *AOwner)
    : TCollection(TPictureItem::StaticClass(), AOwner), FOwner(AOwner) {}

TPictureItem *TPictureCollection::Add() {
    return static_cast<TPictureItem *>(TCollection::Add());
}

TPictureItem *TPictureCollection::Insert(int32_t index) {
    return static_cast<TPictureItem *>(TCollection::Insert(index));
}

TPictureItem *TPictureCollection::Items(int32_t index) const {
    return static_cast<TPictureItem *>(TCollection::Items(index));
}

TGDIPPictureContainer::TGDIPPictureContainer(TComponent *AOwner)
    : TComponent(AOwner), FItems(Create<TPictureCollection>(this)) {}

TGDIPPictureContainer::~TGDIPPictureContainer() {
    Free(FItems);
}

void TGDIPPictureContainer::SetItems(TPictureCollection *Value) {
    if (!Value || Value == FItems)
        return;
    if (auto *holder = dynamic_cast<TGDIPPictureContainer *>(Value->FOwner);
        holder && holder != this && holder->FItems == Value)
        holder->FItems = Create<TPictureCollection>(holder);
    Free(FItems);
    FItems = Value;
    FItems->FOwner = this;
}

std::string TGDIPPictureContainer::Version() const {
    constexpr uint32_t version = 0x01000000;
    return std::to_string(version >> 24) + "." + std::to_string((version >> 16) & 0xFF) + "." +
           std::to_string((version >> 8) & 0xFF) + "." + std::to_string(version & 0xFF);
}

TAdvGDIPPicture *TGDIPPictureContainer::FindPicture(const std::string &s) const {
    for (int32_t i = 0; i < FItems->Count(); ++i)
        if (SameText(FItems->Items(i)->Name(), s))
            return FItems->Items(i)->Picture();
    return nullptr;
}

TAdvGDIPPicture *TAdvGDIPPictureCache::AddPicture() {
    pictures_.push_back(Create<TAdvGDIPPicture>());
    return pictures_.back();
}

TAdvGDIPPicture *TAdvGDIPPictureCache::FindPicture(const std::string &ID) const {
    for (TAdvGDIPPicture *picture : pictures_)
        if (picture->ID() == ID)
            return picture;
    return nullptr;
}

void TAdvGDIPPictureCache::ClearPictures() {
    for (TAdvGDIPPicture *picture : pictures_)
        Free(picture);
    pictures_.clear();
}

void TAdvGDIPPictureCache::SetPicture(int32_t index, TAdvGDIPPicture *picture) {
    TAdvGDIPPicture *&slot = pictures_.at(size_t(index));
    if (slot != picture)
        Free(slot);
    slot = picture;
}

} // namespace graphics
