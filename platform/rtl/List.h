// A list of untyped pointers.
#pragma once

#include <string>
#include <vector>

namespace platform {

/// Raises EListError "List index out of bounds (index)" unless 0 <= index < count.
void CheckListIndex(int index, int count);

/// A growable list of pointers; an index outside 0..Count-1 raises EListError.
class TList {
public:
    virtual ~TList() = default;

    int Count() const { return int(items_.size()); }
    void *Items(int index) const;
    void SetItem(int index, void *item);
    /// Appends; returns the new item's index.
    int Add(void *item);
    /// Inserts before `index` (Count appends).
    void Insert(int index, void *item);
    void Delete(int index);
    /// Removes the first occurrence; returns its index or -1.
    int Remove(void *item);
    /// The index of the first occurrence, or -1.
    int IndexOf(void *item) const;
    void *First() const { return Items(0); }
    void *Last() const { return Items(Count() - 1); }
    void Exchange(int index1, int index2);
    void Clear();

private:
    std::vector<void *> items_;
};

} // namespace platform
