#include "framework/pins/stream/PinEntryList.h"

namespace framework {

TOWPinEntry *TOWPinEntryList::Add() {
    return &emplace_back();
}

int TOWPinEntryList::Remove(const TOWPinEntry *Item) {
    for (size_t i = 0; i < size(); ++i)
        if (&(*this)[i] == Item) {
            Delete(static_cast<int>(i));
            return static_cast<int>(i);
        }
    return -1;
}

void TOWPinEntryList::Delete(int Index) {
    erase(begin() + Index);
}

TOWPinEntry *TOWPinEntryList::GetItemByPin(const TOWBasicPin *APin) {
    for (TOWPinEntry &entry : *this)
        if (entry.RealPin == APin)
            return &entry;
    return nullptr;
}

} // namespace framework
