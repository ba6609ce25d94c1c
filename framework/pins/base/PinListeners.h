#pragma once

// Design-time listeners: how an editor hears of pins, pin lists and dispatchers coming and going.

#include <type_traits>

namespace framework {

class TOWBasicPin;
class TOWPinList;
class TOWPinObject;
class TOWStateDispatcher;

/// Receives the pin unit's design-time events: an editor's view of pins, pin lists and
/// dispatchers. Every operation does nothing unless overridden.
class IOWPinListener {
public:
    virtual ~IOWPinListener() = default;
    virtual void PinCreated(TOWBasicPin *) {}
    /// DesigningOwnerDestroying: the pin was designed and its owner is being destroyed.
    virtual void PinDestroyed(TOWBasicPin *, bool /*DesigningOwnerDestroying*/) {}
    virtual void PinChanged(TOWBasicPin *) {}
    /// Peer: the dispatcher the pin joined, or the pin it was linked to.
    virtual void PinJoined(TOWBasicPin *, TOWPinObject * /*Peer*/) {}
    virtual void PinLeft(TOWBasicPin *, TOWPinObject * /*Peer*/) {}
    virtual void PinListCreated(TOWPinList *) {}
    virtual void PinListDestroyed(TOWPinList *) {}
    virtual void PinListChanged(TOWPinList *) {}
    virtual void PinInserted(TOWPinList *, TOWBasicPin *, int /*Index*/) {}
    virtual void PinRemoved(TOWPinList *, TOWBasicPin *, int /*Index*/) {}
    virtual void PinsSwapped(TOWPinList *, TOWBasicPin * /*First*/, int /*FirstIndex*/,
                             int /*SecondIndex*/, TOWBasicPin * /*Second*/) {}
    virtual void DispatcherCreated(TOWStateDispatcher *) {}
    virtual void DispatcherDestroyed(TOWStateDispatcher *, bool /*DesigningOwnerDestroying*/) {}
    virtual void DispatcherChanged(TOWStateDispatcher *) {}
};

/// Adds a listener (not owned; remove it before it goes).
void AddPinListener(IOWPinListener *AListener);
/// Removes a listener.
void RemovePinListener(IOWPinListener *AListener);

/// Calls CallListener with every listener in the order they were added; an exception a listener
/// raises is dropped and the next one is called. Costs nothing while no listener is added.
template <class Call> void BroadcastPinEvent(Call &&CallListener);

namespace detail {
/// True while any listener is added.
bool HasPinListeners();
/// Calls Call(Context, listener) for each listener under the listener section.
void ForEachPinListener(void (*Call)(void *, IOWPinListener &), void *Context);
} // namespace detail

template <class Call> void BroadcastPinEvent(Call &&CallListener) {
    if (!detail::HasPinListeners())
        return;
    detail::ForEachPinListener(
        [](void *context, IOWPinListener &listener) {
            (*static_cast<std::remove_reference_t<Call> *>(context))(listener);
        },
        &CallListener);
}

/// The event pin changed.
inline void PinChangedEvent(TOWBasicPin *APin) {
    BroadcastPinEvent([APin](IOWPinListener &l) { l.PinChanged(APin); });
}
/// The event pin joined (peer: a dispatcher or a pin).
inline void PinJoinedEvent(TOWBasicPin *APin, TOWPinObject *APeer) {
    BroadcastPinEvent([APin, APeer](IOWPinListener &l) { l.PinJoined(APin, APeer); });
}
/// The event pin left (peer: a dispatcher or a pin).
inline void PinLeftEvent(TOWBasicPin *APin, TOWPinObject *APeer) {
    BroadcastPinEvent([APin, APeer](IOWPinListener &l) { l.PinLeft(APin, APeer); });
}
/// The event pin list changed.
inline void PinListChangedEvent(TOWPinList *AList) {
    BroadcastPinEvent([AList](IOWPinListener &l) { l.PinListChanged(AList); });
}

} // namespace framework
