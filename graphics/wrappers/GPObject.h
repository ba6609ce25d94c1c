// What every drawing wrapper shares: one owned native handle and the last failed status.
#pragma once

#include "graphics/session/GdiplusBase.h"

#include "platform/gdiplus/Types.h"

namespace graphics {

using platform::Status;

/// A wrapper of one native object of type Handle; keeps the most recent non-Ok status.
template <class Handle> class TGPObject : public TGdiplusBase {
public:
    /// The native handle (nil when creation failed); wrappers passed as arguments give theirs.
    Handle *Native() const { return native_; }

protected:
    TGPObject() = default;
    TGPObject(Handle *native, Status status) : native_(native), lastResult(status) {}

    /// Keeps `status` when it is a failure; returns it unchanged.
    Status SetStatus(Status status) {
        if (status != platform::Ok)
            lastResult = status;
        return status;
    }
    /// Returns the kept status and forgets it.
    Status TakeLastStatus() {
        const Status status = lastResult;
        lastResult = platform::Ok;
        return status;
    }

    Handle *native_ = nullptr;
    Status lastResult = platform::Ok;
};

/// The native handle of a wrapper that may be nil.
template <class W> auto NativeOf(const W *wrapper) -> decltype(wrapper->Native()) {
    return wrapper ? wrapper->Native() : nullptr;
}

} // namespace graphics
