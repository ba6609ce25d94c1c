#include "framework/pins/links/PinList.h"

#include "framework/pins/base/Pin.h"
#include "framework/pins/links/StoredLinks.h"
#include "framework/pins/links/UnloadedPin.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

namespace framework {

PLATFORM_DESCRIBE(TOWPinList,
                  .Property("PinsOwner", &TOWPinList::PinsOwner, &TOWPinList::SetPinsOwner))

void TOWPinList::DefineProperties(platform::TFiler &Filer) {
    TOWObject::DefineProperties(Filer);
    Filer.DefineProperty(
        "Form", [this](platform::TReader &r) { FLoadFormName = r.ReadIdent(); },
        [this](platform::TWriter &w) {
            platform::TComponent *root = FindRootContainer(FOwner);
            w.WriteIdent(root ? root->Name() : std::string());
        },
        true);
    Filer.DefineProperty(
        "Pins", [this](platform::TReader &r) { ReadPins(r); },
        [this](platform::TWriter &w) { WritePins(w); }, HasLinkedPins());
}

std::vector<TOWBasicPin *> TOWPinList::LinePins() {
    LockSection hold = ReadLock();
    std::vector<TOWBasicPin *> pins;
    for (const Line &line : FPinsList)
        pins.push_back(line.Pin);
    return pins;
}

bool TOWPinList::HasLinkedPins() {
    for (TOWBasicPin *pin : LinePins())
        if (pin->IsConnected())
            return true;
    return false;
}

void TOWPinList::WritePins(platform::TWriter &Writer) {
    Writer.WriteListBegin();
    for (TOWBasicPin *pin : LinePins())
        if (auto *own = dynamic_cast<TOWPin *>(pin))
            own->WriteStateAsItem(Writer);
        else
            Writer.WriteIdent("nil"); // a line still held by a placeholder
    Writer.WriteListEnd();
}

void TOWPinList::ReadPins(platform::TReader &Reader) {
    Reader.ReadListBegin();
    for (int index = 0; !Reader.EndOfList(); ++index)
        ReadPinItem(Reader, index);
    Reader.ReadListEnd();
}

// The items are read with the parsers of the pins' own stored links, so everything the pins
// write (after-pins included) reads back.
void TOWPinList::ReadPinItem(platform::TReader &Reader, int Index) {
    if (Reader.NextValue() == platform::TValueType::vaList) {
        LinkListPinByName(Index, ptSink, ptSource, ReadSourceValue(Reader));
        return;
    }
    const std::string word = Reader.ReadIdent();
    if (word == "nil")
        return;
    if (word == "Sinks" || word == "Sources") {
        const bool sinks = word == "Sinks";
        Reader.ReadListBegin();
        while (!Reader.EndOfList())
            LinkListPinByName(Index, sinks ? ptSource : ptMultiSink, sinks ? ptSink : ptSource,
                              ReadSinkItem(Reader));
        Reader.ReadListEnd();
        return;
    }
    if (word == "State") {
        Reader.ReadListBegin();
        if (auto *pin = dynamic_cast<TOWPin *>(LinePin(Index)))
            pin->ReadState(Reader);
        else
            Reader.SkipValue();
        if (!Reader.EndOfList()) // the pin's own links follow its state
            ReadPinItem(Reader, Index);
        Reader.ReadListEnd();
        return;
    }
    LinkListPinByName(Index, ptSink, ptSource, {word, word, std::string()});
}

TOWBasicPin *TOWPinList::LinePin(int Index) {
    LockSection hold = ReadLock();
    return Index < static_cast<int>(FPinsList.size()) ? FPinsList[Index].Pin : nullptr;
}

void TOWPinList::LinkListPinByName(int Index, TOWPinType ListPinType, TOWPinType PeerType,
                                   const TOWStoredLink &Link) {
    platform::TComponent *root = FindRootContainer(FOwner);
    const auto rename = [this, root](const std::string &path) {
        return RenameStoredPath(path, FLoadFormName, root);
    };
    TOWBasicPin *pin = LinePin(Index);
    if (pin && !dynamic_cast<TOWUnloadedPin *>(pin))
        TOWUnloadedPin::TakeOverPlaceholders(pin);
    // Lines up to Index that the owner has not filled yet are held by placeholders.
    for (int line = static_cast<int>(LinePins().size()); !pin && line <= Index; ++line) {
        const std::string name =
            rename((root ? root->Name() : std::string()) + "." + FOwner->Name() + "." + Name() +
                   "._Pin" + std::to_string(line));
        Add(TOWUnloadedPin::GetByNameCreate(root, ListPinType, name, name, name));
        pin = LinePin(Index);
    }
    if (!pin)
        return;
    const TOWResolvedLink link =
        ResolveStoredLink(root, rename, pin->GetFullName(true), Link, PeerType);
    pin->ConnectAfter(link.Peer, link.After);
}

} // namespace framework
