#include "framework/pins/stream/SourcePin.h"

#include "framework/pins/base/PinListeners.h"
#include "framework/pins/base/PinPaths.h"
#include "framework/pins/links/UnloadedPin.h"
#include "framework/pins/state/StateDispatcher.h"
#include "framework/pins/state/StatePin.h"
#include "framework/pins/stream/SinkPin.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

namespace framework {

std::string TOWSourcePin::GetSinkDisplayName(int Index) {
    LockSection hold = ReadLock();
    TOWBasicPin *sink = GetSink(Index);
    return sink ? sink->GetFullName(InOtherRoot(sink)) : std::string();
}

std::string TOWSourcePin::GetLinkDisplayName() {
    const int links = GetSinkCount();
    TOWStateDispatcher *d = Dispatcher();
    if (links == 0)
        return TOWStreamPin::GetLinkDisplayName();
    if (links == 1 && !d)
        return GetSinkDisplayName(0);
    const int count = links + (d ? d->GetPinCount() - 1 : 0);
    return "( " + std::to_string(count) + " Links )";
}

bool TOWSourcePin::SetLinkDisplayName(platform::TComponent *ARoot, const std::string &AName) {
    if (AName.empty()) {
        Disconnect();
        return true;
    }
    LockSection hold = WriteLock();
    bool whole = false;
    TOWBasicPin *candidate = FindLinkCandidate(ARoot, AName, false, whole);
    return (candidate && Connect(candidate)) || !whole;
}

bool TOWSourcePin::IsLinkedTo(const std::string &PinName) {
    const std::string root = GetRootName();
    for (const TOWPinEntry &e : SinkEntries())
        if (e.RealPin->GetFullName(true) == PinName ||
            (e.RealPin->GetRootName() == root && e.RealPin->GetFullName(false) == PinName))
            return true;
    return false;
}

void TOWSourcePin::SetAfterPinDisplayName(TOWBasicPin *APin, const std::string &AName) {
    LockSection hold = WriteLock();
    TOWBasicPin *after = nullptr;
    for (bool withRoot : {false, true})
        for (const TOWPinEntry &e : FSinkPins)
            if (!after && e.RealPin->GetFullName(withRoot) == AName)
                after = e.RealPin;
    if (!after)
        return;
    if (TOWPinEntry *entry = FSinkPins.GetItemByPin(APin))
        entry->NotifyAfterPin = after;
}

std::string TOWSourcePin::GetAfterPinDisplayName(TOWBasicPin *APin) {
    LockSection hold = ReadLock();
    const TOWPinEntry *entry = FSinkPins.GetItemByPin(APin);
    if (!entry || !entry->NotifyAfterPin)
        return {};
    return entry->NotifyAfterPin->GetFullName(InOtherRoot(entry->NotifyAfterPin));
}

bool TOWSourcePin::IsCompatible(TOWBasicPin *OtherPin, bool UseConverters) {
    LockSection hold = ReadLock();
    if (auto *sink = dynamic_cast<TOWBasicSinkPin *>(OtherPin))
        return sink->IsCompatible(this, UseConverters);
    return dynamic_cast<TOWStatePin *>(OtherPin) &&
           !NegotiateConnectionID(OtherPin, UseConverters).IsNil();
}

platform::TGUID TOWSourcePin::GetPrimaryConnectionID() {
    LockSection hold = ReadLock();
    return FSinkPins.empty() ? TOWStreamPin::GetPrimaryConnectionID()
                             : FSinkPins.front().ConnectedID;
}

bool TOWSourcePin::WriteLinksAsItem(platform::TWriter &Writer) {
    if (!HasSinks())
        return false;
    Writer.WriteIdent("Sinks");
    WriteSinks(Writer);
    return true;
}

} // namespace framework
