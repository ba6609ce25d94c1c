// What the design-time editor reads and sets on pins: link display names, linking by name,
// after-pin names, and the item form a pin list writes for each of its pins.

#include "framework/pins/PinListeners.h"
#include "framework/pins/PinPaths.h"
#include "framework/pins/SinkPin.h"
#include "framework/pins/SourcePin.h"
#include "framework/pins/StateDispatcher.h"
#include "framework/pins/UnloadedPin.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

namespace framework {
namespace {

constexpr const char *kDisconnected = "(Disconnected)";

std::string TypeName(const platform::TGUID &ID) {
    return ID.IsNil() ? std::string() : StreamTypeDisplayName(ID);
}

} // namespace

// ---- every pin: the state-link forms

std::string TOWBasicPin::GetLinkDisplayName() {
    TOWStateDispatcher *d = Dispatcher();
    if (!d)
        return kDisconnected;
    const std::vector<TOWDispatcherPinStorage> members = d->Members();
    if (members.size() != 2)
        return d->Name();
    return (members[0].RealPin == this ? members[1] : members[0]).RealPin->GetFullName(true);
}

bool TOWBasicPin::IsLinkedTo(const std::string &PinName) {
    TOWStateDispatcher *d = Dispatcher();
    if (!d)
        return false;
    for (const TOWDispatcherPinStorage &member : d->Members())
        if (member.RealPin->GetFullName(true) == PinName)
            return true;
    return false;
}

TOWBasicPin *TOWPin::FindLinkCandidate(platform::TComponent *ARoot, const std::string &AName,
                                       bool WithRootName, bool &Listed) {
    TOWNamedPinList candidates;
    platform::TComponent *root = FindRootContainer(FOwner);
    Listed = ARoot && ARoot != root
                 ? ListLinkCandidatesIn(candidates, ARoot, this, lcCompatible, ARoot->Name(), ".")
                 : ListLinkCandidates(candidates, this, ".", lcCompatible);
    const std::string rootPrefix = WithRootName && root ? root->Name() + "." : std::string();
    for (const TOWNamedPin &candidate : candidates)
        if (candidate.Name == AName ||
            (!rootPrefix.empty() && rootPrefix + candidate.Name == AName))
            return candidate.Pin;
    return nullptr;
}

std::string TOWPin::GetConnectionName(TOWBasicPin *OtherPin) {
    return TypeName(GetConnectionID(OtherPin));
}

platform::TGUID TOWPin::GetPrimaryConnectionID() {
    LockSection hold = ReadLock();
    TOWStateDispatcher *d = Dispatcher();
    if (!d || !IsConnected())
        return {};
    const std::vector<TOWDispatcherPinStorage> members = d->Members();
    return members.empty() ? platform::TGUID{} : GetConnectionID(members.front().RealPin);
}

bool TOWPin::InOtherRoot(TOWBasicPin *APin) {
    return FindRootContainer(APin->PinOwner()) != FindRootContainer(FOwner);
}

void TOWPin::WriteStateAsItem(platform::TWriter &Writer) {
    if (HasStoredState()) {
        Writer.WriteIdent("State");
        Writer.WriteListBegin();
        WriteState(Writer);
        WriteLinksAsItem(Writer);
        Writer.WriteListEnd();
    } else if (!WriteLinksAsItem(Writer)) {
        Writer.WriteIdent("nil");
    }
}

// ---- source pins

std::string TOWSourcePin::GetSinkDisplayName(int Index) {
    LockSection hold = ReadLock();
    TOWBasicPin *sink = GetSink(Index);
    return sink ? sink->GetFullName(InOtherRoot(sink)) : std::string();
}

std::string TOWSourcePin::GetLinkDisplayName() {
    const int links = GetSinkCount();
    TOWStateDispatcher *d = Dispatcher();
    if (links == 0)
        return TOWStreamPin::GetLinkDisplayName();
    if (links == 1 && !d)
        return GetSinkDisplayName(0);
    const int count = links + (d ? d->GetPinCount() - 1 : 0);
    return "( " + std::to_string(count) + " Links )";
}

bool TOWSourcePin::SetLinkDisplayName(platform::TComponent *ARoot, const std::string &AName) {
    if (AName.empty()) {
        Disconnect();
        return true;
    }
    LockSection hold = WriteLock();
    bool whole = false;
    TOWBasicPin *candidate = FindLinkCandidate(ARoot, AName, false, whole);
    return (candidate && Connect(candidate)) || !whole;
}

bool TOWSourcePin::IsLinkedTo(const std::string &PinName) {
    const std::string root = GetRootName();
    for (const TOWPinEntry &e : SinkEntries())
        if (e.RealPin->GetFullName(true) == PinName ||
            (e.RealPin->GetRootName() == root && e.RealPin->GetFullName(false) == PinName))
            return true;
    return false;
}

void TOWSourcePin::SetAfterPinDisplayName(TOWBasicPin *APin, const std::string &AName) {
    LockSection hold = WriteLock();
    TOWBasicPin *after = nullptr;
    for (bool withRoot : {false, true})
        for (const TOWPinEntry &e : FSinkPins)
            if (!after && e.RealPin->GetFullName(withRoot) == AName)
                after = e.RealPin;
    if (!after)
        return;
    if (TOWPinEntry *entry = FSinkPins.GetItemByPin(APin))
        entry->NotifyAfterPin = after;
}

std::string TOWSourcePin::GetAfterPinDisplayName(TOWBasicPin *APin) {
    LockSection hold = ReadLock();
    const TOWPinEntry *entry = FSinkPins.GetItemByPin(APin);
    if (!entry || !entry->NotifyAfterPin)
        return {};
    return entry->NotifyAfterPin->GetFullName(InOtherRoot(entry->NotifyAfterPin));
}

bool TOWSourcePin::IsCompatible(TOWBasicPin *OtherPin, bool UseConverters) {
    LockSection hold = ReadLock();
    if (auto *sink = dynamic_cast<TOWBasicSinkPin *>(OtherPin))
        return sink->IsCompatible(this, UseConverters);
    return dynamic_cast<TOWStatePin *>(OtherPin) &&
           !NegotiateConnectionID(OtherPin, UseConverters).IsNil();
}

platform::TGUID TOWSourcePin::GetPrimaryConnectionID() {
    LockSection hold = ReadLock();
    return FSinkPins.empty() ? TOWStreamPin::GetPrimaryConnectionID()
                             : FSinkPins.front().ConnectedID;
}

bool TOWSourcePin::WriteLinksAsItem(platform::TWriter &Writer) {
    if (!HasSinks())
        return false;
    Writer.WriteIdent("Sinks");
    WriteSinks(Writer);
    return true;
}

// ---- sink pins

std::string TOWSinkPin::GetSourceDisplayName() {
    LockSection hold = ReadLock();
    TOWBasicPin *source = FIntRealSourcePin;
    if (!source)
        return {};
    return source->GetFullIdentName(source->GetRootName() != GetRootName());
}

std::string TOWSinkPin::GetLinkDisplayName() {
    return GetSourcePin() ? GetSourceDisplayName() : TOWBasicSinkPin::GetLinkDisplayName();
}

bool TOWSinkPin::IsLinkedTo(const std::string &PinName) {
    return GetSourceDisplayName() == PinName;
}

bool TOWSinkPin::TryLinkTo(platform::TComponent *, const std::string &Source,
                           const std::string &SourceName, bool) {
    // No hold of this pin's lock while linking: the link takes the source's lock after ours.
    if (Source == "nil") {
        Disconnect();
        return true;
    }
    TOWBasicPin *source = TOWUnloadedPin::GetByNameCreate(
        FindRootContainer(FOwner), ptSource, FixLoadFormName(Source), FixLoadFormName(SourceName),
        GetFullName(true));
    return Connect(source);
}

bool TOWSinkPin::SetLinkDisplayName(platform::TComponent *ARoot, const std::string &AName) {
    const bool connected = IsConnected();
    if (AName.empty() || AName == kDisconnected) {
        Disconnect();
        return connected;
    }
    if (TryLinkTo(ARoot, AName, AName, false))
        return true;
    TOWStateDispatcher *d = TOWStateDispatcher::GetByName(AName, true);
    return (d && ConnectToState(d)) || connected;
}

void TOWSinkPin::DropStreamLink() {
    TOWBasicPin *source = GetSourcePin();
    if (!source)
        return;
    source->RemoveLink(this, false);
    PinLeftEvent(this, source);
    RemoveLink(source, false);
    source->LinkRemoved(this);
}

std::string TOWSinkPin::GetUpStreamLinkName() {
    if (GetSourcePin())
        return TypeName(ConnectedID());
    return TypeName(DispatcherPeerType(false));
}

std::string TOWSinkPin::GetDownStreamLinkName() {
    if (TOWBasicPin *source = GetSourcePin())
        return TypeName(source->GetConnectionID(this));
    return TypeName(DispatcherPeerType(false));
}

platform::TGUID TOWSinkPin::GetUpStreamID() {
    return IsConnected() ? ConnectedID() : platform::TGUID{};
}

platform::TGUID TOWSinkPin::GetDownStreamID() {
    platform::TGUID id;
    if (TOWBasicPin *source = GetSourcePin())
        id = source->GetConnectionID(this);
    else
        id = DispatcherPeerType(true);
    TOWBasicPin *feeding;
    {
        LockSection hold = ReadLock();
        feeding = FConnectionSourcePin;
    }
    if (id.IsNil() && feeding)
        id = feeding->NegotiateConnectionID(this, true);
    return id;
}

platform::TGUID TOWSinkPin::DispatcherPeerType(bool FromStatePin) {
    TOWStateDispatcher *d = Dispatcher();
    if (!d)
        return {};
    const std::vector<TOWDispatcherPinStorage> members = d->Members();
    if (members.size() < 2)
        return {};
    if (FromStatePin) {
        for (const TOWDispatcherPinStorage &m : members)
            if (dynamic_cast<TOWStatePin *>(m.RealPin))
                return m.RealPin->NegotiateConnectionID(this, true);
        return {};
    }
    TOWBasicPin *peer = (members[0].RealPin == this ? members[1] : members[0]).RealPin;
    return NegotiateConnectionID(peer, true);
}

ConverterRef TOWSinkPin::FormatConverter() {
    LockSection hold = ReadLock();
    if (!FConnectionSourcePin || FConnectionSourcePin == FRealSourcePin)
        return {};
    return ConverterRef(dynamic_cast<TOWFormatConverter *>(FConnectionSourcePin->PinOwner()));
}

platform::TGUID TOWSinkPin::GetPrimaryConnectionID() {
    const platform::TGUID id = ConnectedID();
    return id.IsNil() ? TOWBasicSinkPin::GetPrimaryConnectionID() : id;
}

void TOWSinkPin::Assign(platform::TPersistent *Source) {
    if (!Source) {
        Connect(nullptr);
        return;
    }
    if (auto *other = dynamic_cast<TOWSinkPin *>(Source)) {
        Connect(other->GetSourcePin());
        return;
    }
    TOWBasicSinkPin::Assign(Source);
}

bool TOWSinkPin::WriteLinksAsItem(platform::TWriter &Writer) {
    if (!HasSourceLink())
        return false;
    WriteSource(Writer);
    return true;
}

} // namespace framework
