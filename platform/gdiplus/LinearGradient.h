#pragma once
// Geometry and colour ramps of linear gradient brushes. Internal.

#include "platform/gdiplus/BrushObject.h"

#include <QLinearGradient>
#include <QRectF>

namespace platform::gdiplus {

/// A gradient over `rect` at `angle` degrees clockwise from the x axis: t = 0 on the line
/// through the corner that lies furthest back along the direction, t = 1 through the opposite
/// corner. A scalable angle is taken in the unit square and stretched with the rectangle.
LinearFill LinearOverRect(const QRectF &rect, ARGB color1, ARGB color2, double angle, bool scalable,
                          WrapMode wrapMode);

/// The Qt gradient of a linear fill (stops, gamma, spread).
QLinearGradient LinearGradientOf(const LinearFill &fill);

} // namespace platform::gdiplus
