// Windows of the common-controls classes, made by class name, placed and destroyed through
// their handles.
#pragma once

#include "platform/ui/Messages.h"
#include "platform/ui/ModuleHandle.h"

#include <cstdint>

namespace platform {

/// Position or size left for the window to choose.
constexpr int CW_USEDEFAULT = int(0x80000000u);

/// SetWindowPos: above every window that is not topmost.
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(std::intptr_t(-1));
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOACTIVATE = 0x0010;

/// Makes a window of a common-controls class by name (only the tool tip class is known here);
/// nullptr for another class. The window takes SendMessage until DestroyWindow.
HWND CreateWindowExW(uint32_t exStyle, const char16_t *className, const char16_t *windowName,
                     uint32_t style, int x, int y, int width, int height, HWND parent, HMENU menu,
                     HINSTANCE instance, void *parameter);

/// Moves, sizes or restacks a window made by CreateWindowExW as the flags allow; false for a
/// handle that is not such a window.
bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);

/// Destroys a window made by CreateWindowExW; false for a handle that is not such a window.
bool DestroyWindow(HWND window);

} // namespace platform
