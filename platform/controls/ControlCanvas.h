#pragma once
// Paints a control through its canvas for the length of one WM_PAINT (platform-private).

#include "platform/gdi/GdiHandles.h"

#include <functional>

namespace platform {

class TCanvas;
class TControl;

/// Points `canvas` at `dc` with the control's font and colour, runs `paint`, then lets go of
/// the context again, also when `paint` raises.
void PaintThroughCanvas(TCanvas &canvas, const TControl &control, HDC dc,
                        const std::function<void()> &paint);

} // namespace platform
