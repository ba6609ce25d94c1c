// What the design-time editor reads and sets on state pins.

#include "framework/pins/Pin.h"
#include "framework/pins/SinkPin.h"
#include "framework/pins/SourcePin.h"
#include "framework/pins/StateDispatcher.h"

namespace framework {

TOWBasicPin *TOWStatePin::GetPin(int Index) {
    TOWStateDispatcher *d = Dispatcher();
    return d ? d->GetPin(Index) : nullptr;
}

bool TOWStatePin::IsCompatible(TOWBasicPin *OtherPin, bool UseConverters) {
    if (!OtherPin)
        return true;
    if (dynamic_cast<TOWStatePin *>(OtherPin))
        return TOWPin::IsCompatible(OtherPin, UseConverters);
    if (dynamic_cast<TOWBasicSinkPin *>(OtherPin))
        return !NegotiateConnectionID(OtherPin, UseConverters).IsNil();
    if (dynamic_cast<TOWSourcePin *>(OtherPin))
        return !OtherPin->NegotiateConnectionID(this, UseConverters).IsNil();
    return false;
}

bool TOWStatePin::SetLinkDisplayName(platform::TComponent *ARoot, const std::string &AName) {
    if (AName.empty() || AName == "(Disconnected)") {
        Disconnect();
        return true;
    }
    TOWStateDispatcher *d = TOWStateDispatcher::GetByName(AName, true);
    return (d && ConnectToState(d)) || TryLinkTo(ARoot, AName);
}

bool TOWStatePin::TryLinkTo(platform::TComponent *Root, const std::string &SinkName) {
    if (SinkName.empty()) {
        Disconnect();
        return true;
    }
    LockSection hold = WriteLock();
    bool listed = false;
    if (TOWBasicPin *candidate = FindLinkCandidate(Root, SinkName, true, listed)) {
        Connect(candidate);
        return true;
    }
    return !listed;
}

} // namespace framework
