#pragma once
// Qt key codes as virtual-key codes (platform-private).

#include "platform/ui/Messages.h"

#include <string>

class QKeyEvent;

namespace platform {

/// The virtual-key code of a key event, or 0 for a key without one. Codes do not depend on the
/// layout: a letter or digit key of a layout that types something else (Cyrillic, say) has the
/// code of the Latin layout's key at its place.
WPARAM VirtualKeyOf(const QKeyEvent &event);

/// The characters a key press types, as the window system's translation gives them: with Ctrl
/// and without Alt a letter key types its control character (Ctrl+A 1 to Ctrl+Z 26), whatever
/// text the desktop attached (a letter of any layout, or nothing at all), and no other key
/// types a printable character.
std::u16string TypedCharacters(const QKeyEvent &event);

} // namespace platform
