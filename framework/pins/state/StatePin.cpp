#include "framework/pins/state/StatePin.h"

#include "framework/pins/base/PinPaths.h"
#include "framework/pins/links/FormatConverter.h"
#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/links/UnloadedPin.h"
#include "framework/pins/state/StateDispatcher.h"
#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/SourcePin.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

namespace framework {

bool TOWStatePin::CheckConnectTo(TOWBasicPin *OtherPin, bool UseConverters) {
    if (!OtherPin)
        return false;
    if (!OwnedByConverter(this) && !OwnedByConverter(OtherPin) &&
        IsDesigning() != OtherPin->IsDesigning())
        return false;
    const platform::TGUID id = dynamic_cast<TOWSourcePin *>(OtherPin)
                                   ? OtherPin->NegotiateConnectionID(this, UseConverters)
                                   : NegotiateConnectionID(OtherPin, UseConverters);
    return !id.IsNil();
}

platform::TGUID TOWStatePin::GetConnectionID(TOWBasicPin *OtherPin) {
    return IsConnectedTo(OtherPin) ? GetStateConnectionID(OtherPin) : platform::TGUID{};
}

bool TOWStatePin::ConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    return OtherPin && OtherPin != this && ConnectByStateAfter(OtherPin, NotifyAfterPin);
}

void TOWStatePin::StateChanged() {
    if (TOWStateDispatcher *d = Dispatcher())
        d->Reannounce(this);
}

int TOWStatePin::GetPinCount() {
    TOWStateDispatcher *d = Dispatcher();
    return d ? d->GetPinCount() : 0;
}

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
    if (AName.empty() || AName == kDisconnected) {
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
