// The first top-level window of the calling thread, as dialogs without an owner centre on.
#pragma once

#include "platform/gdi/Rect.h"

namespace platform {

/// The screen bounds (frame included) of the first top-level window, in the order windows were
/// made, that belongs to the calling thread (tool tips and pop-ups aside); false when the
/// thread has none (windows belong to the main thread).
bool GetFirstThreadWindowBounds(TRect &bounds);

} // namespace platform
