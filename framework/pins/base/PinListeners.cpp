#include "framework/pins/base/PinListeners.h"

#include "framework/locks/OsLocks.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

namespace framework {
namespace {

struct Listeners {
    TOWCriticalSection Section;
    std::vector<IOWPinListener *> List;
    std::atomic<int> Count{0};
};

Listeners &TheListeners() {
    static Listeners listeners;
    return listeners;
}

} // namespace

void AddPinListener(IOWPinListener *AListener) {
    Listeners &l = TheListeners();
    std::lock_guard guard(l.Section);
    l.List.push_back(AListener);
    l.Count = static_cast<int>(l.List.size());
}

void RemovePinListener(IOWPinListener *AListener) {
    Listeners &l = TheListeners();
    std::lock_guard guard(l.Section);
    std::erase(l.List, AListener);
    l.Count = static_cast<int>(l.List.size());
}

namespace detail {

bool HasPinListeners() {
    return TheListeners().Count.load(std::memory_order_acquire) > 0;
}

void ForEachPinListener(void (*Call)(void *, IOWPinListener &), void *Context) {
    Listeners &l = TheListeners();
    std::lock_guard guard(l.Section);
    // A listener may remove itself (or another) while it is called: re-check every step.
    for (size_t i = 0; i < l.List.size(); ++i) {
        try {
            Call(Context, *l.List[i]);
        } catch (...) {
            // A failing listener must not stop the pins or the other listeners.
        }
    }
}

} // namespace detail
} // namespace framework
