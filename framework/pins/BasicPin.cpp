#include "framework/pins/BasicPin.h"

#include "framework/pins/PinRegistry.h"
#include "framework/pins/StreamInterfaces.h"

#include <algorithm>
#include <mutex>

namespace framework {

TOWBasicPin::TOWBasicPin() : FDestroyLock(TOWDestroyLock::Create(this)) {
    std::lock_guard guard(Pins().Section);
    Pins().AllPins.push_back(this);
}

TOWBasicPin::~TOWBasicPin() = default;

void TOWBasicPin::BeforeDestruction() {
    {
        LockSection hold = WriteLock();
        LockSection destroying = FDestroyLock->DestroyLock();
        Disconnect();
    }
    LockSection unlocked = UnlockAll();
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

TOWBasicPin *TOWBasicPin::GetNotifyAfterPin(TOWBasicPin *) {
    return nullptr;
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

bool TOWBasicPin::IsConnectedTo(TOWBasicPin *) {
    return false;
}

bool TOWBasicPin::IsConnectedToAfter(TOWBasicPin *, TOWBasicPin *) {
    return false;
}

bool TOWBasicPin::CanConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin,
                                  bool UseConverters) {
    return NotifyAfterPin ? false : CanConnectTo(OtherPin, UseConverters);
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

} // namespace framework
