#include "platform/rtl/StringList.h"

#include "platform/rtl/ClassBuilder.h"

#include <algorithm>

namespace platform {

PLATFORM_DESCRIBE(TStringList)

// A string list raises its own error class for every refusal, as the class library does, so
// callers that catch EStringListError see indexes out of bounds too.
void TStringList::Check(int index, int count) const {
    if (index < 0 || index >= count)
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

void TStringList::RequireUnsorted() const {
    if (sorted_)
        throw EStringListError("Operation not allowed on sorted list");
}

std::string TStringList::Get(int index) const {
    Check(index, Count());
    return items_[size_t(index)].text;
}

void TStringList::Put(int index, const std::string &text) {
    RequireUnsorted();
    Check(index, Count());
    items_[size_t(index)].text = text;
    Changed();
}

TObject *TStringList::Objects(int index) const {
    Check(index, Count());
    return items_[size_t(index)].object;
}

void TStringList::PutObject(int index, TObject *object) {
    Check(index, Count());
    items_[size_t(index)].object = object;
    Changed();
}

void TStringList::InsertObject(int index, const std::string &text, TObject *object) {
    RequireUnsorted();
    Check(index, Count() + 1);
    items_.insert(items_.begin() + index, Item{text, object});
    Changed();
}

int TStringList::AddObject(const std::string &text, TObject *object) {
    int index = Count();
    if (sorted_ && Find(text, index)) {
        if (duplicates_ == dupIgnore)
            return index;
        if (duplicates_ == dupError)
            throw EStringListError("String list does not allow duplicates");
        // The newest of equal strings stands first, where Find and IndexOf look.
    }
    items_.insert(items_.begin() + index, Item{text, object});
    Changed();
    return index;
}

void TStringList::Delete(int index) {
    Check(index, Count());
    items_.erase(items_.begin() + index);
    Changed();
}

void TStringList::Clear() {
    if (items_.empty())
        return;
    items_.clear();
    Changed();
}

int TStringList::CompareStrings(std::string_view a, std::string_view b) const {
    return caseSensitive_ ? a.compare(b) : CompareText(a, b);
}

int TStringList::IndexOf(std::string_view text) const {
    if (!sorted_)
        return TStrings::IndexOf(text);
    int index = -1;
    return Find(text, index) ? index : -1;
}

void TStringList::SetSorted(bool sorted) {
    if (sorted && !sorted_)
        Sort();
    sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
    if (caseSensitive == caseSensitive_)
        return;
    caseSensitive_ = caseSensitive;
    if (sorted_)
        SortItems();
}

// A sorted list is in order already and fewer than two strings need no sorting: neither is a
// change, so neither raises OnChange.
void TStringList::Sort() {
    if (!sorted_)
        SortItems();
}

void TStringList::SortItems() {
    if (Count() < 2)
        return;
    std::stable_sort(items_.begin(), items_.end(), [this](const Item &a, const Item &b) {
        return CompareStrings(a.text, b.text) < 0;
    });
    Changed();
}

bool TStringList::Find(std::string_view text, int &index) const {
    const auto it = std::lower_bound(items_.begin(), items_.end(), text,
                                     [this](const Item &item, std::string_view key) {
                                         return CompareStrings(item.text, key) < 0;
                                     });
    index = int(it - items_.begin());
    return it != items_.end() && CompareStrings(it->text, text) == 0;
}

void TStringList::Changed() {
    if (UpdateCount() == 0 && OnChange)
        OnChange(this);
}

void TStringList::SetUpdateState(bool updating) {
    if (!updating)
        Changed();
}

} // namespace platform
