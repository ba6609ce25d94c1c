// Collections of owned items, streamed in forms as <item ... end> lists.
#pragma once

#include "platform/rtl/Persistent.h"
#include "platform/rtl/TypeInfo.h"

#include <vector>

namespace platform {

class TCollection;

/// What a collection tells its Notify about an item.
PLATFORM_ENUM(TCollectionNotification, cnAdded, cnExtracting, cnDeleting)

/// One item of a collection; it belongs to at most one collection at a time.
class TCollectionItem : public TPersistent {
    PLATFORM_CLASS(TPersistent)

    /// The item joins `collection` in AfterConstruction, once it is whole.
    explicit TCollectionItem(TCollection *collection);
    ~TCollectionItem() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    TCollection *Collection() const { return collection_; }
    /// Moves the item to another collection (or out of any, with null).
    void SetCollection(TCollection *collection);
    /// The item's position in its collection (-1 outside one).
    int Index() const;
    /// Moves the item within its collection; raises EListError for an index outside it.
    void SetIndex(int index);
    /// A number unique within the collection, given when the item joined it.
    int ID() const { return id_; }
    /// The text a designer shows for the item; the base gives the class name.
    virtual std::string GetDisplayName() const { return ClassName(); }

    TPersistent *GetOwner() const override;
    std::string GetNamePath() const override;

protected:
    /// Tells the collection that this item (or every item) changed.
    void Changed(bool allItems);

private:
    friend class TCollection;
    TCollection *pending_;
    TCollection *collection_ = nullptr;
    int id_ = 0;
};

/// An ordered list of items of one class, streamed as a collection value.
class TCollection : public TPersistent {
    PLATFORM_CLASS(TPersistent)

    /// A collection of `itemClass` items; `owner` is what GetOwner answers.
    explicit TCollection(const TClass &itemClass, TPersistent *owner = nullptr);
    ~TCollection() override;
    void BeforeDestruction() override;

    const TClass &ItemClass() const { return *itemClass_; }
    int Count() const { return int(items_.size()); }
    /// The item at an index; raises EListError outside the list.
    TCollectionItem *Items(int index) const;
    /// Makes a new item of the item class at the end.
    TCollectionItem *Add();
    /// Makes a new item at an index (0..Count); raises EListError, adding nothing, outside it.
    TCollectionItem *Insert(int index);
    /// Frees the item at an index: Notify cnDeleting, then cnExtracting as it leaves.
    void Delete(int index);
    /// Frees every item, last first.
    void Clear();
    /// The item with that ID, or null.
    TCollectionItem *FindItemID(int id) const;

    void BeginUpdate() { ++updateCount_; }
    /// Ends an update; the last one reports a change of every item.
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    /// From another collection: clears, then adds and assigns one item per source item.
    void Assign(TPersistent *source) override;
    TPersistent *GetOwner() const override { return owner_; }
    std::string GetNamePath() const override;

protected:
    /// Runs after an item joined (cnAdded) and before it leaves (cnExtracting) or is freed
    /// (cnDeleting).
    virtual void Notify(TCollectionItem *item, TCollectionNotification action);
    /// Runs after a change of one item (or of all, with null) outside an update.
    virtual void Update(TCollectionItem *item);
    void Changed();

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem *item);
    void RemoveItem(TCollectionItem *item);

    const TClass *itemClass_;
    TPersistent *owner_;
    std::vector<TCollectionItem *> items_;
    int updateCount_ = 0;
    int nextId_ = 0;
};

} // namespace platform
