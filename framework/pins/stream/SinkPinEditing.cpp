#include "framework/pins/stream/SinkPin.h"

#include "framework/pins/base/PinListeners.h"
#include "framework/pins/base/PinPaths.h"
#include "framework/pins/links/UnloadedPin.h"
#include "framework/pins/state/StateDispatcher.h"
#include "framework/pins/state/StatePin.h"
#include "framework/pins/stream/SourcePin.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

namespace framework {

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
        return LinkTypeName(ConnectedID());
    return LinkTypeName(DispatcherPeerType(false));
}

std::string TOWSinkPin::GetDownStreamLinkName() {
    if (TOWBasicPin *source = GetSourcePin())
        return LinkTypeName(source->GetConnectionID(this));
    return LinkTypeName(DispatcherPeerType(false));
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
