#include "platform/rtl/List.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace platform {

void CheckListIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

void *TList::Items(int index) const {
    CheckListIndex(index, Count());
    return items_[size_t(index)];
}

void TList::SetItem(int index, void *item) {
    CheckListIndex(index, Count());
    items_[size_t(index)] = item;
}

int TList::Add(void *item) {
    items_.push_back(item);
    return Count() - 1;
}

void TList::Insert(int index, void *item) {
    CheckListIndex(index, Count() + 1);
    items_.insert(items_.begin() + index, item);
}

void TList::Delete(int index) {
    CheckListIndex(index, Count());
    items_.erase(items_.begin() + index);
}

int TList::Remove(void *item) {
    const int index = IndexOf(item);
    if (index >= 0)
        Delete(index);
    return index;
}

int TList::IndexOf(void *item) const {
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

void TList::Exchange(int index1, int index2) {
    CheckListIndex(index1, Count());
    CheckListIndex(index2, Count());
    std::swap(items_[size_t(index1)], items_[size_t(index2)]);
}

void TList::Clear() {
    items_.clear();
}

} // namespace platform
