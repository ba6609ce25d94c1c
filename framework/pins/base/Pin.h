#pragma once

// A pin owned by a component: its lock, its names in the owner tree, its stream types and
// send functions, and its stored state.

#include "framework/pins/base/BasicPin.h"
#include "framework/streams/PinStreamType.h"

#include <atomic>
#include <mutex>

namespace platform {
class TFiler;
class TReader;
class TWriter;
} // namespace platform

namespace framework {

class TOWPinList;

/// A pin owned by a component: locks together with its owner, names itself by its place in the
/// owner tree and lists the stream types it sends with a send function for each.
class TOWPin : public TOWBasicPin {
public:
    /// A pin of AOwner; AOwnerLock (the owner's lock) becomes the slave of the pin's lock.
    explicit TOWPin(platform::TComponent *AOwner, IOWLockRef AOwnerLock = nullptr);

    /// Holds on the pin's lock that give up the owner's holds after a long wait.
    LockSection ReadLock() override;
    LockSection WriteLock() override;

    platform::TComponent *PinOwner() const override { return FOwner; }
    bool IsOwnerDestroying() override;
    bool CheckConnectTo(TOWBasicPin *OtherPin, bool UseConverters) override;
    std::string GetName() override;
    std::string GetFullName(bool IncludeRootForm) override;
    std::string GetFullIdentName(bool IncludeRootForm) override;
    std::string GetSaveName() override;
    /// True only with a state pin that agrees on a type in both directions.
    bool IsCompatible(TOWBasicPin *OtherPin, bool UseConverters) override;
    /// The display name of the link type toward OtherPin ("" for none).
    std::string GetConnectionName(TOWBasicPin *OtherPin);
    /// The type of the pin's first link (the base: toward the dispatcher's first member).
    virtual platform::TGUID GetPrimaryConnectionID();
    std::string GetRootName() override;
    bool IsDesigning() override;
    platform::TGUID NegotiateConnectionID(TOWBasicPin *OtherPin, bool UseConverters) override;
    /// Delivers to the pins joined through the dispatcher; the empty set.
    TOWNotifyResult Notify(const OperationRef &Operation) override {
        return NotifyDispatcherPins(Operation, 0, nullptr);
    }
    /// Delivers Operation to every other member of the pin's dispatcher (or only to
    /// AfterPin's entry); the empty set.
    virtual TOWNotifyResult NotifyDispatcherPins(const OperationRef &Operation,
                                                 TOWNotifyState State, TOWBasicPin *AfterPin);
    /// The first pin ARoot (or, without another root, this pin's own root) lists as a
    /// compatible link candidate under AName, or under this pin's root name, "." and AName
    /// when WithRootName; Listed tells whether every candidate could be listed.
    TOWBasicPin *FindLinkCandidate(platform::TComponent *ARoot, const std::string &AName,
                                   bool WithRootName, bool &Listed);
    /// The type this pin negotiates toward OtherPin, converters allowed.
    platform::TGUID GetStateConnectionID(TOWBasicPin *OtherPin) {
        return NegotiateConnectionID(OtherPin, true);
    }

    /// True while the owner component loads.
    bool IsOwnerLoading();
    /// Adds the stored property "Form".
    void DefineProperties(platform::TFiler &Filer) override;
    /// Whether "Form" is stored: with a stored state, or (stream pins) stored links.
    virtual bool HasStoredForm() { return HasStoredState(); }
    /// Whether "State" is stored: the pin is joined to a dispatcher, not through a converter.
    bool HasStoredState() { return Dispatcher() != nullptr && !HasStateConverter(); }
    /// Whether the pin is joined to its dispatcher through a format converter.
    virtual bool HasStateConverter() { return false; }
    /// Reads "State": joins the dispatcher it names.
    void ReadState(platform::TReader &Reader);
    /// Writes "State": the dispatcher's name, or, when it spans several forms, a list of the
    /// name and the paths of its members in other forms.
    void WriteState(platform::TWriter &Writer);
    /// The item a pin list writes for the pin: "State" with a list of the state and the links,
    /// else the links, else "nil".
    void WriteStateAsItem(platform::TWriter &Writer);
    /// Writes the pin's links in their item form; False when it wrote nothing.
    virtual bool WriteLinksAsItem(platform::TWriter &) { return false; }
    /// A stored path whose first segment is the form name "Form" recorded, renamed to the
    /// current root form.
    std::string FixLoadFormName(const std::string &Name);
    /// Appends a stream type the pin sends, with its send function (unassigned: the default).
    void AddPinStreamType(const platform::TGUID &ID, TOWSubmit SubmitFunction = nullptr);
    /// The send function for ID: the listed one, the default dispatcher when that is
    /// unassigned, empty for nil or an unlisted ID.
    TOWSubmit GetSubmitFunction(const platform::TGUID &ID);
    /// Delivers through the stream type's global send function; empty when it has none.
    TOWNotifyResult DefaultNotifyDispatcher(IOWStream *Handler, const platform::TGUID *DataTypeID,
                                            const OperationRef &Operation, TOWNotifyState State);
    /// The pin's stream types (read under the pin's lock).
    TOWPinStreamType StreamTypes();
    /// The owner component's lock, or null.
    const IOWLockRef &OwnerLock() const { return FOwnerLock; }
    /// Found (when not empty) as the pin's property path, remembered; otherwise the path last
    /// remembered: a pin whose owner is going still names itself as it was shown.
    std::string KeepPropertyPath(const std::string &Found, bool IdentForm);
    /// The pin list of the same owner that holds the pin, or null.
    TOWPinList *OwnerPinList() const { return FOwnerPinList; }
    /// Records (or, with null, forgets) the pin list that holds the pin.
    void SetOwnerPinList(TOWPinList *AList) { FOwnerPinList = AList; }

protected:
    /// True when APin belongs to another root form than this pin.
    bool InOtherRoot(TOWBasicPin *APin);

    platform::TComponent *FOwner;
    std::string FLastRootName;
    TOWPinStreamType StreamType;
    int FInSending = 0; // deliveries in progress, changed under the pin's lock
    IOWLockRef FOwnerLock;
    TOWPinList *FOwnerPinList = nullptr;

private:
    std::mutex FPathMutex;
    std::string FLastPropertyPath[2]; // display and ident form
};

/// The component that is the root of the component's owner tree (form, frame, data module, or
/// the topmost owner); null for null.
platform::TComponent *FindRootContainer(platform::TComponent *C);

} // namespace framework
