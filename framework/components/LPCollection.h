#pragma once

// Collections of the framework's components: items that share their owner's lock and tell editors
// when they go.

#include "framework/components/PropertyLock.h"
#include "platform/rtl/Collection.h"
#include "platform/rtl/Component.h"

namespace framework {

class TLPPersistent;
class TLPCollectionItem;

/// A collection item that clears a design-time editor's reference to it when it goes.
class TOWExtCollectionItem : public platform::TCollectionItem {
    PLATFORM_CLASS(platform::TCollectionItem)
public:
    using platform::TCollectionItem::TCollectionItem;
    ~TOWExtCollectionItem() override;
    /// A design-time editor's variable that refers to this item.
    TOWExtCollectionItem **CurrentEditorPtr = nullptr;
};

/// A collection that tells its descendants about added and removed items.
class TOWExtCollection : public platform::TCollection {
    PLATFORM_CLASS(platform::TCollection)
public:
    TOWExtCollection(platform::TPersistent *AOwner, const platform::TClass &ItemClass);

    /// Called after an item joined (base: nothing).
    virtual void ItemAdded(platform::TCollectionItem *) {}
    /// Called after an item joined, for observers (base: nothing).
    virtual void NotifyItemAdded(platform::TCollectionItem *) {}
    /// Called before an item leaves, for observers (base: nothing).
    virtual void NotifyItemRemoved(platform::TCollectionItem *) {}

    /// -1 after every change of the item list (a marker for editors).
    int LastIndicatedCount = 0;

protected:
    void Notify(platform::TCollectionItem *Item, platform::TCollectionNotification Action) override;
};

/// A collection of a framework component, locking with its owner.
class TLPCollection : public TOWExtCollection {
    PLATFORM_CLASS(TOWExtCollection)
public:
    /// A collection with a lock of its own and no change notify.
    TLPCollection(platform::TPersistent *AOwner, const platform::TClass &ItemClass);
    /// Uses ALock itself (no change notify of its own).
    TLPCollection(platform::TPersistent *AOwner, const ILPLock &ALock,
                  const platform::TClass &ItemClass);
    /// Shares the lock of a persistent owner, with its own change notify.
    TLPCollection(TLPPersistent *AOwner, const platform::TClass &ItemClass);
    /// Shares ALock of a component owner, with its own change notify.
    TLPCollection(platform::TComponent *AOwner, const ILPLock &ALock,
                  const platform::TClass &ItemClass);
    /// Shares the lock of a collection item owner, with its own change notify.
    TLPCollection(TLPCollectionItem *AOwner, const platform::TClass &ItemClass);

    /// From another framework collection: its published properties, then all items.
    void Assign(platform::TPersistent *ASource) override;
    /// The lock's change notify (base: nothing).
    virtual void PropertyChanged() {}
    /// The collection's property lock.
    const ILPLock &Lock() const { return FLock; }

protected:
    ILPLock FLock;
};

/// An item of a framework collection; it shares the collection's lock.
class TLPCollectionItem : public TOWExtCollectionItem {
    PLATFORM_CLASS(TOWExtCollectionItem)
public:
    explicit TLPCollectionItem(platform::TCollection *Collection);
    /// From another item: every published property but "Name".
    void Assign(platform::TPersistent *ASource) override;
    /// Adds "_Floats".
    void DefineProperties(platform::TFiler &Filer) override;
    /// The lock's change notify (base: nothing).
    virtual void PropertyChanged() {}
    /// The item's property lock.
    const ILPLock &Lock() const { return FLock; }

protected:
    ILPLock FLock;
};

} // namespace framework
