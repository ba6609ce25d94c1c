#pragma once
// Filling and stroking world shapes with brushes and pens inside a paint scope. Internal.

#include "platform/gdiplus/BrushObject.h"
#include "platform/gdiplus/GraphicsObject.h"
#include "platform/gdiplus/PenObject.h"

#include <QPainterPath>

namespace platform::gdiplus {

/// The Qt brush of every fill but path gradients (which need the area they cover); a clamped
/// texture also clips the painter to its image.
QBrush PlainBrushOf(PaintScope &scope, const Fill &fill);

/// The repeating unit of an image tiled in a wrap mode: mirrored copies beside it for flips.
QImage WrappedTile(const QImage &image, WrapMode wrapMode);

/// Fills a shape in world units with the fill.
void FillShape(PaintScope &scope, const Fill &fill, const QPainterPath &shape);

/// Strokes a shape in world units with the pen.
void StrokeShape(PaintScope &scope, const GpPen &pen, const QPainterPath &shape);

} // namespace platform::gdiplus
