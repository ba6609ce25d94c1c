#pragma once
// The object behind a path handle: a QPainterPath and whether its last figure is still open.
// Internal.

#include "platform/gdiplus/Types.h"

#include <QPainterPath>

struct platform::GpPath {
    QPainterPath path;
    /// An open figure takes the next line, arc, curve or Bezier; a closed one starts anew.
    bool figureOpen = false;
};

namespace platform::gdiplus {

/// Qt's fill rule for a fill mode.
inline Qt::FillRule ToFillRule(FillMode mode) {
    return mode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill;
}

/// Appends an elliptic arc in the bounding box (degrees, clockwise; sizes and sweeps of any
/// sign) to the open figure, or starts a figure with it.
void AppendArc(GpPath &path, double x, double y, double w, double h, double start, double sweep);

/// Whether element `i` is the line back to the figure's first point that closing added.
bool IsClosingLine(const QPainterPath &path, int i, QPointF figureStart);

/// Number of points a path holds (Bezier control points included, closing points not).
int PathPointCount(const QPainterPath &path);

} // namespace platform::gdiplus
