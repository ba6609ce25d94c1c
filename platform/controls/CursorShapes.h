#pragma once
// The Qt pointer shapes of the platform's cursors (platform-private).

#include "platform/controls/ControlTypes.h"

#include <Qt>

namespace platform {

/// The Qt shape of a cursor; unknown cursors are the arrow.
Qt::CursorShape QtCursorShapeOf(TCursor cursor);

} // namespace platform
