#pragma once
// Painting messages: WParam carries the HDC to draw on.

#include "platform/ui/Messages.h"

namespace platform {

/// Paint the client area; WParam is the HDC of the control's back buffer (already erased).
constexpr UINT WM_PAINT = 0x000F;
/// Erase the background into the HDC in WParam; a handler that erased answers 1.
constexpr UINT WM_ERASEBKGND = 0x0014;

} // namespace platform
