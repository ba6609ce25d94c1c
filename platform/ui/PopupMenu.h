#pragma once
// The pop-up menu: a list of commands shown at a point, the chosen one back.

#include "platform/ui/Geometry.h"
#include "platform/ui/Messages.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// One entry of a pop-up menu: a command, or a separator when Command is 0.
struct TPopupMenuItem {
    UINT Command = 0;
    std::string Caption; // UTF-8; '&' marks the accelerator, "&&" is a literal '&'
    bool Enabled = true;
};

/// Shows `items` at a screen point, modal to the whole program, and returns the command chosen
/// (0 when the menu closed without a choice, or when Application->Terminate closed it). A held
/// mouse capture is cancelled first. Main thread only.
UINT TrackPopupMenu(const std::vector<TPopupMenuItem> &items, TPoint screen);

/// Answers pop-up menus in place of the user: gets the items and the point, returns the
/// command. Tests set it; nullptr brings the real menu back. Returns the previous hook.
using TPopupMenuHook = std::function<UINT(const std::vector<TPopupMenuItem> &items, TPoint screen)>;
TPopupMenuHook SetPopupMenuHook(TPopupMenuHook hook);

} // namespace platform
