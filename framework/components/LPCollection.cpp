#include "framework/components/LPCollection.h"

#include "framework/components/CopyProperties.h"
#include "framework/components/LPPersistent.h"
#include "framework/components/ZeroFloats.h"
#include "platform/rtl/ClassBuilder.h"

namespace framework {

PLATFORM_DESCRIBE(TOWExtCollectionItem, )
PLATFORM_DESCRIBE(TOWExtCollection, )
PLATFORM_DESCRIBE(TLPCollection, )
PLATFORM_DESCRIBE(TLPCollectionItem, )

TOWExtCollectionItem::~TOWExtCollectionItem() {
    if (CurrentEditorPtr)
        *CurrentEditorPtr = nullptr;
}

TOWExtCollection::TOWExtCollection(platform::TPersistent *AOwner, const platform::TClass &ItemClass)
    : platform::TCollection(ItemClass, AOwner) {}

void TOWExtCollection::Notify(platform::TCollectionItem *Item,
                              platform::TCollectionNotification Action) {
    platform::TCollection::Notify(Item, Action);
    if (Action == platform::cnAdded) {
        ItemAdded(Item);
        NotifyItemAdded(Item);
    } else {
        NotifyItemRemoved(Item);
    }
    LastIndicatedCount = -1;
}

TLPCollection::TLPCollection(platform::TPersistent *AOwner, const platform::TClass &ItemClass)
    : TOWExtCollection(AOwner, ItemClass), FLock(TLPLock::Create()) {}

TLPCollection::TLPCollection(platform::TPersistent *AOwner, const ILPLock &ALock,
                             const platform::TClass &ItemClass)
    : TOWExtCollection(AOwner, ItemClass), FLock(ALock) {}

TLPCollection::TLPCollection(TLPPersistent *AOwner, const platform::TClass &ItemClass)
    : TOWExtCollection(AOwner, ItemClass),
      FLock(TLPLock::CreateCopy(AOwner->Lock(),
                                TLPPropUpdateFunc(this, &TLPCollection::PropertyChanged))) {}

TLPCollection::TLPCollection(platform::TComponent *AOwner, const ILPLock &ALock,
                             const platform::TClass &ItemClass)
    : TOWExtCollection(AOwner, ItemClass),
      FLock(TLPLock::CreateCopy(ALock, TLPPropUpdateFunc(this, &TLPCollection::PropertyChanged))) {}

TLPCollection::TLPCollection(TLPCollectionItem *AOwner, const platform::TClass &ItemClass)
    : TOWExtCollection(AOwner, ItemClass),
      FLock(TLPLock::CreateCopy(AOwner->Lock(),
                                TLPPropUpdateFunc(this, &TLPCollection::PropertyChanged))) {}

void TLPCollection::Assign(platform::TPersistent *ASource) {
    LockSection hold = FLock ? FLock->WriteLock() : nullptr;
    if (dynamic_cast<TLPCollection *>(ASource))
        CopyPublishedProperties(this, ASource, true);
    TOWExtCollection::Assign(ASource);
}

namespace {

ILPLock ItemLock(platform::TCollection *Collection, TLPCollectionItem *item) {
    const TLPPropUpdateFunc notify(item, &TLPCollectionItem::PropertyChanged);
    if (auto *owner = dynamic_cast<TLPCollection *>(Collection); owner && owner->Lock())
        return TLPLock::CreateCopy(owner->Lock(), notify);
    return TLPLock::Create(notify);
}

} // namespace

TLPCollectionItem::TLPCollectionItem(platform::TCollection *Collection)
    : TOWExtCollectionItem(Collection), FLock(ItemLock(Collection, this)) {}

void TLPCollectionItem::Assign(platform::TPersistent *ASource) {
    LockSection hold = FLock->WriteLock();
    if (dynamic_cast<TLPCollectionItem *>(ASource))
        CopyPublishedProperties(this, ASource, true);
    else
        TOWExtCollectionItem::Assign(ASource);
}

} // namespace framework

namespace framework {

void TLPCollectionItem::DefineProperties(platform::TFiler &Filer) {
    TOWExtCollectionItem::DefineProperties(Filer);
    DefineZeroFloats(Filer, *this);
}

} // namespace framework
