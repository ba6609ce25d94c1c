#pragma once

// The process-wide registries of pins, pin lists, dispatchers and placeholders.

#include "framework/locks/OsLocks.h"

#include <vector>

namespace framework {

class TOWBasicPin;
class TOWPinList;
class TOWStateDispatcher;
class TOWUnloadedPin;

/// The process-wide registries of the pin unit, guarded by one critical section.
struct PinRegistry {
    TOWCriticalSection Section;
    std::vector<TOWBasicPin *> AllPins;         // not owning
    std::vector<TOWUnloadedPin *> Placeholders; // owning: leaving it frees the placeholder
    TOWCriticalSection DispatcherSection;
    std::vector<TOWStateDispatcher *> DesignDispatchers; // not owning
    std::vector<TOWStateDispatcher *> RunDispatchers;    // not owning
    TOWCriticalSection PinListSection;
    std::vector<TOWPinList *> AllPinLists; // not owning
};

/// The pin unit's registries.
PinRegistry &Pins();

} // namespace framework
