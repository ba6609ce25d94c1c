#pragma once

// Counts the change notices an object raises.

#include "platform/rtl/Method.h"
#include "platform/rtl/Object.h"

namespace controlstest {

/// A change handler that counts its calls.
struct TChangeCounter : platform::TObject {
    int Count = 0;
    void Changed(platform::TObject *) { ++Count; }
    /// The handler to hook into an OnChange.
    platform::TNotifyEvent Event() {
        return platform::TNotifyEvent(this, &TChangeCounter::Changed);
    }
};

} // namespace controlstest
