// The string list that holds its strings itself, optionally sorted.
#pragma once

#include "platform/rtl/Strings.h"

#include <vector>

namespace platform {

/// What adding a string already in a sorted list does: nothing (the existing index is
/// returned), add it anyway (before the equal ones), or raise EStringListError.
enum TDuplicates { dupIgnore, dupAccept, dupError };

/// A string list held in memory. Sorted keeps the strings in order (Add inserts in place,
/// Insert and Put raise EStringListError, as does an index out of bounds), compared with or without
/// regard to ASCII case as CaseSensitive says; OnChange follows every change or, while updating,
/// the last EndUpdate.
class TStringList : public TStrings {
    PLATFORM_CLASS(TStrings)
public:
    int Count() const override { return int(items_.size()); }
    std::string Get(int index) const override;
    void Put(int index, const std::string &text) override;
    TObject *Objects(int index) const override;
    void PutObject(int index, TObject *object) override;
    void InsertObject(int index, const std::string &text, TObject *object) override;
    void Delete(int index) override;
    void Clear() override;
    int AddObject(const std::string &text, TObject *object) override;
    int IndexOf(std::string_view text) const override;

    bool Sorted() const { return sorted_; }
    /// Sorting a list sorts what it holds.
    void SetSorted(bool sorted);
    /// Sorts the strings of an unsorted list (stable, as CompareStrings orders them).
    void Sort();
    /// On a sorted list: true with the index of the first string equal to `text`, or false
    /// with where it would go.
    bool Find(std::string_view text, int &index) const;

    TDuplicates Duplicates() const { return duplicates_; }
    /// How a sorted list treats a string it already holds; dupIgnore unless set.
    void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
    bool CaseSensitive() const { return caseSensitive_; }
    /// Whether strings compare with regard to case (false unless set); re-sorts a sorted list.
    void SetCaseSensitive(bool caseSensitive);

    /// Raised after each change, unless an update is open.
    TNotifyEvent OnChange;

protected:
    int CompareStrings(std::string_view a, std::string_view b) const override;
    void Changed() override;
    void SetUpdateState(bool updating) override;

private:
    struct Item {
        std::string text;
        TObject *object = nullptr;
    };
    void Check(int index, int count) const;
    void RequireUnsorted() const;
    // Sorts two or more strings and raises OnChange.
    void SortItems();

    std::vector<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    TDuplicates duplicates_ = dupIgnore;
};

} // namespace platform
