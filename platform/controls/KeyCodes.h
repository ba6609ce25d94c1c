#pragma once
// Qt key codes as virtual-key codes (platform-private).

#include "platform/ui/Messages.h"

#include <string>

class QKeyEvent;

namespace platform {

/// The virtual-key code of a Qt key, or 0 for a key without one.
WPARAM VirtualKeyOf(int qtKey);

/// The characters a key press types, as the window system's translation gives them: with Ctrl
/// and without Alt a letter types its control character (Ctrl+A 1 to Ctrl+Z 26), whatever text
/// the desktop attached (a letter, or nothing at all).
std::u16string TypedCharacters(const QKeyEvent &event);

} // namespace platform
