#pragma once
// Qt key codes as virtual-key codes (platform-private).

#include "platform/ui/Messages.h"

namespace platform {

/// The virtual-key code of a Qt key, or 0 for a key without one.
WPARAM VirtualKeyOf(int qtKey);

} // namespace platform
