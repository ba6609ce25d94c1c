#include "controls/tabpager/DbgList.h"

#include "platform/rtl/Exceptions.h"

namespace controls {

void *TDbgList::ReadItem(int index) const {
    if (index >= Count())
        throw platform::Exception("Index out of bounds in list read access");
    return Items(index);
}

void TDbgList::WriteItem(int index, void *item) {
    if (index >= Count())
        throw platform::Exception("Index out of bounds in list write access");
    SetItem(index, item);
}

void TDbgList::Move(int from, int to) {
    void *item = Items(from);
    Delete(from);
    Insert(to, item);
}

} // namespace controls
