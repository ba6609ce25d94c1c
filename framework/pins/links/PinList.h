#pragma once

// A named list through which a component exposes a variable number of pins.

#include "framework/locks/OWObject.h"
#include "framework/pins/links/StoredLinks.h"
#include "framework/streams/PinTypes.h"

#include <string>
#include <vector>

namespace platform {
class TComponent;
}

namespace framework {

class TOWBasicPin;

/// The named list through which a component exposes a variable number of pins. Placeholders
/// may hold slots while the owner loads; real pins fill them, and slots left unfilled vanish
/// once loading is over.
class TOWPinList : public TOWObject {
    PLATFORM_CLASS(platform::TPersistent)
public:
    /// A list of AOwner's pins; with IsPinsOwner it frees the real pins it drops.
    TOWPinList(platform::TComponent *AOwner, bool IsPinsOwner);
    /// The same, with the owner's lock as slave of the list's lock.
    TOWPinList(platform::TComponent *AOwner, IOWLockRef AOwnerLock, bool IsPinsOwner);
    ~TOWPinList() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    LockSection ReadLock() override;
    LockSection WriteLock() override;

    /// Number of real pins (placeholders purged first once the owner has loaded).
    int Count();
    /// The pin of line Index (placeholders purged first).
    TOWBasicPin *GetPin(int Index);
    /// The stored name of line Index, or "Pin [Index]" when none was given.
    std::string GetPinName(int Index);
    /// Names line Index; the default text stores an empty name.
    void SetPinNameAt(int Index, const std::string &Name);
    /// Names the first line holding Pin; nothing when Pin is not listed.
    void SetPinName(TOWBasicPin *Pin, const std::string &Name);
    /// The first line holding Item, or -1.
    int IndexOf(TOWBasicPin *Item);
    /// Appends Item without a name.
    void Add(TOWBasicPin *Item);
    /// Inserts Item without a name at Index.
    void Insert(int Index, TOWBasicPin *Item);
    /// Appends Item, or lets it take over the first placeholder's line.
    void AddNamed(TOWBasicPin *Item, const std::string &Name);
    /// Inserts Item at Index (appends at or beyond the end).
    void InsertNamed(int Index, TOWBasicPin *Item, const std::string &Name);
    /// Drops line Index.
    void Delete(int Index);
    /// Drops every line holding Item.
    void Remove(TOWBasicPin *Item);
    /// Exchanges two lines.
    void Swap(int Index1, int Index2);
    /// Drops every line.
    void Clear();

    /// Whether the list frees its real pins.
    bool PinsOwner() const { return FPinsOwner; }
    void SetPinsOwner(bool Value) { FPinsOwner = Value; }
    /// Adds the stored properties "Form" (the owner's root form) and "Pins" (the links of the
    /// listed pins, stored when one of them is linked). "PinsOwner" is published.
    void DefineProperties(platform::TFiler &Filer) override;
    platform::TComponent *Owner() const { return FOwner; }
    /// The list's property path in its owner ("" when no published property holds it).
    std::string Name();
    /// Number of placeholder lines.
    int UnloadedCount() const { return FUnloadedCount; }

    /// Set to -1 whenever names or membership change (a marker for editors).
    int LastIndicatedCount = -1;

    /// Drops every line holding APin from every pin list; run as APin is freed.
    static void PinDestroyedInLists(TOWBasicPin *APin);

private:
    std::vector<TOWBasicPin *> LinePins();
    /// The pin of line Index, placeholders included and none purged; null past the end.
    TOWBasicPin *LinePin(int Index);
    bool HasLinkedPins();
    void WritePins(platform::TWriter &Writer);
    void ReadPins(platform::TReader &Reader);
    void ReadPinItem(platform::TReader &Reader, int Index);
    /// Links line Index (a placeholder of kind ListPinType until the owner fills the line) to
    /// the peer of kind PeerType that a stored item names.
    void LinkListPinByName(int Index, TOWPinType ListPinType, TOWPinType PeerType,
                           const TOWStoredLink &Link);
    struct Line {
        std::string Name;
        TOWBasicPin *Pin;
    };

    /// Takes Index's line out; returns the pin the caller frees after the lock is gone, or
    /// null when the list does not free it (placeholders are always the registry's to free).
    TOWBasicPin *TakeLine(size_t Index);
    /// Counts, attaches and announces Item, just placed at Index.
    void Inserted(TOWBasicPin *Item, int Index);
    void DetachFromList(TOWBasicPin *Item);
    void PurgePlaceholders();
    void ForgetPin(TOWBasicPin *APin);
    static void FreeAll(const std::vector<TOWBasicPin *> &Pins);

    platform::TComponent *FOwner;
    IOWLockRef FOwnerLock;
    std::vector<Line> FPinsList;
    bool FPinsOwner;
    int FUnloadedCount = 0;
    bool FInUnload = false;
    std::string FLoadFormName;
};

} // namespace framework
