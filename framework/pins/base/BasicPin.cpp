#include "framework/pins/base/BasicPin.h"

#include "framework/pins/base/Pin.h"
#include "framework/pins/base/PinListeners.h"
#include "framework/pins/base/PinPaths.h"
#include "framework/pins/base/PinRegistry.h"
#include "framework/pins/links/PinList.h"
#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/links/UnloadedPin.h"
#include "framework/pins/state/StateDispatcher.h"
#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/SourcePin.h"
#include "framework/registry/ConverterRegistry.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "framework/streams/StreamInterfaces.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <algorithm>
#include <mutex>

namespace framework {

TOWBasicPin::TOWBasicPin() : FDestroyLock(TOWDestroyLock::Create(this)) {
    std::lock_guard guard(Pins().Section);
    Pins().AllPins.push_back(this);
}

TOWBasicPin::~TOWBasicPin() {
    if (CurrentEditorPtr)
        *CurrentEditorPtr = nullptr;
}

void TOWBasicPin::AfterConstruction() {
    TOWPinObject::AfterConstruction();
    LockSection hold = WriteLock();
    BroadcastPinEvent([this](IOWPinListener &l) { l.PinCreated(this); });
}

void TOWBasicPin::BeforeDestruction() {
    bool designedOwnerGoes;
    {
        LockSection hold = WriteLock();
        LockSection destroying = FDestroyLock->DestroyLock();
        Disconnect();
        designedOwnerGoes = IsDesigning() && IsOwnerDestroying();
    }
    LockSection unlocked = UnlockAll();
    BroadcastPinEvent(
        [this, designedOwnerGoes](IOWPinListener &l) { l.PinDestroyed(this, designedOwnerGoes); });
    TOWPinList::PinDestroyedInLists(this);
    std::lock_guard guard(Pins().Section);
    auto &all = Pins().AllPins;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // A pin told may unregister others (placeholders), so re-check the count every step.
    for (size_t i = all.size(); i-- > 0;)
        if (i < all.size())
            all[i]->PinDestroyed(this);
    TOWPinObject::BeforeDestruction();
}

void TOWBasicPin::PinDestroyed(TOWBasicPin *) {}

void TOWBasicPin::PinReplaced(TOWBasicPin *, TOWBasicPin *) {}

void TOWBasicPin::RemoveLink(TOWBasicPin *, bool) {}

void TOWBasicPin::AddLink(TOWBasicPin *, TOWBasicPin *) {}

void TOWBasicPin::LinkRemoved(TOWBasicPin *) {}

TOWBasicPin *TOWBasicPin::GetNotifyAfterPin(TOWBasicPin *OtherPin) {
    TOWStateDispatcher *d = Dispatcher();
    return d ? d->GetAfterPinOf(OtherPin) : nullptr;
}

platform::TGUID TOWBasicPin::GetConnectionID(TOWBasicPin *) {
    return {};
}

std::string TOWBasicPin::GetRootName() {
    const std::string full = GetFullIdentName(true);
    const size_t dot = full.find('.');
    return dot == std::string::npos ? std::string() : full.substr(0, dot);
}

std::string TOWBasicPin::GetOwnerName() {
    std::string full = GetFullIdentName(true);
    const size_t first = full.find('.');
    if (first == std::string::npos)
        return {};
    full.erase(0, first + 1);
    const size_t last = full.rfind('.');
    return last == std::string::npos ? full : full.substr(0, last);
}

bool TOWBasicPin::IsConnectedByStateTo(TOWBasicPin *OtherPin) {
    TOWStateDispatcher *d = Dispatcher();
    return d && d->IsConnectedTo(OtherPin);
}

platform::TComponent *TOWBasicPin::GetRoot() {
    return FindRootContainer(PinOwner());
}

bool TOWBasicPin::GetIsRealPin() const {
    return dynamic_cast<const TOWPin *>(this) != nullptr;
}

bool TOWBasicPin::IsConnectedByStateToAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    TOWStateDispatcher *d = Dispatcher();
    return d && d->IsConnectedTo(OtherPin) && d->GetAfterPinOf(OtherPin) == NotifyAfterPin;
}

bool TOWBasicPin::CanConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin,
                                  bool UseConverters) {
    if (!NotifyAfterPin)
        return CanConnectTo(OtherPin, UseConverters);
    TOWStateDispatcher *d = Dispatcher();
    return d && d->CanConnectAfter(OtherPin, NotifyAfterPin);
}

void TOWBasicPin::LeftDispatcher(TOWStateDispatcher *ADispatcher) {
    FDispatcher.compare_exchange_strong(ADispatcher, nullptr);
}

void TOWBasicPin::Disconnect() {
    TOWStateDispatcher *d;
    {
        LockSection hold = WriteLock();
        LockSection destroying = FDestroyLock->Lock();
        d = FDispatcher.exchange(nullptr);
        PinLeftEvent(this, d);
    }
    LeaveDispatcher(d, this);
    PinChangedEvent(this);
}

void TOWBasicPin::DisconnectFrom(TOWBasicPin *OtherPin) {
    TOWStateDispatcher *d = Dispatcher();
    if (!d || !d->IsConnectedTo(OtherPin))
        return;
    // This pin keeps its dispatcher while it is still a member of it.
    PinLeftEvent(this, d);
    const bool empty = d->RemoveMember(OtherPin);
    if (!d->IsConnectedTo(this))
        LeftDispatcher(d);
    if (empty)
        platform::Free(d);
    PinChangedEvent(this);
}

bool TOWBasicPin::CheckConnectToState(TOWStateDispatcher *ADispatcher) {
    if (!ADispatcher)
        return false;
    if (ADispatcher == Dispatcher())
        return true;
    for (const TOWDispatcherPinStorage &s : ADispatcher->Members())
        if (!CheckConnectTo(s.RealPin, true))
            return false;
    return true;
}

bool TOWBasicPin::ConnectToStateAfter(TOWStateDispatcher *ADispatcher,
                                      TOWBasicPin *NotifyAfterPin) {
    if (ADispatcher == Dispatcher())
        return false;
    if (Dispatcher())
        Disconnect();
    if (!ADispatcher || !CheckConnectToState(ADispatcher))
        return false;
    {
        LockSection hold = WriteLock();
        ADispatcher->AddPinAfter(this, this, NotifyAfterPin);
        FDispatcher = ADispatcher;
    }
    StateChanged();
    PinJoinedEvent(this, ADispatcher);
    PinChangedEvent(this);
    return true;
}

void TOWBasicPin::ConnectToStateByName(const std::string &Name) {
    TOWStateDispatcher *current = Dispatcher();
    if (current && current->Name() == Name)
        return;
    if (current)
        Disconnect();
    TOWStateDispatcher *d = TOWStateDispatcher::GetByNameCreate(Name, IsDesigning());
    {
        LockSection hold = WriteLock();
        d->AddPin(this, this);
        FDispatcher = d;
    }
    // A converter read before this pin still waits for its source.
    d->FeedConverterInputs();
    PinJoinedEvent(this, d);
    StateChanged();
}

bool TOWBasicPin::ConnectByStateAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    if (!CheckConnectTo(OtherPin, true))
        return false;
    // An input that takes none of this pin's types is served through a converter.
    auto *pin = dynamic_cast<TOWPin *>(this);
    const TOWLinkType link = pin && !dynamic_cast<TOWSourcePin *>(OtherPin)
                                 ? NegotiateStateLink(pin, OtherPin, true)
                                 : TOWLinkType{};
    const bool converted = link.Converter || link.ConverterClass;
    if (TOWStateDispatcher *d = Dispatcher()) {
        bool joined = true;
        if (converted)
            JoinThroughConverter(d, OtherPin, NotifyAfterPin, link);
        else
            joined = OtherPin->ConnectToStateAfter(d, NotifyAfterPin);
        StateChanged();
        PinChangedEvent(this);
        return joined;
    }
    if (TOWStateDispatcher *d = OtherPin->Dispatcher())
        return ConnectToStateAfter(d, nullptr); // raises this pin's events
    TOWStateDispatcher *d = TOWStateDispatcher::CreateFor(FindRootContainer(PinOwner()));
    {
        LockSection hold = WriteLock();
        d->AddPin(this, this);
        FDispatcher = d;
    }
    if (converted) {
        JoinThroughConverter(d, OtherPin, NotifyAfterPin, link);
    } else {
        LockSection hold = OtherPin->WriteLock();
        d->AddPinAfter(OtherPin, OtherPin, NotifyAfterPin);
        OtherPin->FDispatcher = d;
    }
    StateChanged();
    for (TOWBasicPin *side : {OtherPin, static_cast<TOWBasicPin *>(this)})
        PinJoinedEvent(side, d);
    for (TOWBasicPin *side : {OtherPin, static_cast<TOWBasicPin *>(this)})
        PinChangedEvent(side);
    return true;
}

bool TOWBasicPin::SupportsStreamType(const platform::TGUID &ID) {
    return ImplementsStreamInterface(this, ID);
}

platform::TGUID TOWBasicPin::NegotiateConnectionID(TOWBasicPin *, bool) {
    return {};
}

int RegisteredPinCount() {
    std::lock_guard guard(Pins().Section);
    return static_cast<int>(Pins().AllPins.size());
}

bool IsPinRegistered(const TOWBasicPin *APin) {
    std::lock_guard guard(Pins().Section);
    const auto &all = Pins().AllPins;
    return std::find(all.begin(), all.end(), APin) != all.end();
}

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

void TOWBasicPin::JoinThroughConverter(TOWStateDispatcher *ADispatcher, TOWBasicPin *OtherPin,
                                       TOWBasicPin *NotifyAfterPin, const TOWLinkType &Link) {
    ConverterRef converter = Link.Converter;
    if (!converter) {
        converter = ConverterRef(Link.ConverterClass());
        ADispatcher->AddConverter(converter);
    }
    converter->OutputPin()->ConnectAfter(OtherPin, NotifyAfterPin);
    TOWSinkPin *input = converter->InputPin();
    {
        LockSection hold = input->WriteLock();
        input->FDispatcher = ADispatcher;
    }
    ADispatcher->AddPin(input, OtherPin);
    FeedConverterInput(input);
    if (auto *sink = dynamic_cast<TOWSinkPin *>(OtherPin))
        sink->TakePlaceholderSource(this);
    LockSection hold = OtherPin->WriteLock();
    OtherPin->FDispatcher = ADispatcher;
}

void TOWBasicPin::FeedConverterInput(TOWSinkPin *Input) {
    if (auto *pin = dynamic_cast<TOWPin *>(this))
        Input->AttachConverterSource(this, pin->NegotiateConnectionID(Input, false));
}

} // namespace framework
