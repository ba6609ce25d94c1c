#pragma once
// The frame every entry point runs its body in: the session test and the promise never to
// throw. Internal to the drawing calls.

#include "platform/gdiplus/Types.h"

#include <new>

namespace platform::gdiplus {

/// Whether at least one session is open.
bool SessionOpen();

/// Runs `body` (which returns a Status) when a session is open; GdiplusNotInitialized
/// otherwise. Exceptions become OutOfMemory or GenericError and never leave.
template <class Body> Status Call(Body &&body) noexcept {
    if (!SessionOpen())
        return GdiplusNotInitialized;
    try {
        return body();
    } catch (const std::bad_alloc &) {
        return OutOfMemory;
    } catch (...) {
        return GenericError;
    }
}

/// Stores `value` through an out-parameter: InvalidParameter when it is nil.
template <class T> Status Give(T *out, T value) {
    if (!out)
        return InvalidParameter;
    *out = value;
    return Ok;
}

} // namespace platform::gdiplus
