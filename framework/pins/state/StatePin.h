#pragma once

// A pin that is input and output of one value, joined to others through a state dispatcher.

#include "framework/pins/base/Pin.h"
#include "framework/pins/state/StatePin.h"

namespace framework {

/// A pin that is input and output of one value, joined to others through a state dispatcher.
class TOWStatePin : public TOWPin {
public:
    using TOWPin::TOWPin;
    bool CheckConnectTo(TOWBasicPin *OtherPin, bool UseConverters) override;
    TOWPinType GetPinType() override { return ptState; }
    bool DirectDependsOn(TOWBasicPin *OtherPin) override { return IsConnectedTo(OtherPin); }
    bool DependsOn(TOWBasicPin *OtherPin) override { return IsConnectedTo(OtherPin); }
    platform::TGUID GetConnectionID(TOWBasicPin *OtherPin) override;
    bool ConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) override;
    void StateChanged() override;
    /// Number of pins of its dispatcher (0 without one).
    int GetPinCount();
    /// The member Index of its dispatcher; null without one.
    TOWBasicPin *GetPin(int Index);
    /// True for null; a state pin must agree on a type both ways, a sink take this pin's types,
    /// a source send one this pin takes.
    bool IsCompatible(TOWBasicPin *OtherPin, bool UseConverters) override;
    /// Joins the design-time dispatcher AName names, else links by name (TryLinkTo); an empty
    /// name or "(Disconnected)" leaves the dispatcher.
    bool SetLinkDisplayName(platform::TComponent *ARoot, const std::string &AName) override;
    /// Links to the compatible candidate listed as SinkName (with or without this pin's root
    /// name); an empty name leaves. False when no listed pin matches.
    bool TryLinkTo(platform::TComponent *Root, const std::string &SinkName);
};

} // namespace framework
