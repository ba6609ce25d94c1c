#include "framework/pins/stream/SourcePin.h"

#include "framework/pins/base/FlagScope.h"
#include "framework/pins/base/PinListeners.h"
#include "framework/pins/links/StoredLinks.h"
#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/links/UnloadedPin.h"
#include "framework/pins/state/StatePin.h"
#include "framework/pins/stream/SinkPin.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <algorithm>
#include <set>

namespace framework {

TOWSourcePin::TOWSourcePin(platform::TComponent *AOwner, int AMaxConnections, IOWLockRef AOwnerLock,
                           IOWLockRef AInputOwnerLock)
    : TOWStreamPin(AOwner, std::move(AOwnerLock)), FInputOwnerLock(std::move(AInputOwnerLock)),
      FMaxConnections(AMaxConnections) {}

int TOWSourcePin::GetSinkCount() {
    LockSection hold = ReadLock();
    return static_cast<int>(FSinkPins.size());
}

TOWBasicPin *TOWSourcePin::GetSink(int Index) {
    LockSection hold = ReadLock();
    return Index >= 0 && Index < static_cast<int>(FSinkPins.size()) ? FSinkPins[Index].RealPin
                                                                    : nullptr;
}

std::vector<TOWPinEntry> TOWSourcePin::SinkEntries() {
    LockSection hold = ReadLock();
    return FSinkPins;
}

bool TOWSourcePin::CanNegotiateWith(TOWBasicSinkPin *Sink, bool UseConverters) {
    return !NegotiateLinkType(this, Sink, UseConverters, UseConverters).ID.IsNil();
}

void TOWSourcePin::ApplyLinkLimit(TOWBasicPin *OtherPin) {
    if (FMaxConnections > 0 && GetSinkCount() >= FMaxConnections && !IsConnectedTo(OtherPin))
        DisconnectFrom(GetSink(0));
}

bool TOWSourcePin::ConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    if (OtherPin == this)
        return false;
    if (OtherPin && !CanConnectAfter(OtherPin, NotifyAfterPin, true))
        return false;
    return DoConnectAfter(OtherPin, NotifyAfterPin);
}

bool TOWSourcePin::DoConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    LockSection hold = WriteLock();
    if (!dynamic_cast<TOWBasicSinkPin *>(OtherPin) && !dynamic_cast<TOWStatePin *>(OtherPin) &&
        !dynamic_cast<TOWUnloadedPin *>(OtherPin))
        return false;
    ApplyLinkLimit(OtherPin);
    return OtherPin->ConnectAfter(this, NotifyAfterPin);
}

void TOWSourcePin::AddLink(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    LockSection hold = WriteLock();
    ApplyLinkLimit(OtherPin);
    TOWLinkType type = NegotiateLinkType(this, OtherPin, true, true);
    if (type.ConverterClass) {
        type.Converter = ConverterRef(type.ConverterClass());
        FFormatConverters.push_back(type.Converter);
    }
    TOWPinEntry *entry = FSinkPins.Add();
    entry->RealPin = OtherPin;
    entry->NotifyAfterPin = NotifyAfterPin;
    entry->ConnectedID = type.ID;
    entry->ConnectionPin = type.Converter ? type.Converter->InputPin() : OtherPin;
    entry->SubmitFunction = GetSubmitFunction(type.ID);
    if (type.Converter) {
        // The converter's input learns its source, so upstream operations pass through it.
        type.Converter->InputPin()->AttachConverterSource(this, type.ID);
        type.Converter->OutputPin()->ConnectAfter(OtherPin, NotifyAfterPin);
    }
}

std::vector<ConverterRef> TOWSourcePin::Converters() {
    LockSection hold = ReadLock();
    return FFormatConverters;
}

void TOWSourcePin::ReleaseConvertersOf(TOWBasicPin *Sink) {
    // Each converter output unlinks the sink; converters left without a link go.
    for (size_t i = FFormatConverters.size(); i-- > 0;) {
        if (i >= FFormatConverters.size())
            continue;
        TOWSourcePin *output = FFormatConverters[i]->OutputPin();
        output->RemoveLink(Sink, false);
        if (!output->IsConnected())
            FFormatConverters.erase(FFormatConverters.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool TOWSourcePin::IsConnectedByConverterTo(TOWBasicPin *OtherPin) {
    if (TOWStreamPin::IsConnectedByConverterTo(OtherPin))
        return true;
    if (!IsConnectedTo(OtherPin))
        return false;
    const std::vector<ConverterRef> converters = Converters();
    for (auto it = converters.rbegin(); it != converters.rend(); ++it)
        if ((*it)->OutputPin()->IsConnectedTo(OtherPin))
            return true;
    return false;
}

bool TOWSourcePin::CheckConnectTo(TOWBasicPin *OtherPin, bool UseConverters) {
    LockSection hold = ReadLock();
    if (TOWPin::CheckConnectTo(OtherPin, UseConverters))
        return true;
    auto *sink = dynamic_cast<TOWBasicSinkPin *>(OtherPin);
    return sink && sink != static_cast<TOWBasicPin *>(this) &&
           sink->CanConnectTo(this, UseConverters);
}

bool TOWSourcePin::CanConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin,
                                   bool UseConverters) {
    bool accepted = TOWBasicPin::CanConnectAfter(OtherPin, NotifyAfterPin, UseConverters);
    if (accepted || OtherPin == NotifyAfterPin)
        return accepted;
    if (IsOwnerLoading() || FInEditor)
        return true;
    // Walk the chain of after-pins; a chain that comes back on itself is a refusal.
    LockSection hold = ReadLock();
    std::set<TOWBasicPin *> visited{NotifyAfterPin};
    for (TOWBasicPin *after = NotifyAfterPin;;) {
        const TOWPinEntry *entry = FSinkPins.GetItemByPin(after);
        if (!entry)
            return false;
        if (!entry->NotifyAfterPin)
            return true;
        after = entry->NotifyAfterPin;
        if (!visited.insert(after).second)
            return false;
        accepted = TOWBasicPin::CanConnectAfter(OtherPin, after, UseConverters);
        if (accepted || OtherPin == after)
            return accepted;
    }
}

void TOWSourcePin::RemoveLink(TOWBasicPin *OtherPin, bool KeepPlaceholder) {
    if (FInDisconnect)
        return;
    {
        LockSection destroying = FDestroyLock->DestroyLock();
        LockSection hold = WriteLock();
        if (KeepPlaceholder && !IsOwnerDestroying()) {
            // The vanished sink stays linked by name until it is loaded again.
            FlagScope disconnecting(FInDisconnect);
            Connect(TOWUnloadedPin::StandInFor(this, OtherPin, ptSink));
        }
        for (auto it = FSinkPins.rbegin(); it != FSinkPins.rend(); ++it)
            if (it->RealPin == OtherPin) {
                const bool throughConverter = it->ConnectionPin != it->RealPin;
                FSinkPins.erase(std::next(it).base());
                if (throughConverter)
                    ReleaseConvertersOf(OtherPin);
                break;
            }
    }
    PinChangedEvent(this);
    OtherPin->LinkRemoved(this);
}

void TOWSourcePin::UnlinkSink(TOWBasicPin *Pin) {
    const bool keepPlaceholder = IsDesigning() && IsOwnerDestroying();
    PinLeftEvent(this, Pin);
    {
        FlagScope disconnecting(FInDisconnect);
        RemoveLink(Pin, keepPlaceholder); // a hook for descendants; does nothing here
    }
    Pin->RemoveLink(this, keepPlaceholder);
    {
        LockSection hold = WriteLock();
        bool throughConverter = false;
        std::erase_if(FSinkPins, [Pin, &throughConverter](const TOWPinEntry &e) {
            if (e.RealPin != Pin)
                return false;
            throughConverter = e.ConnectionPin != e.RealPin;
            return true;
        });
        // Unlinked from this side too, a converter must not stay wired to the old sink.
        if (throughConverter)
            ReleaseConvertersOf(Pin);
    }
    Pin->LinkRemoved(this);
}

void TOWSourcePin::DisconnectFrom(TOWBasicPin *OtherPin) {
    BeforeDisconnect();
    bool linked;
    {
        LockSection hold = ReadLock();
        linked = FSinkPins.GetItemByPin(OtherPin) != nullptr;
    }
    if (!linked) {
        TOWStreamPin::DisconnectFrom(OtherPin);
        return;
    }
    LockSection hold = WriteLock();
    LockSection destroying = FDestroyLock->DestroyLock();
    UnlinkSink(OtherPin);
}

void TOWSourcePin::Disconnect() {
    LockSection hold = WriteLock();
    LockSection destroying = FDestroyLock->DestroyLock();
    BeforeDisconnect();
    TOWStreamPin::Disconnect(); // leaves the state dispatcher
    // A sink told may drop other links meanwhile, so re-check the count every step.
    for (size_t i = FSinkPins.size(); i-- > 0;) {
        if (i >= FSinkPins.size())
            continue;
        TOWBasicPin *sink = FSinkPins[i].RealPin;
        sink->BeforeDisconnect();
        UnlinkSink(sink);
    }
    FSinkPins.clear();
}

void TOWSourcePin::PinDestroyed(TOWBasicPin *APin) {
    LockSection hold = WriteLock();
    if (auto *sink = dynamic_cast<TOWBasicSinkPin *>(APin)) {
        FFunctionSources.Remove(sink);
        FDataTypeSources.Remove(sink);
    }
    for (size_t i = FSinkPins.size(); i-- > 0;)
        if (i < FSinkPins.size() && FSinkPins[i].RealPin == APin)
            RemoveLink(APin, false);
    for (TOWPinEntry &entry : FSinkPins)
        if (entry.NotifyAfterPin == APin)
            entry.NotifyAfterPin = nullptr;
}

void TOWSourcePin::PinReplaced(TOWBasicPin *AOldPin, TOWBasicPin *ANewPin) {
    LockSection hold = WriteLock();
    for (TOWPinEntry &entry : FSinkPins)
        if (entry.NotifyAfterPin == AOldPin)
            entry.NotifyAfterPin = ANewPin;
}

TOWBasicPin *TOWSourcePin::GetNotifyAfterPin(TOWBasicPin *OtherPin) {
    LockSection hold = ReadLock();
    const TOWPinEntry *entry = FSinkPins.GetItemByPin(OtherPin);
    return entry ? entry->NotifyAfterPin : nullptr;
}

bool TOWSourcePin::DirectDependsOn(TOWBasicPin *OtherPin) {
    LockSection hold = ReadLock();
    if (FInDependOn)
        return false;
    FlagScope walking(FInDependOn);
    return FFunctionSources.Contains(OtherPin);
}

bool TOWSourcePin::DependsOn(TOWBasicPin *OtherPin) {
    LockSection hold = ReadLock();
    if (FInDependOn || !OtherPin)
        return false;
    FlagScope walking(FInDependOn); // a walk that comes back here answers False: cycles end
    for (TOWBasicSinkPin *source : FFunctionSources.Pins())
        if (source == OtherPin || source->DependsOn(OtherPin))
            return true;
    return false;
}

platform::TGUID TOWSourcePin::GetConnectionID(TOWBasicPin *OtherPin) {
    LockSection hold = ReadLock();
    if (const TOWPinEntry *entry = FSinkPins.GetItemByPin(OtherPin))
        return entry->ConnectedID;
    return TOWStreamPin::GetConnectionID(OtherPin);
}

bool TOWSourcePin::IsConnected() {
    return GetSinkCount() > 0 || TOWStreamPin::IsConnected();
}

bool TOWSourcePin::IsConnectedTo(TOWBasicPin *OtherPin) {
    LockSection hold = ReadLock();
    return FSinkPins.GetItemByPin(OtherPin) != nullptr || TOWStreamPin::IsConnectedTo(OtherPin);
}

bool TOWSourcePin::IsConnectedToAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    LockSection hold = ReadLock();
    const TOWPinEntry *entry = FSinkPins.GetItemByPin(OtherPin);
    return (entry && entry->NotifyAfterPin == NotifyAfterPin) ||
           TOWStreamPin::IsConnectedToAfter(OtherPin, NotifyAfterPin);
}

void TOWSourcePin::StateChanged() {
    if (Dispatcher())
        NotifyDispatcherPins(platform::MakeRef<TOWNotifyOperation>(), nsNewLink, nullptr);
}

void TOWSourcePin::DefineProperties(platform::TFiler &Filer) {
    TOWStreamPin::DefineProperties(Filer);
    Filer.DefineProperty(
        "SinkPins", [this](platform::TReader &r) { ReadLinks(r); },
        [this](platform::TWriter &w) { WriteSinks(w); }, HasSinks());
}

void TOWSourcePin::WriteSinks(platform::TWriter &Writer) {
    const std::vector<TOWPinEntry> entries = SinkEntries();
    Writer.WriteListBegin();
    for (const TOWPinEntry &e : entries)
        WriteSinkItem(Writer, StoredLinkTo(e.RealPin, e.NotifyAfterPin));
    Writer.WriteListEnd();
}

void TOWSourcePin::ReadLinks(platform::TReader &Reader) {
    TOWUnloadedPin::TakeOverPlaceholders(this);
    ReadLinkList(Reader, this, ptSink, [this](const TOWResolvedLink &link) {
        if (link.Peer)
            DoConnectAfter(link.Peer, link.After);
    });
}

} // namespace framework
