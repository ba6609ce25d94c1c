#include "framework/pins/base/Pin.h"

#include "framework/pins/base/PinListeners.h"
#include "framework/pins/base/PinPaths.h"
#include "framework/pins/links/FormatConverter.h"
#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/links/UnloadedPin.h"
#include "framework/pins/state/StateDispatcher.h"
#include "framework/pins/state/StatePin.h"
#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/SourcePin.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

namespace framework {

namespace {

bool IsRootClass(const platform::TComponent &c) {
    return c.InheritsFrom("TCustomForm") || c.InheritsFrom("TFrame") ||
           c.InheritsFrom("TDataModule");
}

} // namespace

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
    return LinkTypeName(GetConnectionID(OtherPin));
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

platform::TComponent *FindRootContainer(platform::TComponent *C) {
    while (C) {
        platform::TComponent *owner = C->Owner();
        if (!owner || owner->InheritsFrom("TApplication") || IsRootClass(*C))
            return C;
        C = owner;
    }
    return nullptr;
}

TOWPin::TOWPin(platform::TComponent *AOwner, IOWLockRef AOwnerLock)
    : FOwner(AOwner), FOwnerLock(std::move(AOwnerLock)) {
    GetRootName();
}

LockSection TOWPin::ReadLock() {
    return FIntLock->HoldSection(false, FOwnerLock.get());
}

LockSection TOWPin::WriteLock() {
    return FIntLock->HoldSection(true, FOwnerLock.get());
}

bool TOWPin::IsOwnerDestroying() {
    LockSection hold = WriteLock();
    platform::TComponent *root = FindRootContainer(FOwner);
    return root && root->ComponentState().Contains(platform::csDestroying);
}

bool TOWPin::IsDesigning() {
    LockSection hold = ReadLock();
    return FOwner && FOwner->ComponentState().Contains(platform::csDesigning);
}

bool TOWPin::IsOwnerLoading() {
    LockSection hold = ReadLock();
    return FOwner && FOwner->ComponentState().Contains(platform::csLoading);
}

bool TOWPin::CheckConnectTo(TOWBasicPin *OtherPin, bool UseConverters) {
    LockSection hold = ReadLock();
    if (!OwnedByConverter(this) && !OwnedByConverter(OtherPin) && OtherPin &&
        IsDesigning() != OtherPin->IsDesigning())
        return false;
    if (dynamic_cast<TOWStatePin *>(OtherPin))
        return !NegotiateConnectionID(OtherPin, UseConverters).IsNil();
    if (auto *placeholder = dynamic_cast<TOWUnloadedPin *>(OtherPin))
        return placeholder->CanConnectTo(this, UseConverters);
    return false; // source and sink pins decide for stream links
}

TOWNotifyResult TOWPin::NotifyDispatcherPins(const OperationRef &Operation, TOWNotifyState State,
                                             TOWBasicPin *AfterPin) {
    TOWStateDispatcher *d = Dispatcher();
    if (!d)
        return 0;
    const std::vector<TOWDispatcherPinStorage> first = d->Members();
    const size_t n = first.size();
    for (size_t i = 0; i < n; ++i) {
        TOWDispatcherPinStorage member;
        {
            // Members may leave meanwhile: stop when index i no longer exists.
            LockSection dispatcherHold = d->ReadLock();
            const std::vector<TOWDispatcherPinStorage> now = d->Members();
            if (i >= now.size())
                break;
            member = now[i];
        }
        TOWNotifyState state = State;
        if (AfterPin) {
            if (member.RealPin != AfterPin)
                continue;
            state |= nsLastIteration;
        } else if (i + 1 >= n || (i + 2 == n && first[n - 1].RealPin == this)) {
            state |= nsLastIteration;
        }
        if (member.RealPin == this)
            continue;
        const platform::TGUID id = GetStateConnectionID(member.ConnectionPin);
        const TOWSubmit submit = GetSubmitFunction(id);
        ConverterRef converter;
        if (auto *owner = dynamic_cast<TOWFormatConverter *>(member.ConnectionPin->PinOwner()))
            converter = ConverterRef(owner);
        LockSection entered = FDestroyLock->Lock();
        if (entered && submit)
            submit(member.ConnectionPin, &id, Operation, state);
    }
    return 0;
}

std::string TOWPin::GetFullName(bool IncludeRootForm) {
    return BuildPinPath(this, IncludeRootForm, false);
}

std::string TOWPin::GetFullIdentName(bool IncludeRootForm) {
    return BuildPinPath(this, IncludeRootForm, true);
}

std::string TOWPin::KeepPropertyPath(const std::string &Found, bool IdentForm) {
    std::lock_guard guard(FPathMutex);
    std::string &last = FLastPropertyPath[IdentForm ? 1 : 0];
    if (Found.empty()) // the other form differs only inside collections and pin lists
        return last.empty() ? FLastPropertyPath[IdentForm ? 0 : 1] : last;
    last = Found;
    return Found;
}

std::string TOWPin::GetName() {
    LockSection hold = ReadLock();
    return TOWUnloadedPin::WithoutFirstSegment(GetFullName(false));
}

std::string TOWPin::GetSaveName() {
    LockSection hold = ReadLock();
    return TOWUnloadedPin::WithoutFirstSegment(GetFullIdentName(false));
}

bool TOWPin::IsCompatible(TOWBasicPin *OtherPin, bool UseConverters) {
    LockSection hold = ReadLock();
    return dynamic_cast<TOWStatePin *>(OtherPin) &&
           !NegotiateConnectionID(OtherPin, UseConverters).IsNil() &&
           !OtherPin->NegotiateConnectionID(this, UseConverters).IsNil();
}

std::string TOWPin::GetRootName() {
    if (!FOwner)
        return TOWBasicPin::GetRootName();
    if (FOwner->Owner())
        if (platform::TComponent *root = FindRootContainer(FOwner))
            FLastRootName = root->Name();
    return FLastRootName;
}

platform::TGUID TOWPin::NegotiateConnectionID(TOWBasicPin *OtherPin, bool UseConverters) {
    return NegotiateStateLink(this, OtherPin, UseConverters).ID;
}

void TOWPin::AddPinStreamType(const platform::TGUID &ID, TOWSubmit SubmitFunction) {
    LockSection hold = WriteLock();
    StreamType.AddType(ID, SubmitFunction);
}

TOWSubmit TOWPin::GetSubmitFunction(const platform::TGUID &ID) {
    if (ID.IsNil())
        return nullptr;
    LockSection hold = ReadLock();
    for (const TOWPinTypeEntry &entry : StreamType.Types)
        if (entry.ID == ID)
            return entry.SubmitFunction ? entry.SubmitFunction
                                        : TOWSubmit(this, &TOWPin::DefaultNotifyDispatcher);
    return nullptr;
}

TOWNotifyResult TOWPin::DefaultNotifyDispatcher(IOWStream *Handler,
                                                const platform::TGUID *DataTypeID,
                                                const OperationRef &Operation,
                                                TOWNotifyState State) {
    TOWStreamTypeEntry entry;
    {
        LockSection hold = ReadLock();
        if (!DataTypeID || !FindStreamTypeEntry(*DataTypeID, entry) || !entry.SendFunction)
            return 0;
    }
    return entry.SendFunction(this, Handler, DataTypeID, Operation, State);
}

TOWPinStreamType TOWPin::StreamTypes() {
    LockSection hold = ReadLock();
    return StreamType;
}

void TOWPin::DefineProperties(platform::TFiler &Filer) {
    TOWBasicPin::DefineProperties(Filer);
    Filer.DefineProperty(
        "Form", [this](platform::TReader &r) { FLoadFormName = r.ReadIdent(); },
        [this](platform::TWriter &w) {
            platform::TComponent *root = FindRootContainer(FOwner);
            w.WriteIdent(root ? root->Name() : std::string());
        },
        HasStoredForm());
    Filer.DefineProperty(
        "State", [this](platform::TReader &r) { ReadState(r); },
        [this](platform::TWriter &w) { WriteState(w); }, HasStoredState());
}

void TOWPin::ReadState(platform::TReader &Reader) {
    TOWUnloadedPin::TakeOverPlaceholders(this);
    if (Reader.NextValue() != platform::TValueType::vaList) {
        ConnectToStateByName(Reader.ReadString());
        return;
    }
    Reader.ReadListBegin();
    ConnectToStateByName(Reader.ReadString());
    // The other forms' members join by name when their own forms are read.
    while (!Reader.EndOfList())
        Reader.SkipValue();
    Reader.ReadListEnd();
}

void TOWPin::WriteState(platform::TWriter &Writer) {
    if (TOWStateDispatcher *d = Dispatcher())
        WriteDispatcherLink(Writer, d, this);
}

std::string TOWPin::FixLoadFormName(const std::string &Name) {
    if (FLoadFormName.empty() || Name.rfind(FLoadFormName + ".", 0) != 0)
        return Name;
    platform::TComponent *root = FindRootContainer(FOwner);
    return root ? root->Name() + Name.substr(FLoadFormName.size()) : Name;
}

} // namespace framework
