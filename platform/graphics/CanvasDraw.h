// Drawing graphics on a canvas: at their own size or stretched into a rectangle.
#pragma once

#include "platform/gdi/Rect.h"

#include <QImage>

namespace platform {

class TCanvas;
class TGraphic;

/// Draws the graphic at its own size with its top-left corner at (x, y).
void Draw(TCanvas &canvas, int32_t x, int32_t y, TGraphic &graphic);
/// Draws the graphic stretched into `rect`.
void StretchDraw(TCanvas &canvas, const TRect &rect, TGraphic &graphic);

/// Draws an image stretched into `rect` of the canvas's device context (for the formats' Draw).
void DrawImage(TCanvas &canvas, const TRect &rect, const QImage &image);

} // namespace platform
