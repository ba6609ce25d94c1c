#pragma once

// Hidden message targets: AllocateHWnd, PostMessage, SendMessage, SetTimer and KillTimer.

#include "platform/ui/Messages.h"

#include <cstddef>

namespace platform {

/// Makes a hidden message target whose messages `handler` receives on the main thread, from any
/// thread; raises EOutOfResources when no event loop object exists yet.
HWND AllocateHWnd(TWndMethod handler);

/// Destroys a target made by AllocateHWnd, with its timers; messages still queued for it are
/// dropped. Safe from the target's own handler.
void DeallocateHWnd(HWND window);

/// The default answer to a message a handler does not handle.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// Queues a message for the target from any thread; false when the target does not exist.
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// Runs the target's handler at once and returns its result (0 for an unknown target). An
/// exception from the handler reaches the caller. Main thread only (Exception otherwise).
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// Starts (or restarts) timer `id` of the target: WM_TIMER every `elapse` ms, at least 10 ms. A
/// late timer fires once, never a backlog. Returns `id`, or 0 when the target is unknown, `id`
/// is 0 or the caller is not the main thread.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse);

/// Stops timer `id` of the target; false when there is no such timer or off the main thread.
bool KillTimer(HWND window, UINT_PTR id);

/// Number of window timers running on all targets (main thread only): what wakes an idle
/// process's main loop.
std::size_t RunningTimerCount();

} // namespace platform
