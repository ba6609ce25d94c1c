#pragma once

// The base of pins and state dispatchers: links, dependencies, locks and the registry of live pins.

#include "framework/locks/DestroyLock.h"
#include "framework/locks/OWObject.h"
#include "framework/streams/PinTypes.h"

#include <atomic>
#include <string>

namespace platform {
class TComponent;
}

namespace framework {

class TOWStateDispatcher;
class TOWSinkPin;
class TOWFormatConverter;
struct TOWLinkType;
class TOWFormatConverterRef;

/// Base of pins and state dispatchers.
class TOWPinObject : public TOWObject {};

/// The abstract pin: registration in the registry of all pins, the destruction protocol, the
/// destroy lock and the link operations every pin kind answers.
class TOWBasicPin : public TOWPinObject, public IOWStream {
public:
    TOWBasicPin();
    ~TOWBasicPin() override;
    /// Tells the design-time listeners that the pin exists.
    void AfterConstruction() override;
    /// Disconnects and tells every other pin, while the whole object still stands.
    void BeforeDestruction() override;

    /// Called on every registered pin when APin is destroyed.
    virtual void PinDestroyed(TOWBasicPin *APin);
    /// Called when a placeholder is taken over by a real pin.
    virtual void PinReplaced(TOWBasicPin *AOldPin, TOWBasicPin *ANewPin);
    /// The owning component (null for the base).
    virtual platform::TComponent *PinOwner() const { return nullptr; }
    /// The root container of the owner (null without owner).
    virtual platform::TComponent *GetRoot();
    /// True for a pin owned by a component, false for a placeholder.
    bool GetIsRealPin() const;
    /// True when the owner's root container is being destroyed.
    virtual bool IsOwnerDestroying() { return false; }
    /// The peer dropped its link to this pin.
    virtual void RemoveLink(TOWBasicPin *OtherPin, bool KeepPlaceholder);
    /// The peer links to this pin.
    virtual void AddLink(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin);
    /// Told after a link to OtherPin went.
    virtual void LinkRemoved(TOWBasicPin *OtherPin);
    /// Whether a link to OtherPin can be made; may name a converter class that would serve it.
    virtual bool CheckConnectTo(TOWBasicPin *OtherPin, bool UseConverters) = 0;
    /// Called before the pin unlinks.
    virtual void BeforeDisconnect() {}
    /// The kind of pin.
    virtual TOWPinType GetPinType() = 0;
    /// The after-pin of the link to OtherPin, or null.
    virtual TOWBasicPin *GetNotifyAfterPin(TOWBasicPin *OtherPin);
    /// True when this pin's output depends on OtherPin directly.
    virtual bool DirectDependsOn(TOWBasicPin *OtherPin) { return DependsOn(OtherPin); }
    /// True when this pin's output depends on OtherPin at any depth.
    virtual bool DependsOn(TOWBasicPin *OtherPin) = 0;
    /// The stream type of the link to OtherPin, nil when none.
    virtual platform::TGUID GetConnectionID(TOWBasicPin *OtherPin);
    /// The pin's name in its owner ("OutputPin").
    virtual std::string GetName() = 0;
    /// The dotted path of the pin, with the root form's name when IncludeRootForm.
    virtual std::string GetFullName(bool IncludeRootForm) = 0;
    /// The same path with identifiers.
    virtual std::string GetFullIdentName(bool IncludeRootForm) = 0;
    /// The root form's name.
    virtual std::string GetRootName();
    /// The owning component's name.
    std::string GetOwnerName();
    /// The pin's name in its owner with identifiers.
    virtual std::string GetSaveName() { return GetName(); }
    /// Whether a link with OtherPin could carry a type both ways (the base: never).
    virtual bool IsCompatible(TOWBasicPin *, bool /*UseConverters*/) { return false; }

    /// True when the pin has any link (the base: joined to a dispatcher).
    virtual bool IsConnected() { return IsStateConnected(); }
    /// True when the pin is joined to a state dispatcher.
    bool IsStateConnected() { return Dispatcher() != nullptr; }
    /// True when the pin is linked to OtherPin.
    virtual bool IsConnectedTo(TOWBasicPin *OtherPin) { return IsConnectedByStateTo(OtherPin); }
    /// True when OtherPin is a member of this pin's dispatcher.
    bool IsConnectedByStateTo(TOWBasicPin *OtherPin);
    /// True when the pin is linked to OtherPin with that after-pin.
    virtual bool IsConnectedToAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
        return IsConnectedByStateToAfter(OtherPin, NotifyAfterPin);
    }
    /// True when OtherPin is a member of this pin's dispatcher with that after-pin.
    bool IsConnectedByStateToAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin);
    /// True when the pin is joined to ADispatcher.
    bool IsConnectedToState(TOWStateDispatcher *ADispatcher) { return Dispatcher() == ADispatcher; }
    /// True when a format converter serves the link to OtherPin.
    virtual bool IsConnectedByConverterTo(TOWBasicPin *) { return false; }
    /// Links to OtherPin.
    bool Connect(TOWBasicPin *OtherPin) { return ConnectAfter(OtherPin, nullptr); }
    /// Links to OtherPin, to be served after NotifyAfterPin.
    virtual bool ConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) = 0;
    /// Whether ConnectAfter would link.
    virtual bool CanConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin,
                                 bool UseConverters);
    /// Drops every link (the base: leaves the dispatcher).
    virtual void Disconnect();
    /// Drops the link to OtherPin (the base: OtherPin leaves this pin's dispatcher).
    virtual void DisconnectFrom(TOWBasicPin *OtherPin);
    /// Sends an operation along the pin's links; the empty set for the base.
    virtual TOWNotifyResult Notify(const OperationRef &) { return 0; }
    /// Number of linked pins.
    virtual int GetConnectedPinCount() { return 0; }
    /// A linked pin.
    virtual TOWBasicPin *GetConnectedPin(int) { return nullptr; }
    /// The after-pin of the link to the linked pin at Index.
    virtual TOWBasicPin *GetConnectedAfterPin(int Index) {
        return GetNotifyAfterPin(GetConnectedPin(Index));
    }
    /// Number of dispatchers the pin is joined to (0 or 1).
    virtual int GetConnectedDispatcherCount() { return Dispatcher() ? 1 : 0; }
    /// The dispatcher the pin is joined to (the index is not used).
    virtual TOWStateDispatcher *GetConnectedDispatcher(int) { return Dispatcher(); }

    /// Names, in the editor, the link to APin as served after the pin named AName.
    virtual void SetAfterPinDisplayName(TOWBasicPin *, const std::string &) {}
    /// The editor's name of the after-pin of the link to APin; empty when none.
    virtual std::string GetAfterPinDisplayName(TOWBasicPin *) { return {}; }
    /// Set while the design-time editor works on the pin.
    virtual void SetInEditor(bool) {}
    /// Drops a stream link without touching a state link (the base has none).
    virtual void DropStreamLink() {}
    /// What the editor shows for the pin's links: "(Disconnected)", the one peer's path, or the
    /// dispatcher's name.
    virtual std::string GetLinkDisplayName();
    /// Links, from the editor, to the pin shown as AName; False for the base.
    virtual bool SetLinkDisplayName(platform::TComponent *, const std::string &) { return false; }
    /// True when the pin is linked to the pin whose full path is PinName.
    virtual bool IsLinkedTo(const std::string &PinName);
    /// True while the owner component is designed.
    virtual bool IsDesigning() = 0;
    /// True when the pin implements the stream interface ID (its declared stream types).
    virtual bool SupportsStreamType(const platform::TGUID &ID);
    /// True when the pin accepts the stream type ID on a link.
    virtual bool AcceptsStreamType(const platform::TGUID &ID) { return SupportsStreamType(ID); }
    /// The stream type the pin negotiates toward OtherPin, nil when none.
    virtual platform::TGUID NegotiateConnectionID(TOWBasicPin *OtherPin, bool UseConverters);

    /// Joins ADispatcher (leaving the current one), to be served after NotifyAfterPin.
    virtual bool ConnectToStateAfter(TOWStateDispatcher *ADispatcher, TOWBasicPin *NotifyAfterPin);
    /// Joins ADispatcher.
    bool ConnectToState(TOWStateDispatcher *ADispatcher) {
        return ConnectToStateAfter(ADispatcher, nullptr);
    }
    /// Joins the dispatcher of that name, made when missing; joining the current one does
    /// nothing, another one is joined only after leaving the current one.
    void ConnectToStateByName(const std::string &Name);
    /// True when every member of ADispatcher passes this pin's link test.
    virtual bool CheckConnectToState(TOWStateDispatcher *ADispatcher);
    /// Whether the pin could join ADispatcher.
    bool CanConnectToState(TOWStateDispatcher *ADispatcher) {
        return CheckConnectToState(ADispatcher);
    }
    /// Joins OtherPin through a state dispatcher (made when neither pin has one).
    bool ConnectByStateAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin);
    /// Joins OtherPin through a state dispatcher, with no after-pin.
    bool ConnectByState(TOWBasicPin *OtherPin) { return ConnectByStateAfter(OtherPin, nullptr); }
    /// Called after the pin's dispatcher changed.
    virtual void StateChanged() {}
    /// Makes OtherPin a member of ADispatcher served by a format converter (Link names an
    /// existing one or the class of a new one) whose output is linked to OtherPin.
    void JoinThroughConverter(TOWStateDispatcher *ADispatcher, TOWBasicPin *OtherPin,
                              TOWBasicPin *NotifyAfterPin, const TOWLinkType &Link);
    /// A state pin becomes the source of a converter input that serves a member, so what the
    /// member sends upstream passes the converter and reaches this pin.
    void FeedConverterInput(TOWSinkPin *Input);
    /// The dispatcher the pin is joined to, or null.
    TOWStateDispatcher *Dispatcher() const { return FDispatcher.load(); }
    /// Forgets ADispatcher when it is the pin's dispatcher (called by the dispatcher).
    void LeftDispatcher(TOWStateDispatcher *ADispatcher);

    /// CheckConnectTo without its out values.
    bool CanConnectTo(TOWBasicPin *OtherPin, bool UseConverters) {
        return CheckConnectTo(OtherPin, UseConverters);
    }
    /// The pin's destroy lock.
    const IOWDestroyLockRef &DestroyLockRef() const { return FDestroyLock; }

    /// Free for the owner.
    platform::TObject *CustomData = nullptr;
    /// A design-time editor's variable that refers to this pin; cleared when the pin goes.
    TOWBasicPin **CurrentEditorPtr = nullptr;

protected:
    IOWDestroyLockRef FDestroyLock;
    std::atomic<TOWStateDispatcher *> FDispatcher{nullptr};
    std::string FLoadFormName;
};

/// Number of registered pins (for tests and diagnostics).
int RegisteredPinCount();
/// True when APin is in the registry of all pins.
bool IsPinRegistered(const TOWBasicPin *APin);

} // namespace framework
