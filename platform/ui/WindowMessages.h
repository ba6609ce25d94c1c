#pragma once
// Window life and size messages.

#include "platform/ui/Messages.h"

namespace platform {

/// The window is being destroyed; its children still exist.
constexpr UINT WM_DESTROY = 0x0002;
/// The client size changed: LParam packs width (low) and height (high).
constexpr UINT WM_SIZE = 0x0005;
/// The window was activated (WParam WA_ACTIVE) or deactivated (WA_INACTIVE).
constexpr UINT WM_ACTIVATE = 0x0006;
/// WM_ACTIVATE's WParam for a window that lost the activation.
constexpr WPARAM WA_INACTIVE = 0;
/// WM_ACTIVATE's WParam for a window that gained it.
constexpr WPARAM WA_ACTIVE = 1;
/// The window gains the keyboard focus.
constexpr UINT WM_SETFOCUS = 0x0007;
/// The window loses the keyboard focus.
constexpr UINT WM_KILLFOCUS = 0x0008;
/// The user asks to close the window.
constexpr UINT WM_CLOSE = 0x0010;

} // namespace platform
