// Filling and stroking shapes on a drawing surface.

#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Painting.h"
#include "platform/gdiplus/PathObject.h"

#include <cmath>
#include <initializer_list>

namespace platform {
using namespace gdiplus;

namespace {

bool Finite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

/// Fills a world shape with the brush, or answers why not.
Status FillWith(GpGraphics *graphics, GpBrush *brush, const QPainterPath &shape) {
    if (!graphics || !brush)
        return InvalidParameter;
    if (!graphics->Attach())
        return WrongState;
    PaintScope scope(*graphics, Placement::Vector);
    FillShape(scope, brush->fill, shape);
    return Ok;
}

/// Strokes a world shape with the pen, or answers why not.
Status StrokeWith(GpGraphics *graphics, GpPen *pen, const QPainterPath &shape) {
    if (!graphics || !pen)
        return InvalidParameter;
    if (!graphics->Attach())
        return WrongState;
    PaintScope scope(*graphics, Placement::Vector);
    StrokeShape(scope, *pen, shape);
    return Ok;
}

QPainterPath RectanglePath(float x, float y, float width, float height) {
    QPainterPath path;
    if (width > 0 && height > 0)
        path.addRect(x, y, width, height);
    return path;
}

/// An elliptic arc or whole ellipse as a path (one open figure, or a closed one).
QPainterPath ArcPath(float x, float y, float width, float height, float start, float sweep,
                     bool close) {
    GpPath path;
    AppendArc(path, x, y, width, height, start, sweep);
    if (close)
        path.path.closeSubpath();
    return path.path;
}

template <class Point> QPainterPath PolygonPath(const Point *points, int count, FillMode fillMode) {
    QPainterPath path;
    path.setFillRule(ToFillRule(fillMode));
    QPolygonF polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPointF(points[i].X, points[i].Y);
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

template <class Point>
Status FillPolygon(GpGraphics *graphics, GpBrush *brush, const Point *points, int count,
                   FillMode fillMode) {
    return Call([&] {
        if (!points || count < 0 || (fillMode != FillModeAlternate && fillMode != FillModeWinding))
            return InvalidParameter;
        for (int i = 0; i < count; ++i)
            if (!Finite({float(points[i].X), float(points[i].Y)}))
                return InvalidParameter;
        return FillWith(graphics, brush, PolygonPath(points, count, fillMode));
    });
}

} // namespace

Status GdipGraphicsClear(GpGraphics *graphics, ARGB color) {
    return Call([&] {
        if (!graphics)
            return InvalidParameter;
        if (!graphics->Attach())
            return WrongState;
        PaintScope scope(*graphics, Placement::Grid);
        scope.painter.setTransform(QTransform());
        scope.painter.setCompositionMode(QPainter::CompositionMode_Source);
        scope.painter.fillRect(graphics->deviceBounds, QColor::fromRgba(color));
        return Ok;
    });
}

Status GdipDrawPath(GpGraphics *graphics, GpPen *pen, GpPath *path) {
    return Call([&] { return path ? StrokeWith(graphics, pen, path->path) : InvalidParameter; });
}

Status GdipFillPath(GpGraphics *graphics, GpBrush *brush, GpPath *path) {
    return Call([&] { return path ? FillWith(graphics, brush, path->path) : InvalidParameter; });
}

Status GdipDrawLine(GpGraphics *graphics, GpPen *pen, float x1, float y1, float x2, float y2) {
    return Call([&] {
        if (!Finite({x1, y1, x2, y2}))
            return InvalidParameter;
        QPainterPath line(QPointF(x1, y1));
        line.lineTo(x2, y2);
        return StrokeWith(graphics, pen, line);
    });
}

Status GdipDrawRectangle(GpGraphics *graphics, GpPen *pen, float x, float y, float width,
                         float height) {
    return Call([&] {
        if (!Finite({x, y, width, height}))
            return InvalidParameter;
        return StrokeWith(graphics, pen, RectanglePath(x, y, width, height));
    });
}

Status GdipFillRectangle(GpGraphics *graphics, GpBrush *brush, float x, float y, float width,
                         float height) {
    return Call([&] {
        if (!Finite({x, y, width, height}))
            return InvalidParameter;
        return FillWith(graphics, brush, RectanglePath(x, y, width, height));
    });
}

Status GdipDrawArc(GpGraphics *graphics, GpPen *pen, float x, float y, float width, float height,
                   float startAngle, float sweepAngle) {
    return Call([&] {
        if (!Finite({x, y, width, height, startAngle, sweepAngle}))
            return InvalidParameter;
        return StrokeWith(graphics, pen,
                          ArcPath(x, y, width, height, startAngle, sweepAngle, false));
    });
}

Status GdipDrawEllipse(GpGraphics *graphics, GpPen *pen, float x, float y, float width,
                       float height) {
    return Call([&] {
        if (!Finite({x, y, width, height}))
            return InvalidParameter;
        return StrokeWith(graphics, pen, ArcPath(x, y, width, height, 0, 360, true));
    });
}

Status GdipDrawEllipseI(GpGraphics *graphics, GpPen *pen, int x, int y, int width, int height) {
    return GdipDrawEllipse(graphics, pen, float(x), float(y), float(width), float(height));
}

Status GdipFillEllipse(GpGraphics *graphics, GpBrush *brush, float x, float y, float width,
                       float height) {
    return Call([&] {
        if (!Finite({x, y, width, height}))
            return InvalidParameter;
        return FillWith(graphics, brush, ArcPath(x, y, width, height, 0, 360, true));
    });
}

Status GdipFillEllipseI(GpGraphics *graphics, GpBrush *brush, int x, int y, int width, int height) {
    return GdipFillEllipse(graphics, brush, float(x), float(y), float(width), float(height));
}

Status GdipFillPolygon(GpGraphics *graphics, GpBrush *brush, const GpPointF *points, int count,
                       FillMode fillMode) {
    return FillPolygon(graphics, brush, points, count, fillMode);
}

Status GdipFillPolygonI(GpGraphics *graphics, GpBrush *brush, const GpPoint *points, int count,
                        FillMode fillMode) {
    return FillPolygon(graphics, brush, points, count, fillMode);
}

} // namespace platform
