#pragma once
// The application's hint: the text a control shows after the pointer rests on it.

#include "platform/ui/Geometry.h"

#include <cstdint>
#include <string>

namespace platform {

class TControl;

/// What CM_HINTSHOW (LParam: a pointer to it) lets a control change before its hint shows.
struct THintInfo {
    TControl *HintControl = nullptr;
    /// The pointer in the control's client coordinates.
    TPoint CursorPos;
    /// While the pointer stays in here (client coordinates) the hint stays.
    TRect CursorRect;
    /// The text shown; to begin with the short part (before '|') of the control's Hint or, when
    /// that is empty, of the nearest parent's.
    std::string HintStr;
    /// Milliseconds after which the hint is asked for again (0: never).
    int32_t ReshowTimeout = 0;
    /// Milliseconds the hint stays up.
    int32_t HideTimeout = 2500;
};

/// Milliseconds the pointer rests on a control before its hint shows (500 by default).
int32_t HintPause();
void SetHintPause(int32_t milliseconds);
/// Hides the hint and forgets the control it was for.
void CancelHint();
/// The text of the hint shown now, or empty.
const std::string &ShownHint();
/// Cancels the hint when it is for `control`, which is going.
void ForgetHintControl(TControl *control);
/// Follows the pointer onto `control` (null: none); the router calls it on every mouse move.
/// The hint is for `control` or, when it does not show hints, its nearest parent that does.
void HintMouseMove(TControl *control);

} // namespace platform
