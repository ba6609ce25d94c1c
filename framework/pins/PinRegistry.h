#pragma once

#include "framework/locks/OsLocks.h"

#include <vector>

namespace framework {

class TOWBasicPin;
class TOWStateDispatcher;

/// The process-wide registries of the pin unit, guarded by one critical section.
struct PinRegistry {
    TOWCriticalSection Section;
    std::vector<TOWBasicPin *> AllPins; // not owning
    TOWCriticalSection DispatcherSection;
    std::vector<TOWStateDispatcher *> DesignDispatchers; // not owning
    std::vector<TOWStateDispatcher *> RunDispatchers;    // not owning
};

/// The pin unit's registries.
PinRegistry &Pins();

} // namespace framework
