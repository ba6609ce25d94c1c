#pragma once
// The dotted rectangle a focused standard control draws around its focused part.

#include "platform/gdi/Rect.h"

namespace platform {

class TCanvas;

/// Draws the dotted focus outline just inside `rect`, leaving what is inside it.
void DrawFocusRect(TCanvas &canvas, const TRect &rect);

} // namespace platform
