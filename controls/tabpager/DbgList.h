// The tab pager's page list: a pointer list whose reads and writes past the end raise.
#pragma once

#include "platform/rtl/List.h"

namespace controls {

/// A list of pointers with checked access; an index at or past the count raises Exception
/// "Index out of bounds in list read access" (or "... write access").
class TDbgList : public platform::TList {
public:
    /// The item at `index`.
    void *ReadItem(int index) const;
    /// Replaces the item at `index`.
    void WriteItem(int index, void *item);
    /// Moves the item at `from` to `to`.
    void Move(int from, int to);
};

} // namespace controls
