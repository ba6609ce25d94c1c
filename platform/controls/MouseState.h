#pragma once
// The process-wide mouse state of the control framework: the control holding the capture, the
// control under the pointer, a drag under way, and the last pointer position.

#include "platform/controls/ControlTypes.h"
#include "platform/ui/Messages.h"

namespace platform {

class TControl;

/// The control that receives every mouse message while it holds the capture, or null.
TControl *GetCaptureControl();
/// Gives `control` the capture (null: releases it).
void SetCaptureControl(TControl *control);
/// Takes the capture away, telling its holder with WM_CANCELMODE; a message box or a modal form
/// does this before it runs, so a held button does not click afterwards.
void CancelCapture();

/// The control under the pointer as the last mouse event found it, or null.
TControl *HoverControl();
/// Makes `control` the one under the pointer: CM_MOUSELEAVE to the old, CM_MOUSEENTER to the new.
void SetHoverControl(TControl *control);

/// The last pointer position in screen coordinates.
TPoint GetCursorPos();
/// Records the pointer position of an input event.
void SetCursorPosition(TPoint screen);

/// The shift state of a mouse message's MK_ bits, with Alt from the keyboard.
TShiftState KeysToShiftState(WPARAM keys);
/// Shift, Ctrl and Alt as the last input event had them.
TShiftState KeyboardShiftState();
/// Records Shift, Ctrl and Alt of an input event.
void SetKeyboardShiftState(TShiftState shift);

/// Forgets `control` wherever the mouse state refers to it; runs when a control goes.
void ForgetControl(TControl *control);

/// Starts a drag of `source` (pending until the pointer moves `threshold` pixels).
void StartDrag(TControl *source, bool immediate, int threshold);
/// The control being dragged, or null.
TControl *DragSource();
/// Moves a pending or running drag to the pointer position over `target`; true while dragging.
bool MoveDrag(TControl *target, TPoint screen);
/// Ends the drag, dropping on the last accepting target when `drop`.
void FinishDrag(bool drop);

} // namespace platform
