#pragma once

// The state dispatcher: joins state pins so that they share one value.

#include "framework/pins/base/BasicPin.h"
#include "framework/pins/links/FormatConverter.h"

#include <string>
#include <vector>

namespace platform {
class TComponent;
class TWriter;
} // namespace platform

namespace framework {

/// One member of a state dispatcher.
struct TOWDispatcherPinStorage {
    TOWBasicPin *ConnectionPin; ///< receives for the member (the member or a converter input)
    TOWBasicPin *RealPin;       ///< the member
    TOWBasicPin *AfterPin;      ///< the member after which this one joined, or null
};

/// A named hub joining pins symmetrically: whatever one member sends, every other receives.
/// It lives while it has members; the last leaving member's caller frees it (LeaveDispatcher).
class TOWStateDispatcher : public TOWPinObject {
public:
    /// The first dispatcher of the design-time or run-time list named exactly Name, or null.
    static TOWStateDispatcher *GetByName(const std::string &Name, bool DesignTime);
    /// GetByName, or a new dispatcher of that name.
    static TOWStateDispatcher *GetByNameCreate(const std::string &Name, bool DesignTime);
    /// OwnerForm's name + "Link" + the first number no dispatcher of its list carries.
    static std::string GetUniqueName(platform::TComponent *OwnerForm);
    /// A dispatcher named Name (unchecked) in the design-time or run-time list.
    static TOWStateDispatcher *CreateNamed(const std::string &Name, bool DesignTime);
    /// A dispatcher with a unique name for OwnerForm.
    static TOWStateDispatcher *CreateFor(platform::TComponent *OwnerForm);
    ~TOWStateDispatcher() override;

    const std::string &Name() const { return FName; }
    void SetName(const std::string &Value) { FName = Value; }
    int GetPinCount();
    /// The member at Index, or null.
    TOWBasicPin *GetPin(int Index);
    /// The pin that receives for the member at Index (the member or a converter's input).
    TOWBasicPin *GetConnectionPin(int Index);
    /// The after-pin of the member at Index, or null.
    TOWBasicPin *GetAfterPin(int Index);
    /// A copy of the members.
    std::vector<TOWDispatcherPinStorage> Members();

    /// Adds a member (nothing when AConnectionPin is one already).
    void AddPin(TOWBasicPin *AConnectionPin, TOWBasicPin *ARealPin) {
        AddPinAfter(AConnectionPin, ARealPin, nullptr);
    }
    void AddPinAfter(TOWBasicPin *AConnectionPin, TOWBasicPin *ARealPin,
                     TOWBasicPin *NotifyAfterPin);
    /// Removes APin; a single member left leaves too. Answers True when no member is left.
    bool RemovePin(TOWBasicPin *APin);
    /// RemovePin, then the converters that served members now gone are unlinked from them and
    /// dropped. Answers True when no member is left (the caller frees the dispatcher).
    bool RemoveMember(TOWBasicPin *APin);
    /// Keeps a converter that serves a member.
    void AddConverter(const ConverterRef &AConverter);
    /// The converters serving members.
    std::vector<ConverterRef> Converters();
    /// Converter inputs read from a form without their source get the first state pin member.
    void FeedConverterInputs();
    /// True when APin is a member.
    bool IsConnectedTo(TOWBasicPin *APin);
    /// The after-pin of member APin, or null.
    TOWBasicPin *GetAfterPinOf(TOWBasicPin *APin);
    /// Whether OtherPin may join after NotifyAfterPin (a looping chain is a refusal).
    bool CanConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin);
    /// True when the members live in more than one root form.
    bool IsCrosForm();
    /// True when a member lives in the form named like OwnerComponent (False for null).
    bool ConnectedToForm(platform::TComponent *OwnerComponent);
    /// Every member leaves; the dispatcher is freed by the last leave, so the caller must not
    /// use it afterwards.
    void DisconnectAll();
    /// The full name (with root form) of member APin's after-pin; "" when there is none.
    std::string GetAfterPinDisplayName(TOWBasicPin *APin);
    /// Makes the member named AName (without, or else with, its root form) APin's after-pin;
    /// nothing when no member has that name.
    void SetAfterPinDisplayName(TOWBasicPin *APin, const std::string &AName);
    /// Spreads the state again for APin after it joined.
    void Reannounce(TOWBasicPin *APin);
    /// Clears every after-pin naming APin.
    void PinDestroyed(TOWBasicPin *APin);

    /// Starts a new save: no form has written its stored links of this dispatcher yet.
    void ClearSavedForms();
    /// Counts one member written by Form; once every member is written, the save is over.
    void AddSavedForm(platform::TComponent *Form);
    /// True when Form has written its stored links of this dispatcher in the current save.
    bool IsFormSaved(platform::TComponent *Form);
    /// Number of members written in the current save.
    int SavedCount();

private:
    TOWStateDispatcher(std::string AName, bool ADesignTime);
    std::string FName;
    const bool FDesignTime;
    std::vector<TOWDispatcherPinStorage> FPins;
    std::vector<ConverterRef> FFormatConverters;
    std::vector<platform::TComponent *> FSavedForms;
    int FCountSaved = 0;
};

/// Writes Pin's link to D: D's name, or, once per form and save while D joins pins of several
/// forms, a list of the name and the paths of the members in other forms.
void WriteDispatcherLink(platform::TWriter &Writer, TOWStateDispatcher *D, TOWBasicPin *Pin);

/// Removes Member from D and frees D when no member is left (outside D's own calls).
void LeaveDispatcher(TOWStateDispatcher *D, TOWBasicPin *Member);

} // namespace framework
