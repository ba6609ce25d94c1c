#include "framework/pins/links/PinList.h"

#include "framework/pins/base/Pin.h"
#include "framework/pins/base/PinListeners.h"
#include "framework/pins/base/PinPaths.h"
#include "framework/pins/base/PinRegistry.h"
#include "framework/pins/links/UnloadedPin.h"
#include "platform/rtl/Component.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace framework {

namespace {

bool IsPlaceholder(TOWBasicPin *pin) {
    return dynamic_cast<TOWUnloadedPin *>(pin) != nullptr;
}

std::string DefaultPinName(int Index) {
    return "Pin [" + std::to_string(Index) + "]";
}

} // namespace

TOWPinList::TOWPinList(platform::TComponent *AOwner, bool IsPinsOwner)
    : TOWPinList(AOwner, nullptr, IsPinsOwner) {}

TOWPinList::TOWPinList(platform::TComponent *AOwner, IOWLockRef AOwnerLock, bool IsPinsOwner)
    : FOwner(AOwner), FOwnerLock(std::move(AOwnerLock)), FPinsOwner(IsPinsOwner) {}

TOWPinList::~TOWPinList() = default;

void TOWPinList::AfterConstruction() {
    TOWObject::AfterConstruction();
    {
        std::lock_guard guard(Pins().PinListSection);
        Pins().AllPinLists.push_back(this);
    }
    BroadcastPinEvent([this](IOWPinListener &l) { l.PinListCreated(this); });
}

void TOWPinList::BeforeDestruction() {
    BroadcastPinEvent([this](IOWPinListener &l) { l.PinListDestroyed(this); });
    {
        std::lock_guard guard(Pins().PinListSection);
        std::erase(Pins().AllPinLists, this);
    }
    Clear();
    TOWObject::BeforeDestruction();
}

LockSection TOWPinList::ReadLock() {
    return FIntLock->HoldSection(false, FOwnerLock.get());
}

LockSection TOWPinList::WriteLock() {
    return FIntLock->HoldSection(true, FOwnerLock.get());
}

int TOWPinList::Count() {
    LockSection hold = ReadLock();
    PurgePlaceholders();
    return static_cast<int>(FPinsList.size()) - FUnloadedCount;
}

TOWBasicPin *TOWPinList::GetPin(int Index) {
    LockSection hold = ReadLock();
    PurgePlaceholders();
    return FPinsList.at(Index).Pin;
}

std::string TOWPinList::GetPinName(int Index) {
    LockSection hold = ReadLock();
    const std::string &name = FPinsList.at(Index).Name;
    return name.empty() ? DefaultPinName(Index) : name;
}

void TOWPinList::SetPinNameAt(int Index, const std::string &Name) {
    LockSection hold = WriteLock();
    if (Index < 0 || Index >= static_cast<int>(FPinsList.size()))
        return;
    const std::string stored = Name == DefaultPinName(Index) ? std::string() : Name;
    if (FPinsList[Index].Name == stored)
        return;
    FPinsList[Index].Name = stored;
    LastIndicatedCount = -1;
    PinChangedEvent(FPinsList[Index].Pin);
}

void TOWPinList::SetPinName(TOWBasicPin *Pin, const std::string &Name) {
    LockSection hold = WriteLock();
    const int index = IndexOf(Pin);
    if (index >= 0)
        SetPinNameAt(index, Name);
}

int TOWPinList::IndexOf(TOWBasicPin *Item) {
    LockSection hold = ReadLock();
    const auto it = std::find_if(FPinsList.begin(), FPinsList.end(),
                                 [Item](const Line &l) { return l.Pin == Item; });
    return it == FPinsList.end() ? -1 : static_cast<int>(it - FPinsList.begin());
}

void TOWPinList::Inserted(TOWBasicPin *Item, int Index) {
    if (IsPlaceholder(Item)) {
        ++FUnloadedCount;
    } else if (auto *pin = dynamic_cast<TOWPin *>(Item); pin && pin->PinOwner() == FOwner) {
        pin->SetOwnerPinList(this);
        PinChangedEvent(pin);
    }
    LastIndicatedCount = -1;
    PinListChangedEvent(this);
    BroadcastPinEvent([this, Item, Index](IOWPinListener &l) { l.PinInserted(this, Item, Index); });
}

void TOWPinList::Add(TOWBasicPin *Item) {
    AddNamed(Item, std::string());
    PinChangedEvent(Item);
}

void TOWPinList::Insert(int Index, TOWBasicPin *Item) {
    InsertNamed(Index, Item, std::string());
    PinChangedEvent(Item);
}

void TOWPinList::AddNamed(TOWBasicPin *Item, const std::string &Name) {
    TOWUnloadedPin *replaced = nullptr;
    {
        LockSection hold = WriteLock();
        size_t index = FPinsList.size();
        if (Item && !IsPlaceholder(Item) && FUnloadedCount > 0)
            for (size_t i = 0; i < FPinsList.size(); ++i)
                if (auto *placeholder = dynamic_cast<TOWUnloadedPin *>(FPinsList[i].Pin)) {
                    FPinsList[i] = Line{Name, Item};
                    replaced = placeholder;
                    --FUnloadedCount;
                    index = i;
                    break;
                }
        if (!replaced)
            FPinsList.push_back(Line{Name, Item});
        Inserted(Item, static_cast<int>(index));
    }
    // The hand-over frees the placeholder, which every list is told of: done without the hold.
    if (replaced)
        replaced->PopulatePinAndDestroy(Item);
}

void TOWPinList::InsertNamed(int Index, TOWBasicPin *Item, const std::string &Name) {
    {
        LockSection hold = WriteLock();
        if (Index < static_cast<int>(FPinsList.size()) - FUnloadedCount) {
            Index = std::max(Index, 0);
            FPinsList.insert(FPinsList.begin() + Index, Line{Name, Item});
            Inserted(Item, Index);
            return;
        }
    }
    AddNamed(Item, Name);
}

void TOWPinList::DetachFromList(TOWBasicPin *Item) {
    if (auto *pin = dynamic_cast<TOWPin *>(Item); pin && pin->OwnerPinList() == this) {
        pin->SetOwnerPinList(nullptr);
        PinChangedEvent(pin);
    }
}

TOWBasicPin *TOWPinList::TakeLine(size_t Index) {
    TOWBasicPin *pin = FPinsList.at(Index).Pin;
    BroadcastPinEvent([this, pin, Index](IOWPinListener &l) {
        l.PinRemoved(this, pin, static_cast<int>(Index));
    });
    FPinsList.erase(FPinsList.begin() + static_cast<std::ptrdiff_t>(Index));
    LastIndicatedCount = -1;
    if (IsPlaceholder(pin)) {
        --FUnloadedCount; // the placeholder registry frees it, never the list
        return nullptr;
    }
    DetachFromList(pin);
    return FPinsOwner ? pin : nullptr;
}

void TOWPinList::FreeAll(const std::vector<TOWBasicPin *> &Pins) {
    for (TOWBasicPin *pin : Pins)
        platform::Free(pin);
}

void TOWPinList::Delete(int Index) {
    TOWBasicPin *toFree = nullptr;
    {
        LockSection hold = WriteLock();
        toFree = TakeLine(static_cast<size_t>(Index));
        PinListChangedEvent(this);
    }
    // A freed pin tells every list; that must not happen under this list's hold.
    platform::Free(toFree);
}

void TOWPinList::Remove(TOWBasicPin *Item) {
    std::vector<TOWBasicPin *> toFree;
    {
        LockSection hold = WriteLock();
        for (size_t i = FPinsList.size(); i-- > 0;)
            if (FPinsList[i].Pin == Item)
                if (TOWBasicPin *pin = TakeLine(i); pin && toFree.empty())
                    toFree.push_back(pin); // held twice, freed once
        PinListChangedEvent(this);
    }
    FreeAll(toFree);
}

void TOWPinList::Swap(int Index1, int Index2) {
    LockSection hold = WriteLock();
    TOWBasicPin *first = FPinsList.at(Index1).Pin;
    TOWBasicPin *second = FPinsList.at(Index2).Pin;
    BroadcastPinEvent(
        [&](IOWPinListener &l) { l.PinsSwapped(this, first, Index1, Index2, second); });
    std::swap(FPinsList[Index1], FPinsList[Index2]);
    LastIndicatedCount = -1;
    PinListChangedEvent(this);
}

void TOWPinList::Clear() {
    std::vector<TOWBasicPin *> toFree;
    {
        LockSection hold = WriteLock();
        FInUnload = true;
        while (!FPinsList.empty())
            if (TOWBasicPin *pin = TakeLine(FPinsList.size() - 1);
                pin && std::find(toFree.begin(), toFree.end(), pin) == toFree.end())
                toFree.push_back(pin);
        FInUnload = false;
        LastIndicatedCount = -1;
        PinListChangedEvent(this);
    }
    FreeAll(toFree);
}

void TOWPinList::PurgePlaceholders() {
    if (FUnloadedCount <= 0 || FInUnload || !FOwner)
        return;
    const platform::TComponentState state = FOwner->ComponentState();
    if (state.Contains(platform::csDesigning) || state.Contains(platform::csLoading))
        return;
    LockSection hold = WriteLock();
    FInUnload = true;
    for (size_t i = FPinsList.size(); i-- > 0 && FUnloadedCount > 0;)
        if (IsPlaceholder(FPinsList[i].Pin))
            TakeLine(i);
    FInUnload = false;
}

void TOWPinList::ForgetPin(TOWBasicPin *APin) {
    LockSection hold = WriteLock();
    for (size_t i = FPinsList.size(); i-- > 0;)
        if (FPinsList[i].Pin == APin) {
            FPinsList.erase(FPinsList.begin() + static_cast<std::ptrdiff_t>(i));
            LastIndicatedCount = -1;
            if (IsPlaceholder(APin))
                --FUnloadedCount;
        }
}

std::string TOWPinList::Name() {
    return FindPropertyPath(FOwner, nullptr, this, false);
}

void TOWPinList::PinDestroyedInLists(TOWBasicPin *APin) {
    std::lock_guard guard(Pins().PinListSection);
    for (TOWPinList *list : Pins().AllPinLists)
        list->ForgetPin(APin);
}

} // namespace framework
