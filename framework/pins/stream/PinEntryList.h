#pragma once

// The link records of a source pin, in delivery order.

#include "framework/pins/base/Pin.h"
#include "framework/pins/base/PinEntry.h"

#include <vector>

namespace framework {

/// The link records of a pin, in delivery order.
class TOWPinEntryList : public std::vector<TOWPinEntry> {
public:
    /// Appends an empty record and returns it for the caller to fill (valid until the list
    /// changes).
    TOWPinEntry *Add();
    /// Removes the record Item points at; its former index, or -1 when it is not listed.
    int Remove(const TOWPinEntry *Item);
    /// Removes the record at Index.
    void Delete(int Index);
    /// Removes every record.
    void Clear() { clear(); }
    /// The first record whose real pin is APin, or null.
    TOWPinEntry *GetItemByPin(const TOWBasicPin *APin);
    /// Number of records.
    int Count() const { return static_cast<int>(size()); }
};

} // namespace framework
