#pragma once

// The stream types a pin sends or takes, each with the pin's send function, in the pin's order
// of preference.

#include "framework/streams/PinTypes.h"

#include <vector>

namespace framework {

/// One stream type of a pin with the pin's send function for it.
struct TOWPinTypeEntry {
    platform::TGUID ID;
    TOWSubmit SubmitFunction;
};

/// A pin's stream types in its order of preference.
class TOWPinStreamType {
public:
    /// Replaces the submit of a listed ID in place, or appends the ID.
    void AddType(const platform::TGUID &ID, TOWSubmit SubmitFunction);
    /// Removes the first entry with ID.
    void RemoveType(const platform::TGUID &ID);
    /// Empties the list.
    void ClearTypes() { Types.clear(); }
    /// Exchanges two entries.
    void SwapPosition(int Index1, int Index2);
    /// True when ID is listed.
    bool Lists(const platform::TGUID &ID) const;
    /// Number of entries.
    int GetLength() const { return static_cast<int>(Types.size()); }
    /// The stream type at Index (0 .. GetLength() - 1).
    platform::TGUID GetID(int Index) const { return Types.at(static_cast<size_t>(Index)).ID; }
    /// The send function at Index (0 .. GetLength() - 1).
    TOWSubmit GetSubmitFunc(int Index) const {
        return Types.at(static_cast<size_t>(Index)).SubmitFunction;
    }

    std::vector<TOWPinTypeEntry> Types;
};

/// A candidate list of a negotiation; Ordered once brought into a pin's own order.
class TOWPinTypeRestricted : public TOWPinStreamType {
public:
    bool Ordered = false;
};

} // namespace framework
