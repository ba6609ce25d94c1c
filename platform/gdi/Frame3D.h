// Raised and sunken frames of the standard controls.
#pragma once

#include "platform/gdi/Color.h"
#include "platform/gdi/Rect.h"

namespace platform {

class TCanvas;

/// Draws `width` one-pixel rings inside `rect`, top and left in `topColor`, bottom and right in
/// `bottomColor`, and shrinks `rect` by them.
void Frame3D(TCanvas &canvas, TRect &rect, TColor topColor, TColor bottomColor, int width);

} // namespace platform
