// The items of a capacity bar, with events for their creation, deletion and changes.
#pragma once

#include "graphics/capacity/CapacityItem.h"

#include "platform/rtl/Method.h"

#include <cstdint>
#include <functional>

namespace graphics {

/// Raised with the collection and the index of the item created or deleted.
using TOnItemEvent = std::function<void(platform::TObject *Sender, int32_t Index)>;

/// The shares a capacity bar shows, in bar order.
class TCapacityItems : public platform::TCollection {
    PLATFORM_CLASS(platform::TCollection)
public:
    explicit TCapacityItems(platform::TPersistent *AOwner);

    TCapacityItem *Add();
    TCapacityItem *Insert(int32_t Index);
    /// The item at an index; raises ERangeError outside the list.
    TCapacityItem *Items(int32_t Index) const;
    /// Copies another item into the one at an index.
    void SetItem(int32_t Index, TCapacityItem *Value);
    /// Remembers the item pressed last.
    void SetDownItem(TCapacityItem *Value) { FDownItem = Value; }
    TCapacityItem *DownItem() const { return FDownItem; }
    /// Raises OnChange with the collection as sender.
    void Change();

    /// Raised after any item's setting changed.
    platform::TNotifyEvent OnChange;
    /// Raised when an item is removed, before it goes.
    TOnItemEvent OnDeleteItem;
    /// Raised when an item was created, with its index.
    TOnItemEvent OnCreateItem;

private:
    TCapacityItem *FDownItem = nullptr;
};

} // namespace graphics
