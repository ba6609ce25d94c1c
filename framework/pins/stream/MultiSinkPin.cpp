#include "framework/pins/stream/MultiSinkPin.h"

#include "framework/pins/base/FlagScope.h"
#include "framework/pins/links/StoredLinks.h"
#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/links/UnloadedPin.h"
#include "framework/pins/state/StateDispatcher.h"
#include "framework/pins/stream/SourcePin.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <algorithm>

namespace framework {

void TOWMultiSinkPin::BeforeDestruction() {
    {
        LockSection hold = WriteLock();
        LockSection destroying = FDestroyLock->DestroyLock();
        Disconnect();
    }
    TOWBasicSinkPin::BeforeDestruction();
}

TOWPinEntry *TOWMultiSinkPin::EntryOf(TOWBasicPin *RealPin) {
    for (TOWPinEntry &entry : FSourcePins)
        if (entry.RealPin == RealPin)
            return &entry;
    return nullptr;
}

int TOWMultiSinkPin::GetSourceCount() {
    LockSection hold = ReadLock();
    return static_cast<int>(FSourcePins.size());
}

TOWBasicPin *TOWMultiSinkPin::GetSource(int Index) {
    LockSection hold = ReadLock();
    return Index >= 0 && Index < static_cast<int>(FSourcePins.size()) ? FSourcePins[Index].RealPin
                                                                      : nullptr;
}

void TOWMultiSinkPin::ChooseEntryType(TOWPinEntry &Entry, TOWSourcePin *Source) {
    const platform::TGUID proposed = NegotiateLinkType(Source, this, true, false).ID;
    Entry.ConnectedID = ChooseSinkType(this, Source, proposed);
    Entry.SubmitFunction = GetSubmitFunction(Entry.ConnectedID);
}

bool TOWMultiSinkPin::ConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    if (OtherPin == this)
        return false;
    if (OtherPin && !CanConnectAfter(OtherPin, NotifyAfterPin, true))
        return false;
    return DoConnectSourceAfter(OtherPin, NotifyAfterPin);
}

bool TOWMultiSinkPin::DoConnectSourceAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    if (!OtherPin)
        return false;
    LockSection hold = WriteLock();
    for (const TOWPinEntry &entry : FSourcePins) {
        if (entry.RealPin == OtherPin)
            break;
        if (entry.ConnectionPin == OtherPin)
            return true;
    }
    if (EntryOf(OtherPin) && OtherPin->GetNotifyAfterPin(this) == NotifyAfterPin)
        return true; // the same source twice keeps one entry
    hold.reset();
    if (!CanConnectTo(OtherPin, true))
        return false;
    auto *source = dynamic_cast<TOWSourcePin *>(OtherPin);
    if (!source)
        return OtherPin->ConnectAfter(this, NotifyAfterPin);
    DisconnectFrom(OtherPin);
    hold = WriteLock();
    TOWPinEntry entry;
    entry.ConnectionPin = entry.RealPin = source;
    FSourcePins.push_back(entry);
    hold.reset();
    {
        LockSection sourceHold = source->WriteLock();
        source->AddLink(this, NotifyAfterPin);
    }
    hold = WriteLock();
    if (TOWPinEntry *live = EntryOf(source))
        ChooseEntryType(*live, source);
    hold.reset();
    {
        LockSection sourceHold = source->WriteLock();
        source->NotifyNewLinkTo(this);
    }
    TOWPinSet visited;
    RequestTypeRenegotiation(NegotiateLinkType(source, this, true, false).ID, visited);
    MergeConverterLink(source);
    return true;
}

void TOWMultiSinkPin::MergeConverterLink(TOWSourcePin *Source) {
    const std::vector<ConverterRef> converters = Source->Converters();
    LockSection hold = WriteLock();
    for (const ConverterRef &converter : converters) {
        if (!EntryOf(converter->OutputPin()))
            continue;
        std::erase_if(FSourcePins, [Source](const TOWPinEntry &e) { return e.RealPin == Source; });
        EntryOf(converter->OutputPin())->RealPin = Source;
        FFormatConverters.push_back(converter);
        return;
    }
}

void TOWMultiSinkPin::AddLink(TOWBasicPin *OtherPin, TOWBasicPin *) {
    LockSection hold = WriteLock();
    TOWPinEntry entry;
    entry.RealPin = OtherPin;
    auto *source = dynamic_cast<TOWSourcePin *>(OtherPin);
    if (source)
        ChooseEntryType(entry, source);
    FSourcePins.push_back(entry);
    hold.reset();
    if (source) {
        TOWPinSet visited;
        RequestTypeRenegotiation(NegotiateLinkType(source, this, true, false).ID, visited);
    }
}

void TOWMultiSinkPin::RemoveLink(TOWBasicPin *OtherPin, bool KeepPlaceholder) {
    if (FInDisconnect)
        return;
    ConverterRef converter; // goes once the locks are given back
    {
        LockSection hold = WriteLock();
        LockSection destroying = FDestroyLock->DestroyLock();
        if (KeepPlaceholder && !IsOwnerDestroying()) {
            // The vanished source stays linked by name until it is loaded again.
            FlagScope disconnecting(FInDisconnect);
            TOWUnloadedPin::StandInFor(this, OtherPin, ptSource)->Connect(this);
        }
        for (auto it = FSourcePins.rbegin(); it != FSourcePins.rend(); ++it)
            if (it->RealPin == OtherPin) {
                TOWBasicPin *through = it->ConnectionPin;
                FSourcePins.erase(std::next(it).base());
                std::erase_if(FFormatConverters, [&](const ConverterRef &c) {
                    if (c->OutputPin() != through)
                        return false;
                    converter = c;
                    return true;
                });
                break;
            }
    }
    // The converter that served the link must not go on feeding this pin.
    if (converter) {
        LockSection outputHold = converter->OutputPin()->WriteLock();
        converter->OutputPin()->RemoveLink(this, false);
    }
    OtherPin->LinkRemoved(this);
}

void TOWMultiSinkPin::Assign(platform::TPersistent *Source) {
    if (!Source) {
        Connect(nullptr);
        return;
    }
    auto *other = dynamic_cast<TOWMultiSinkPin *>(Source);
    if (!other) {
        TOWBasicSinkPin::Assign(Source);
        return;
    }
    for (const TOWPinEntry &entry : other->Entries())
        Connect(entry.RealPin);
}

int TOWMultiSinkPin::ConverterCount() {
    LockSection hold = ReadLock();
    return static_cast<int>(FFormatConverters.size());
}

bool TOWMultiSinkPin::IsConnectedByConverterTo(TOWBasicPin *OtherPin) {
    LockSection hold = ReadLock();
    const TOWPinEntry *entry = EntryOf(OtherPin);
    return entry && entry->ConnectionPin && entry->ConnectionPin != entry->RealPin;
}

void TOWMultiSinkPin::UnlinkSource(TOWBasicPin *Pin) {
    const bool keepPlaceholder = IsDesigning() && IsOwnerDestroying();
    RemoveLink(Pin, keepPlaceholder);
    Pin->RemoveLink(this, keepPlaceholder);
    Pin->LinkRemoved(this);
}

void TOWMultiSinkPin::DisconnectFrom(TOWBasicPin *OtherPin) {
    if (!IsConnectedTo(OtherPin))
        return;
    LockSection hold = WriteLock();
    LockSection destroying = FDestroyLock->DestroyLock();
    UnlinkSource(OtherPin);
}

void TOWMultiSinkPin::Disconnect() {
    LockSection hold = WriteLock();
    LockSection destroying = FDestroyLock->DestroyLock();
    BeforeDisconnect();
    for (size_t i = FSourcePins.size(); i-- > 0;) {
        if (i >= FSourcePins.size())
            continue;
        TOWBasicPin *source = FSourcePins[i].RealPin;
        source->BeforeDisconnect();
        DisconnectFrom(source);
    }
    FSourcePins.clear();
}

TOWNotifyResult TOWMultiSinkPin::Notify(const OperationRef &Operation) {
    return DeliverToEntries(FSourcePins, FInDisconnect, nullptr, Operation, {}, true);
}

void TOWMultiSinkPin::PinDestroyed(TOWBasicPin *APin) {
    ForgetDependant(APin);
    LockSection hold = WriteLock();
    if (EntryOf(APin)) {
        hold.reset();
        RemoveLink(APin, false);
    }
}

bool TOWMultiSinkPin::DirectDependsOn(TOWBasicPin *OtherPin) {
    for (int i = 0; i < GetSourceCount(); ++i)
        if (TOWBasicPin *source = GetSource(i); source && source->DirectDependsOn(OtherPin))
            return true;
    return false;
}

bool TOWMultiSinkPin::DependsOn(TOWBasicPin *OtherPin) {
    for (int i = 0; i < GetSourceCount(); ++i)
        if (TOWBasicPin *source = GetSource(i);
            source && (source == OtherPin || source->DependsOn(OtherPin)))
            return true;
    return false;
}

platform::TGUID TOWMultiSinkPin::GetConnectionID(TOWBasicPin *OtherPin) {
    LockSection hold = ReadLock();
    const TOWPinEntry *entry = EntryOf(OtherPin);
    return entry ? entry->ConnectedID : platform::TGUID{};
}

bool TOWMultiSinkPin::IsConnectedTo(TOWBasicPin *OtherPin) {
    LockSection hold = ReadLock();
    return OtherPin && EntryOf(OtherPin) != nullptr;
}

bool TOWMultiSinkPin::CanConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin,
                                      bool UseConverters) {
    return !OtherPin || OtherPin->CanConnectAfter(this, NotifyAfterPin, UseConverters);
}

std::string TOWMultiSinkPin::LinkTypeName(bool Upstream) {
    if (!IsConnected())
        return {};
    std::vector<platform::TGUID> types;
    if (TOWStateDispatcher *d = Dispatcher(); d && d->GetPinCount() > 1) {
        TOWBasicPin *peer = d->GetPin(0) == this ? d->GetPin(1) : d->GetPin(0);
        types.push_back(NegotiateConnectionID(peer, true));
    }
    for (const TOWPinEntry &entry : Entries())
        types.push_back(Upstream ? entry.ConnectedID : entry.RealPin->GetConnectionID(this));
    std::string name;
    for (const platform::TGUID &id : types) {
        if (id.IsNil())
            continue;
        const std::string next = StreamTypeDisplayName(id);
        if (name.empty())
            name = next;
        else if (next != name)
            return "Multiple...";
    }
    return name;
}

std::vector<TOWPinEntry> TOWMultiSinkPin::Entries() {
    LockSection hold = ReadLock();
    return FSourcePins;
}

void TOWMultiSinkPin::DefineProperties(platform::TFiler &Filer) {
    TOWBasicSinkPin::DefineProperties(Filer);
    Filer.DefineProperty(
        "SourcePin", [this](platform::TReader &r) { ReadLinks(r); },
        [this](platform::TWriter &w) { WriteSources(w); }, HasSourceLinks());
}

void TOWMultiSinkPin::WriteSources(platform::TWriter &Writer) {
    Writer.WriteListBegin();
    for (const TOWPinEntry &e : Entries())
        WriteSinkItem(Writer, StoredLinkTo(e.RealPin, nullptr));
    Writer.WriteListEnd();
}

bool TOWMultiSinkPin::WriteLinksAsItem(platform::TWriter &Writer) {
    if (!HasSourceLinks())
        return false;
    Writer.WriteIdent("Sources");
    WriteSources(Writer);
    return true;
}

void TOWMultiSinkPin::ReadLinks(platform::TReader &Reader) {
    TOWUnloadedPin::TakeOverPlaceholders(this);
    ReadLinkList(Reader, this, ptSource, [this](const TOWResolvedLink &link) {
        DoConnectSourceAfter(link.Peer, link.After);
    });
}

} // namespace framework
