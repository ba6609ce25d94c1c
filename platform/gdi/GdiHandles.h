#pragma once
// Opaque handles of the drawing calls; never dereferenced by callers.

namespace platform {

/// Device context handle: names a DeviceContext; nullptr means none. Handles are never reused.
using HDC = struct HDC__ *;

} // namespace platform
