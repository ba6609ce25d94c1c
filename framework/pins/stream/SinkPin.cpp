#include "framework/pins/stream/SinkPin.h"

#include "framework/pins/base/FlagScope.h"
#include "framework/pins/base/PinListeners.h"
#include "framework/pins/links/FormatConverter.h"
#include "framework/pins/links/StoredLinks.h"
#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/links/UnloadedPin.h"
#include "framework/pins/state/StateDispatcher.h"
#include "framework/pins/state/StatePin.h"
#include "framework/pins/stream/SourcePin.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <algorithm>

namespace framework {

void TOWSinkPin::BeforeDestruction() {
    {
        LockSection hold = WriteLock();
        LockSection destroying = FDestroyLock->DestroyLock();
        ConnectAfter(nullptr, nullptr);
    }
    TOWBasicSinkPin::BeforeDestruction();
}

TOWBasicPin *TOWSinkPin::GetSourcePin() {
    LockSection hold = ReadLock();
    return FIntRealSourcePin;
}

platform::TGUID TOWSinkPin::ConnectedID() {
    LockSection hold = ReadLock();
    return FConnectedID;
}

void TOWSinkPin::ForgetSource() {
    FRealSourcePin = FIntRealSourcePin = FConnectionSourcePin = nullptr;
    // An unlinked pin keeps no type and no way upstream.
    FSubmitFunction = nullptr;
    FConnectedID = {};
}

// "There is a source pin" means the pin actually linked (FRealSourcePin) throughout the
// linking steps; read as FConnectionSourcePin, a link through a converter would unlink itself
// while it is being made.
bool TOWSinkPin::Unlink() {
    LockSection hold = WriteLock();
    TOWBasicPin *source = FRealSourcePin;
    const bool keepPlaceholder = source && IsDesigning() && IsOwnerDestroying();
    if (source) {
        hold.reset();
        {
            LockSection sourceHold = source->WriteLock();
            source->RemoveLink(this, keepPlaceholder);
        }
        hold = WriteLock();
    }
    if (source)
        PinLeftEvent(this, source);
    ForgetSource();
    hold.reset();
    PinChangedEvent(this);
    if (source)
        source->LinkRemoved(this);
    return true;
}

bool TOWSinkPin::ConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    if (OtherPin == this)
        return false;
    LockSection hold = WriteLock();
    if (OtherPin == FRealSourcePin &&
        (!OtherPin || OtherPin->GetNotifyAfterPin(this) == NotifyAfterPin))
        return true;
    // Linking the current source again with another after-pin also answers True and changes
    // nothing: the after-pin changes only by unlinking and linking again.
    if (OtherPin && OtherPin == FConnectionSourcePin)
        return true;
    if (!OtherPin) {
        hold.reset();
        return Unlink();
    }
    hold.reset();
    if (auto *statePin = dynamic_cast<TOWStatePin *>(OtherPin)) {
        // Joining through a state dispatcher; a pin is stream-linked or joined, never both.
        const bool joined = statePin->Connect(this);
        if (joined)
            DropStreamLink();
        return joined;
    }
    if (!CanConnectTo(OtherPin, true))
        return false;
    if (Dispatcher())
        Disconnect(); // a pin is joined to a dispatcher or stream-linked, never both
    if (FRealSourcePin)
        Unlink(); // a single-source pin drops its old link before it takes a new one
    auto *source = dynamic_cast<TOWSourcePin *>(OtherPin);
    if (!source) {
        // A placeholder records the link by name and this pin's source as itself.
        const bool linked = OtherPin->ConnectAfter(this, NotifyAfterPin);
        AnnounceLink(OtherPin);
        return linked;
    }
    hold = WriteLock();
    FConnectionSourcePin = FIntRealSourcePin = source;
    hold.reset();
    {
        LockSection sourceHold = source->WriteLock();
        source->AddLink(this, NotifyAfterPin);
    }
    hold = WriteLock();
    FRealSourcePin = FIntRealSourcePin = source;
    const platform::TGUID proposed = NegotiateLinkType(source, this, true, false).ID;
    FConnectedID = ChooseSinkType(this, source, proposed);
    FSubmitFunction = GetSubmitFunction(FConnectedID);
    hold.reset();
    {
        LockSection sourceHold = source->WriteLock();
        source->NotifyNewLinkTo(this);
    }
    TOWPinSet visited;
    RequestTypeRenegotiation(NegotiateLinkType(source, this, true, false).ID, visited);
    AddLink(OtherPin, NotifyAfterPin);
    AnnounceLink(OtherPin);
    return true;
}

void TOWSinkPin::AnnounceLink(TOWBasicPin *OtherPin) {
    PinJoinedEvent(this, OtherPin);
    PinChangedEvent(this);
}

void TOWSinkPin::AddLink(TOWBasicPin *, TOWBasicPin *) {}

void TOWSinkPin::AttachConverterSource(TOWBasicPin *ASource, const platform::TGUID &AID) {
    LockSection hold = WriteLock();
    FConnectionSourcePin = ASource;
    FConnectedID = AID;
    FSubmitFunction = GetSubmitFunction(AID);
}

bool TOWSinkPin::HasConnectionSource() {
    LockSection hold = ReadLock();
    return FConnectionSourcePin != nullptr;
}

void TOWSinkPin::RemoveLink(TOWBasicPin *, bool KeepPlaceholder) {
    LockSection hold = WriteLock();
    LockSection destroying = FDestroyLock->DestroyLock();
    TOWBasicPin *source = FRealSourcePin;
    if (!KeepPlaceholder || !source || IsOwnerDestroying()) {
        ForgetSource();
        return;
    }
    // The vanished source stays named, through a placeholder, until it is loaded again.
    TOWUnloadedPin *placeholder = TOWUnloadedPin::StandInFor(this, source, ptSource);
    source->LinkRemoved(this);
    ForgetSource();
    placeholder->Connect(this);
    PinChangedEvent(this);
}

void TOWSinkPin::Disconnect() {
    BeforeDisconnect();
    TOWBasicPin *source;
    {
        LockSection hold = ReadLock();
        source = FRealSourcePin;
    }
    LockSection sourceDestroying, sourceHold;
    if (source) {
        source->BeforeDisconnect();
        if (!OwnedByConverter(source)) {
            sourceDestroying = source->DestroyLockRef()->DestroyLock();
            sourceHold = source->WriteLock();
        }
    }
    LockSection destroying = FDestroyLock->DestroyLock();
    LockSection stop = FIntLock->StopLock();
    TOWBasicSinkPin::Disconnect(); // leaves the state dispatcher
    Unlink();
    destroying.reset();
    stop.reset();
    sourceDestroying.reset();
    sourceHold.reset();
}

void TOWSinkPin::DisconnectFrom(TOWBasicPin *OtherPin) {
    if (OtherPin && OtherPin == GetSourcePin())
        Disconnect();
    else
        TOWBasicSinkPin::DisconnectFrom(OtherPin);
}

TOWNotifyResult TOWSinkPin::Notify(const OperationRef &Operation) {
    LockSection ownerHold;
    if (FOwnerLock && !(ownerHold = FOwnerLock->ReadLock()))
        return 0;
    LockSection hold = FIntLock->ReadLock();
    if (!hold || !FConnectionSourcePin || !FSubmitFunction)
        return 0;
    TOWBasicPin *source = FConnectionSourcePin;
    const TOWSubmit submit = FSubmitFunction;
    const platform::TGUID id = FConnectedID;
    // A converter feeding this pin must outlive the call even if its link goes meanwhile.
    ConverterRef converter;
    if (auto *owner = dynamic_cast<TOWFormatConverter *>(source->PinOwner()))
        converter = ConverterRef(owner);
    hold.reset();
    LockSection entered = FDestroyLock->Lock();
    if (!entered)
        return 0;
    LockSection ownerUnlocked;
    if (FOwnerLock)
        ownerUnlocked = FOwnerLock->UnlockAll();
    return submit(source, &id, Operation, nsLastIteration);
}

void TOWSinkPin::PinDestroyed(TOWBasicPin *APin) {
    ForgetDependant(APin);
    LockSection hold = WriteLock();
    if (APin == FRealSourcePin) {
        hold.reset();
        Disconnect();
    }
}

TOWBasicPin *TOWSinkPin::GetNotifyAfterPin(TOWBasicPin *OtherPin) {
    TOWBasicPin *source;
    {
        LockSection hold = ReadLock();
        source = FRealSourcePin;
    }
    if (OtherPin && OtherPin == source)
        return source->GetNotifyAfterPin(this);
    return TOWBasicSinkPin::GetNotifyAfterPin(OtherPin);
}

void TOWSinkPin::StateChanged() {
    if (TOWStateDispatcher *d = Dispatcher())
        d->Reannounce(this);
}

bool TOWSinkPin::DirectDependsOn(TOWBasicPin *OtherPin) {
    return DependsOn(OtherPin);
}

bool TOWSinkPin::DependsOn(TOWBasicPin *OtherPin) {
    TOWBasicPin *source;
    {
        LockSection hold = ReadLock();
        source = FRealSourcePin;
    }
    if (!source)
        return false;
    return OtherPin == source || source->DependsOn(OtherPin);
}

platform::TGUID TOWSinkPin::GetConnectionID(TOWBasicPin *) {
    return ConnectedID();
}

bool TOWSinkPin::IsConnected() {
    return GetSourcePin() != nullptr || TOWBasicSinkPin::IsConnected();
}

bool TOWSinkPin::IsConnectedTo(TOWBasicPin *OtherPin) {
    return (OtherPin && OtherPin == GetSourcePin()) || TOWBasicSinkPin::IsConnectedTo(OtherPin);
}

bool TOWSinkPin::IsConnectedByConverterTo(TOWBasicPin *OtherPin) {
    LockSection hold = ReadLock();
    return OtherPin && OtherPin == FRealSourcePin && OtherPin != FConnectionSourcePin;
}

bool TOWSinkPin::CanConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin,
                                 bool UseConverters) {
    return !OtherPin || OtherPin->CanConnectAfter(this, NotifyAfterPin, UseConverters);
}

void TOWSinkPin::DefineProperties(platform::TFiler &Filer) {
    TOWBasicSinkPin::DefineProperties(Filer);
    Filer.DefineProperty(
        "SourcePin", [this](platform::TReader &r) { ReadLinks(r); },
        [this](platform::TWriter &w) { WriteSource(w); }, HasSourceLink());
    Filer.DefineProperty(
        "StateConverter", [this](platform::TReader &r) { ReadStateConverter(r); },
        [this](platform::TWriter &w) { WriteStateConverter(w); }, HasStateConverter());
}

void TOWSinkPin::WriteSource(platform::TWriter &Writer) {
    TOWBasicPin *source = GetSourcePin();
    if (!source)
        return;
    WriteSourceValue(Writer, StoredLinkTo(source, source->GetNotifyAfterPin(this)));
}

void TOWSinkPin::ReadLinks(platform::TReader &Reader) {
    TOWUnloadedPin::TakeOverPlaceholders(this);
    const TOWResolvedLink link = ResolveStoredLink(this, ReadSourceValue(Reader), ptSource);
    ConnectAfter(link.Peer, link.After);
}

void TOWSinkPin::TakePlaceholderSource(TOWBasicPin *APlaceholder) {
    LockSection hold = WriteLock();
    FRealSourcePin = FIntRealSourcePin = APlaceholder;
}

bool TOWSinkPin::ConnectToStateAfter(TOWStateDispatcher *ADispatcher, TOWBasicPin *NotifyAfterPin) {
    if (ADispatcher == Dispatcher())
        return false;
    if (Dispatcher())
        Disconnect();
    if (!ADispatcher)
        return false;
    DropStreamLink();
    if (FInConnect) // a member taking the pin in: join as the pin's own connection pin
        return TOWBasicSinkPin::ConnectToStateAfter(ADispatcher, NotifyAfterPin);
    bool joined = false;
    {
        FlagScope connecting(FInConnect);
        for (const TOWDispatcherPinStorage &member : ADispatcher->Members())
            if (member.RealPin != this &&
                member.RealPin->ConnectByStateAfter(this, NotifyAfterPin)) {
                joined = true;
                break;
            }
    }
    if (joined) {
        StateChanged();
        PinJoinedEvent(this, ADispatcher);
    }
    return joined;
}

} // namespace framework
