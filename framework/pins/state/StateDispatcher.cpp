#include "framework/pins/state/StateDispatcher.h"

#include "framework/pins/base/PinListeners.h"
#include "framework/pins/base/PinRegistry.h"
#include "framework/pins/links/StoredLinks.h"
#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/links/UnloadedPin.h"
#include "framework/pins/state/StatePin.h"
#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/SourcePin.h"
#include "framework/registry/ConverterRegistry.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace framework {

namespace {

std::vector<TOWStateDispatcher *> &ListFor(bool designTime) {
    return designTime ? Pins().DesignDispatchers : Pins().RunDispatchers;
}

TOWStateDispatcher *FindByName(const std::string &name, bool designTime) {
    for (TOWStateDispatcher *d : ListFor(designTime))
        if (d->Name() == name)
            return d;
    return nullptr;
}

} // namespace

void TOWStateDispatcher::FeedConverterInputs() {
    const std::vector<TOWDispatcherPinStorage> members = Members();
    const auto state = std::find_if(members.begin(), members.end(), [](const auto &member) {
        return dynamic_cast<TOWStatePin *>(member.RealPin) != nullptr;
    });
    if (state == members.end())
        return;
    for (const ConverterRef &converter : Converters())
        if (!converter->InputPin()->HasConnectionSource())
            state->RealPin->FeedConverterInput(converter->InputPin());
}

TOWStateDispatcher::TOWStateDispatcher(std::string AName, bool ADesignTime)
    : FName(std::move(AName)), FDesignTime(ADesignTime) {}

TOWStateDispatcher *TOWStateDispatcher::GetByName(const std::string &Name, bool DesignTime) {
    std::lock_guard guard(Pins().DispatcherSection);
    return FindByName(Name, DesignTime);
}

TOWStateDispatcher *TOWStateDispatcher::GetByNameCreate(const std::string &Name, bool DesignTime) {
    std::lock_guard guard(Pins().DispatcherSection);
    if (TOWStateDispatcher *found = FindByName(Name, DesignTime))
        return found;
    return CreateNamed(Name, DesignTime);
}

std::string TOWStateDispatcher::GetUniqueName(platform::TComponent *OwnerForm) {
    const std::string base = OwnerForm ? OwnerForm->Name() : std::string();
    const bool designTime =
        OwnerForm && OwnerForm->ComponentState().Contains(platform::csDesigning);
    std::lock_guard guard(Pins().DispatcherSection);
    for (int n = 1;; ++n) {
        std::string name = base + "Link" + std::to_string(n);
        if (!FindByName(name, designTime))
            return name;
    }
}

TOWStateDispatcher *TOWStateDispatcher::CreateNamed(const std::string &Name, bool DesignTime) {
    auto *d = new TOWStateDispatcher(Name, DesignTime);
    d->AfterConstruction();
    {
        std::lock_guard guard(Pins().DispatcherSection);
        ListFor(DesignTime).push_back(d);
    }
    BroadcastPinEvent([d](IOWPinListener &l) { l.DispatcherCreated(d); });
    return d;
}

TOWStateDispatcher *TOWStateDispatcher::CreateFor(platform::TComponent *OwnerForm) {
    const bool designTime =
        OwnerForm && OwnerForm->ComponentState().Contains(platform::csDesigning);
    return CreateNamed(GetUniqueName(OwnerForm), designTime);
}

TOWStateDispatcher::~TOWStateDispatcher() {
    BroadcastPinEvent([this](IOWPinListener &l) { l.DispatcherDestroyed(this, FDesignTime); });
    std::lock_guard guard(Pins().DispatcherSection);
    std::erase(Pins().DesignDispatchers, this);
    std::erase(Pins().RunDispatchers, this);
}

int TOWStateDispatcher::GetPinCount() {
    LockSection hold = ReadLock();
    return static_cast<int>(FPins.size());
}

TOWBasicPin *TOWStateDispatcher::GetPin(int Index) {
    LockSection hold = ReadLock();
    return Index >= 0 && Index < static_cast<int>(FPins.size()) ? FPins[Index].RealPin : nullptr;
}

TOWBasicPin *TOWStateDispatcher::GetConnectionPin(int Index) {
    LockSection hold = ReadLock();
    return Index >= 0 && Index < static_cast<int>(FPins.size()) ? FPins[Index].ConnectionPin
                                                                : nullptr;
}

TOWBasicPin *TOWStateDispatcher::GetAfterPin(int Index) {
    LockSection hold = ReadLock();
    return Index >= 0 && Index < static_cast<int>(FPins.size()) ? FPins[Index].AfterPin : nullptr;
}

std::vector<TOWDispatcherPinStorage> TOWStateDispatcher::Members() {
    LockSection hold = ReadLock();
    return FPins;
}

void TOWStateDispatcher::AddPinAfter(TOWBasicPin *AConnectionPin, TOWBasicPin *ARealPin,
                                     TOWBasicPin *NotifyAfterPin) {
    LockSection hold = WriteLock();
    if (IsConnectedTo(AConnectionPin))
        return;
    FPins.push_back({AConnectionPin, ARealPin, NotifyAfterPin});
    BroadcastPinEvent([this](IOWPinListener &l) { l.DispatcherChanged(this); });
}

bool TOWStateDispatcher::RemovePin(TOWBasicPin *APin) {
    LockSection hold = WriteLock();
    const auto it =
        std::find_if(FPins.begin(), FPins.end(),
                     [APin](const TOWDispatcherPinStorage &s) { return s.RealPin == APin; });
    if (it != FPins.end()) {
        it->RealPin->LeftDispatcher(this);
        it->ConnectionPin->LeftDispatcher(this);
        FPins.erase(it);
    }
    // No member may keep an after-pin that has left.
    for (TOWDispatcherPinStorage &s : FPins)
        if (s.AfterPin == APin)
            s.AfterPin = nullptr;
    if (FPins.size() == 1) { // a dispatcher never keeps a single member
        FPins.front().RealPin->LeftDispatcher(this);
        FPins.front().ConnectionPin->LeftDispatcher(this);
        FPins.clear();
    }
    BroadcastPinEvent([this](IOWPinListener &l) { l.DispatcherChanged(this); });
    return FPins.empty();
}

bool TOWStateDispatcher::IsConnectedTo(TOWBasicPin *APin) {
    LockSection hold = ReadLock();
    return std::any_of(FPins.begin(), FPins.end(),
                       [APin](const TOWDispatcherPinStorage &s) { return s.RealPin == APin; });
}

TOWBasicPin *TOWStateDispatcher::GetAfterPinOf(TOWBasicPin *APin) {
    LockSection hold = ReadLock();
    for (const TOWDispatcherPinStorage &s : FPins)
        if (s.RealPin == APin)
            return s.AfterPin;
    return nullptr;
}

bool TOWStateDispatcher::CanConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    if (!NotifyAfterPin)
        return true;
    std::set<TOWBasicPin *> visited;
    for (TOWBasicPin *after = NotifyAfterPin; after; after = GetAfterPinOf(after)) {
        if (OtherPin == after || !IsConnectedTo(after) || !visited.insert(after).second)
            return false;
        if (!GetAfterPinOf(after))
            return true;
    }
    return true;
}

bool TOWStateDispatcher::IsCrosForm() {
    const std::vector<TOWDispatcherPinStorage> members = Members();
    if (members.empty())
        return false;
    const std::string first = members.front().RealPin->GetRootName();
    return std::any_of(members.begin(), members.end(), [&first](const TOWDispatcherPinStorage &s) {
        return s.RealPin->GetRootName() != first;
    });
}

bool TOWStateDispatcher::ConnectedToForm(platform::TComponent *OwnerComponent) {
    if (!OwnerComponent)
        return false;
    const std::vector<TOWDispatcherPinStorage> members = Members();
    return std::any_of(members.begin(), members.end(),
                       [OwnerComponent](const TOWDispatcherPinStorage &s) {
                           return s.RealPin->GetRootName() == OwnerComponent->Name();
                       });
}

void TOWStateDispatcher::DisconnectAll() {
    while (GetPinCount() > 2)
        GetPin(0)->Disconnect();
    // With two members left the first one's leaving dissolves and frees the dispatcher.
    if (TOWBasicPin *first = GetPin(0))
        first->Disconnect();
}

std::string TOWStateDispatcher::GetAfterPinDisplayName(TOWBasicPin *APin) {
    TOWBasicPin *after = GetAfterPinOf(APin);
    return after ? after->GetFullName(true) : std::string();
}

void TOWStateDispatcher::SetAfterPinDisplayName(TOWBasicPin *APin, const std::string &AName) {
    const std::vector<TOWDispatcherPinStorage> members = Members();
    TOWBasicPin *named = nullptr;
    for (bool withRoot : {false, true})
        for (const TOWDispatcherPinStorage &s : members)
            if (!named && s.RealPin->GetFullName(withRoot) == AName)
                named = s.RealPin;
    if (!named)
        return;
    LockSection hold = WriteLock();
    for (TOWDispatcherPinStorage &s : FPins)
        if (s.RealPin == APin) {
            s.AfterPin = named;
            return;
        }
}

void TOWStateDispatcher::Reannounce(TOWBasicPin *APin) {
    const std::vector<TOWDispatcherPinStorage> members = Members();
    auto announce = [APin](TOWBasicPin *member) {
        auto *pin = dynamic_cast<TOWPin *>(member);
        if (!pin)
            return;
        const OperationRef op = platform::MakeRef<TOWNotifyOperation>();
        pin->NotifyDispatcherPins(op, nsNewLink, member == APin ? nullptr : APin);
    };
    for (const TOWDispatcherPinStorage &s : members)
        if (dynamic_cast<TOWSourcePin *>(s.RealPin)) {
            announce(s.RealPin);
            return;
        }
    for (const TOWDispatcherPinStorage &s : members)
        if (!dynamic_cast<TOWBasicSinkPin *>(s.RealPin))
            announce(s.RealPin);
}

void TOWStateDispatcher::PinDestroyed(TOWBasicPin *APin) {
    LockSection hold = WriteLock();
    for (TOWDispatcherPinStorage &s : FPins)
        if (s.AfterPin == APin)
            s.AfterPin = nullptr;
}

void TOWStateDispatcher::ClearSavedForms() {
    LockSection hold = WriteLock();
    FSavedForms.clear();
    FCountSaved = 0;
}

void TOWStateDispatcher::AddSavedForm(platform::TComponent *Form) {
    LockSection hold = WriteLock();
    if (std::find(FSavedForms.begin(), FSavedForms.end(), Form) == FSavedForms.end())
        FSavedForms.push_back(Form);
    // Checked after counting: a save that wrote every member is over, and the next one writes
    // the other forms' members again.
    if (++FCountSaved >= static_cast<int>(FPins.size())) {
        FSavedForms.clear();
        FCountSaved = 0;
    }
}

bool TOWStateDispatcher::IsFormSaved(platform::TComponent *Form) {
    LockSection hold = ReadLock();
    return std::find(FSavedForms.begin(), FSavedForms.end(), Form) != FSavedForms.end();
}

int TOWStateDispatcher::SavedCount() {
    LockSection hold = ReadLock();
    return FCountSaved;
}

void WriteDispatcherLink(platform::TWriter &Writer, TOWStateDispatcher *D, TOWBasicPin *Pin) {
    const std::string root = Pin->GetRootName();
    platform::TComponent *form = FindRootContainer(Pin->PinOwner());
    const bool listForm = (!form || !D->IsFormSaved(form)) && D->IsCrosForm();
    D->AddSavedForm(form);
    if (!listForm) {
        Writer.WriteString(D->Name());
        return;
    }
    Writer.WriteListBegin();
    Writer.WriteString(D->Name());
    for (const TOWDispatcherPinStorage &member : D->Members())
        if (member.RealPin->GetRootName() != root)
            WriteSinkItem(Writer, StoredLinkTo(member.RealPin, nullptr));
    Writer.WriteListEnd();
}

void TOWStateDispatcher::AddConverter(const ConverterRef &AConverter) {
    LockSection hold = WriteLock();
    FFormatConverters.push_back(AConverter);
}

std::vector<ConverterRef> TOWStateDispatcher::Converters() {
    LockSection hold = ReadLock();
    return FFormatConverters;
}

bool TOWStateDispatcher::RemoveMember(TOWBasicPin *APin) {
    const std::vector<TOWDispatcherPinStorage> before = Members();
    const bool empty = RemovePin(APin);
    // Outside the dispatcher's lock: a converter that served a member that left must not go
    // on feeding it.
    for (const TOWDispatcherPinStorage &s : before)
        if (s.ConnectionPin != s.RealPin && !IsConnectedTo(s.RealPin))
            for (const ConverterRef &c : Converters())
                if (c->InputPin() == s.ConnectionPin)
                    c->OutputPin()->DisconnectFrom(s.RealPin);
    std::vector<ConverterRef> unused;
    {
        LockSection hold = WriteLock();
        std::erase_if(FFormatConverters, [&unused](const ConverterRef &c) {
            if (c->OutputPin()->IsConnected())
                return false;
            unused.push_back(c);
            return true;
        });
    }
    return empty; // the unused converters go as this function returns, the lock released
}

void LeaveDispatcher(TOWStateDispatcher *D, TOWBasicPin *Member) {
    if (D && D->RemoveMember(Member))
        platform::Free(D);
}

} // namespace framework
