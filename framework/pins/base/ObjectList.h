#pragma once

// A counted list of objects, such as a chain of pins.

#include "platform/rtl/Interfaces.h"

#include <vector>

namespace framework {

class TOWObject;

/// A counted list of objects (a chain of pins), freed with its last reference.
class TOWObjectList : public platform::TInterfacedObject {
public:
    /// Appends AObject.
    void Add(TOWObject *AObject) { FItems.push_back(AObject); }
    /// The object at Index.
    TOWObject *Items(int Index) const { return FItems.at(static_cast<size_t>(Index)); }
    /// Number of objects.
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<TOWObject *> FItems;
};

/// Counted reference to an object list.
using ObjectListRef = platform::Ref<TOWObjectList>;

} // namespace framework
