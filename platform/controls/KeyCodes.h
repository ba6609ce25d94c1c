#pragma once
// Qt key codes as virtual-key codes (platform-private).

#include "platform/ui/Messages.h"

#include <string>

class QKeyEvent;

namespace platform {

/// The virtual-key code of a key event, or 0 for a key without one (a punctuation mark's). A
/// letter with no code of its own (Cyrillic, say) has the code of the Latin layout's key at its
/// place.
WPARAM VirtualKeyOf(const QKeyEvent &event);

/// The characters a key press types, as the window system's translation gives them: with Ctrl
/// and without Alt a letter key types its control character (Ctrl+A 1 to Ctrl+Z 26), whatever
/// text the desktop attached (a letter of any layout, or nothing at all), so do [ \ ] ^ and _,
/// any other character's key types nothing, and a key of its own no printable character.
std::u16string TypedCharacters(const QKeyEvent &event);

} // namespace platform
