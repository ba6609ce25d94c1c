#include "platform/rtl/Collection.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/List.h"
#include "platform/rtl/PropAccess.h"

#include <algorithm>

namespace platform {

PLATFORM_DESCRIBE(TCollectionItem)
PLATFORM_DESCRIBE(TCollection)

TCollectionItem::TCollectionItem(TCollection *collection) : pending_(collection) {}

void TCollectionItem::AfterConstruction() {
    TPersistent::AfterConstruction();
    SetCollection(pending_);
}

// Leaving the collection here lets its Notify see the whole item.
void TCollectionItem::BeforeDestruction() {
    TPersistent::BeforeDestruction();
    SetCollection(nullptr);
}

TCollectionItem::~TCollectionItem() {
    SetCollection(nullptr);
}

void TCollectionItem::SetCollection(TCollection *collection) {
    if (collection == collection_)
        return;
    if (collection_)
        collection_->RemoveItem(this);
    if (collection)
        collection->InsertItem(this);
}

int TCollectionItem::Index() const {
    if (!collection_)
        return -1;
    const auto &items = collection_->items_;
    return int(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int index) {
    const int current = Index();
    if (current < 0 || index == current)
        return;
    CheckListIndex(index, collection_->Count());
    auto &items = collection_->items_;
    items.erase(items.begin() + current);
    items.insert(items.begin() + index, this);
    Changed(true);
}

void TCollectionItem::Changed(bool allItems) {
    if (collection_ && collection_->updateCount_ == 0)
        collection_->Update(allItems ? nullptr : this);
}

TPersistent *TCollectionItem::GetOwner() const {
    return collection_;
}

std::string TCollectionItem::GetNamePath() const {
    if (!collection_)
        return ClassName();
    return collection_->GetNamePath() + "[" + std::to_string(Index()) + "]";
}

TCollection::TCollection(const TClass &itemClass, TPersistent *owner)
    : itemClass_(&itemClass), owner_(owner) {}

void TCollection::BeforeDestruction() {
    TPersistent::BeforeDestruction();
    updateCount_ = 1;
    Clear();
}

TCollection::~TCollection() {
    updateCount_ = 1;
    while (!items_.empty())
        delete items_.back(); // leaves through its destructor
}

TCollectionItem *TCollection::Items(int index) const {
    CheckListIndex(index, Count());
    return items_[size_t(index)];
}

TCollectionItem *TCollection::Add() {
    TObject *made = itemClass_->NewInstance(this);
    auto *item = dynamic_cast<TCollectionItem *>(made);
    if (!item) {
        Free(made);
        throw EInvalidOperation(itemClass_->Name() + " is not a collection item class");
    }
    return item;
}

TCollectionItem *TCollection::Insert(int index) {
    CheckListIndex(index, Count() + 1); // before adding, so a bad index leaves no item behind
    TCollectionItem *item = Add();
    item->SetIndex(index);
    return item;
}

void TCollection::Delete(int index) {
    TCollectionItem *item = Items(index);
    Notify(item, cnDeleting);
    Free(item);
}

void TCollection::Clear() {
    if (items_.empty())
        return;
    BeginUpdate();
    while (!items_.empty())
        Free(items_.back());
    EndUpdate();
}

TCollectionItem *TCollection::FindItemID(int id) const {
    for (TCollectionItem *item : items_)
        if (item->id_ == id)
            return item;
    return nullptr;
}

void TCollection::EndUpdate() {
    if (--updateCount_ == 0)
        Changed();
}

void TCollection::InsertItem(TCollectionItem *item) {
    items_.push_back(item);
    item->collection_ = this;
    item->id_ = nextId_++;
    Notify(item, cnAdded);
    Changed();
}

void TCollection::RemoveItem(TCollectionItem *item) {
    Notify(item, cnExtracting);
    std::erase(items_, item);
    item->collection_ = nullptr;
    Changed();
}

void TCollection::Changed() {
    if (updateCount_ == 0)
        Update(nullptr);
}

void TCollection::Notify(TCollectionItem *, TCollectionNotification) {}

void TCollection::Update(TCollectionItem *) {}

void TCollection::Assign(TPersistent *source) {
    auto *from = dynamic_cast<TCollection *>(source);
    if (!from) {
        TPersistent::Assign(source);
        return;
    }
    if (from == this) // clearing first would lose every item
        return;
    BeginUpdate();
    try {
        Clear();
        for (TCollectionItem *item : from->items_)
            Add()->Assign(item);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// The owner's name path and the name of the owner's property that holds this collection; the
// class name when either is missing.
std::string TCollection::GetNamePath() const {
    const std::string ownerPath = owner_ ? owner_->GetNamePath() : "";
    if (ownerPath.empty())
        return ClassName();
    for (const TPropInfo *p : owner_->ClassType().Properties())
        if (p->Type.Kind == TTypeKind::tkClass && GetObjectProp(*owner_, *p) == this)
            return ownerPath + "." + p->Name;
    return ClassName();
}

} // namespace platform
