#include "framework/pins/links/UnloadedPin.h"

#include "framework/pins/base/Pin.h"
#include "framework/pins/base/PinRegistry.h"
#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/SourcePin.h"
#include "platform/rtl/Component.h"

#include <algorithm>
#include <mutex>

namespace framework {

namespace {

std::string FirstSegment(const std::string &path) {
    return path.substr(0, path.find('.'));
}

/// Whether APin is the pin a stored ident path names, seen from the form ARoot. A pin of
/// another instance of a form with ARoot's name never is.
bool NamedByIdent(TOWBasicPin *APin, platform::TComponent *ARoot, const std::string &APinName) {
    platform::TComponent *root = APin->GetRoot();
    const std::string full = APin->GetFullIdentName(true);
    if (root && ARoot && root != ARoot)
        return APin->GetRootName() != ARoot->Name() && full == APinName;
    const bool sameForm = !ARoot || ARoot->Name() == APin->GetRootName();
    return (sameForm && APin->GetFullIdentName(false) == APinName) || full == APinName ||
           full == TOWUnloadedPin::WithoutFirstSegment(APinName);
}

/// Whether APin is the pin a stored display path names, seen from the form ARoot.
bool NamedByDisplay(TOWBasicPin *APin, platform::TComponent *ARoot, const std::string &APinName) {
    platform::TComponent *root = APin->GetRoot();
    return (!root || !ARoot || root == ARoot) &&
           (APin->GetFullName(false) == APinName || APin->GetFullName(true) == APinName);
}

/// The registered pin a stored path names, by its ident path and else by its display path; a
/// real pin before a placeholder.
TOWBasicPin *FindPin(platform::TComponent *root, const std::string &ident,
                     const std::string &display) {
    std::lock_guard guard(Pins().Section);
    TOWBasicPin *placeholder = nullptr;
    for (bool byIdent : {true, false})
        for (TOWBasicPin *pin : Pins().AllPins) {
            if (!(byIdent ? NamedByIdent(pin, root, ident) : NamedByDisplay(pin, root, display)))
                continue;
            if (!dynamic_cast<TOWUnloadedPin *>(pin))
                return pin;
            if (!placeholder)
                placeholder = pin;
        }
    return placeholder;
}

} // namespace

TOWUnloadedPin::TOWUnloadedPin(platform::TComponent *ARoot, TOWPinType AType,
                               std::string APinIdentName, std::string APinDisplayName,
                               std::string ACreatedFrom)
    : FDisplayName(std::move(APinDisplayName)), FIdentName(std::move(APinIdentName)), FType(AType),
      FCreatedFrom(std::move(ACreatedFrom)) {
    if (ARoot && ARoot->Name() == FirstSegment(FIdentName))
        FRoot = ARoot;
    std::lock_guard guard(Pins().Section);
    Pins().Placeholders.push_back(this);
}

TOWUnloadedPin *TOWUnloadedPin::StandInFor(TOWBasicPin *Keeper, TOWBasicPin *Peer,
                                           TOWPinType PeerType) {
    return platform::Create<TOWUnloadedPin>(FindRootContainer(Keeper->PinOwner()), PeerType,
                                            Peer->GetFullIdentName(true), Peer->GetFullName(true),
                                            Keeper->GetFullName(true));
}

TOWBasicPin *TOWUnloadedPin::GetByNameCreate(platform::TComponent *ARoot, TOWPinType AType,
                                             const std::string &APinIdentName,
                                             const std::string &APinDisplayName,
                                             const std::string &ACreatedFrom) {
    if (APinIdentName.empty())
        return nullptr;
    if (TOWBasicPin *found = FindPin(ARoot, APinIdentName, APinDisplayName))
        return found;
    return platform::Create<TOWUnloadedPin>(ARoot, AType, APinIdentName, APinDisplayName,
                                            ACreatedFrom);
}

void TOWUnloadedPin::TakeOverPlaceholders(TOWBasicPin *APin) {
    try {
        for (;;) {
            TOWUnloadedPin *found = nullptr;
            {
                std::lock_guard guard(Pins().Section);
                const std::string full = APin->GetFullName(true);
                const std::string bare = APin->GetFullName(false);
                for (TOWUnloadedPin *p : Pins().Placeholders)
                    if (p->FDisplayName == full || p->GetFullName(false) == bare) {
                        found = p;
                        break;
                    }
            }
            if (!found)
                return;
            found->PopulatePinAndDestroy(APin);
        }
    } catch (const std::exception &) {
        // The placeholder stays; the link can still be made from the other side.
    }
}

int TOWUnloadedPin::PlaceholderCount() {
    std::lock_guard guard(Pins().Section);
    return static_cast<int>(Pins().Placeholders.size());
}

void TOWUnloadedPin::FreePlaceholders() {
    std::vector<TOWUnloadedPin *> waiting;
    {
        std::lock_guard guard(Pins().Section);
        waiting.swap(Pins().Placeholders);
    }
    for (TOWUnloadedPin *p : waiting)
        platform::Free(p);
}

void TOWUnloadedPin::RemoveFromRegistry() {
    {
        std::lock_guard guard(Pins().Section);
        auto &list = Pins().Placeholders;
        const auto it = std::find(list.begin(), list.end(), this);
        if (it == list.end())
            return;
        list.erase(it);
    }
    platform::Free(this);
}

void TOWUnloadedPin::PopulatePinAndDestroy(TOWBasicPin *APin) {
    FInRemove = true; // the hand-over frees the placeholder once, at its end
    {
        std::vector<TOWBasicPin *> all;
        {
            std::lock_guard guard(Pins().Section);
            all = Pins().AllPins;
        }
        for (TOWBasicPin *pin : all)
            if (pin != this)
                pin->PinReplaced(this, APin);
    }
    for (size_t i = FConnectedPins.size(); i-- > 0;) {
        if (i >= FConnectedPins.size())
            continue;
        const auto [pin, after] = FConnectedPins[i];
        APin->ConnectAfter(pin, after);
        pin->DisconnectFrom(this);
    }
    RemoveFromRegistry();
}

void TOWUnloadedPin::PinDestroyed(TOWBasicPin *APin) {
    std::erase_if(FConnectedPins, [APin](const auto &e) { return e.first == APin; });
}

void TOWUnloadedPin::PinReplaced(TOWBasicPin *AOldPin, TOWBasicPin *ANewPin) {
    for (auto &[pin, after] : FConnectedPins) {
        if (pin == AOldPin)
            pin = ANewPin;
        if (after == AOldPin)
            after = ANewPin;
    }
}

void TOWUnloadedPin::RemoveLink(TOWBasicPin *OtherPin, bool) {
    std::erase_if(FConnectedPins, [OtherPin](const auto &e) { return e.first == OtherPin; });
}

void TOWUnloadedPin::AddLink(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    if (OtherPin)
        FConnectedPins.emplace_back(OtherPin, NotifyAfterPin);
}

void TOWUnloadedPin::LinkRemoved(TOWBasicPin *) {
    if (FInRemove || !FConnectedPins.empty())
        return;
    RemoveFromRegistry(); // the last call on this object
}

std::string TOWUnloadedPin::WithoutFirstSegment(const std::string &path) {
    const size_t dot = path.find('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

std::string TOWUnloadedPin::GetName() {
    const size_t dot = FDisplayName.rfind('.');
    return dot == std::string::npos ? FDisplayName : FDisplayName.substr(dot + 1);
}

std::string TOWUnloadedPin::GetFullName(bool IncludeRootForm) {
    return IncludeRootForm ? FDisplayName : WithoutFirstSegment(FIdentName);
}

std::string TOWUnloadedPin::GetFullIdentName(bool IncludeRootForm) {
    return IncludeRootForm ? FIdentName : WithoutFirstSegment(FIdentName);
}

bool TOWUnloadedPin::IsConnected() {
    return !FConnectedPins.empty();
}

bool TOWUnloadedPin::IsConnectedTo(TOWBasicPin *OtherPin) {
    return std::any_of(FConnectedPins.begin(), FConnectedPins.end(),
                       [OtherPin](const auto &e) { return e.first == OtherPin; });
}

bool TOWUnloadedPin::ConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    if (OtherPin == this)
        return false;
    if (IsConnectedTo(OtherPin))
        return true;
    if (!OtherPin)
        return true;
    FConnectedPins.emplace_back(OtherPin, NotifyAfterPin);
    if (dynamic_cast<TOWSourcePin *>(OtherPin) || OtherPin->GetPinType() == ptMultiSink) {
        LockSection hold = OtherPin->WriteLock();
        OtherPin->AddLink(this, NotifyAfterPin);
    } else if (auto *sink = dynamic_cast<TOWSinkPin *>(OtherPin)) {
        sink->Disconnect();
        sink->TakePlaceholderSource(this);
    }
    return true;
}

void TOWUnloadedPin::Disconnect() {
    FConnectedPins.clear();
}

} // namespace framework
