// Filling and stroking shapes on a drawing surface.

#include "platform/gdiplus/GraphicsObject.h"
#include "platform/gdiplus/Painting.h"
#include "platform/gdiplus/PathObject.h"
#include "platform/gdiplus/ShapeRules.h"

#include <cmath>
#include <initializer_list>
#include <optional>

namespace platform {
using namespace gdiplus;

namespace {

bool Finite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

/// Fills a world shape with the brush, or answers why not: a missing brush first, then the
/// shape's refusal by the shape rules.
Status FillWith(GpGraphics &graphics, GpBrush *brush, const QPainterPath &shape,
                std::optional<Status> refusal = std::nullopt) {
    if (!brush)
        return InvalidParameter;
    if (refusal)
        return *refusal;
    if (!graphics.Attach())
        return WrongState;
    PaintScope scope(graphics, Placement::Vector);
    FillShape(scope, brush->fill, shape);
    return Ok;
}

/// Strokes a world shape with the pen, or answers why not: a missing pen first, then the
/// shape's refusal by the shape rules.
Status StrokeWith(GpGraphics &graphics, GpPen *pen, const QPainterPath &shape,
                  std::optional<Status> refusal = std::nullopt) {
    if (!pen)
        return InvalidParameter;
    if (refusal)
        return *refusal;
    if (!graphics.Attach())
        return WrongState;
    PaintScope scope(graphics, Placement::Vector);
    StrokeShape(scope, *pen, shape);
    return Ok;
}

QPainterPath RectanglePath(float x, float y, float width, float height) {
    QPainterPath path;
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
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!points || (fillMode != FillModeAlternate && fillMode != FillModeWinding))
            return InvalidParameter;
        if (auto refusal = ShapeRefusal(Shape::Polygon, count))
            return *refusal;
        for (int i = 0; i < count; ++i)
            if (!Finite({float(points[i].X), float(points[i].Y)}))
                return InvalidParameter;
        return FillWith(g, brush, PolygonPath(points, count, fillMode));
    });
}

} // namespace

Status GdipGraphicsClear(GpGraphics *graphics, ARGB color) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!g.Attach())
            return WrongState;
        PaintScope scope(g, Placement::Grid, Compositing::Copy);
        scope.painter.setTransform(QTransform());
        scope.painter.setCompositionMode(QPainter::CompositionMode_Source);
        scope.painter.fillRect(g.deviceBounds, QColor::fromRgba(color));
        return Ok;
    });
}

Status GdipDrawPath(GpGraphics *graphics, GpPen *pen, GpPath *path) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        return path ? StrokeWith(g, pen, path->path) : InvalidParameter;
    });
}

Status GdipFillPath(GpGraphics *graphics, GpBrush *brush, GpPath *path) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        return path ? FillWith(g, brush, path->path) : InvalidParameter;
    });
}

Status GdipDrawLine(GpGraphics *graphics, GpPen *pen, float x1, float y1, float x2, float y2) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!Finite({x1, y1, x2, y2}))
            return InvalidParameter;
        QPainterPath line(QPointF(x1, y1));
        line.lineTo(x2, y2);
        return StrokeWith(g, pen, line);
    });
}

Status GdipDrawRectangle(GpGraphics *graphics, GpPen *pen, float x, float y, float width,
                         float height) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!Finite({x, y, width, height}))
            return InvalidParameter;
        return StrokeWith(g, pen, RectanglePath(x, y, width, height),
                          ShapeRefusal(Shape::Rectangle, 0, width, height));
    });
}

Status GdipFillRectangle(GpGraphics *graphics, GpBrush *brush, float x, float y, float width,
                         float height) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!Finite({x, y, width, height}))
            return InvalidParameter;
        return FillWith(g, brush, RectanglePath(x, y, width, height),
                        ShapeRefusal(Shape::Rectangle, 0, width, height));
    });
}

Status GdipDrawArc(GpGraphics *graphics, GpPen *pen, float x, float y, float width, float height,
                   float startAngle, float sweepAngle) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!Finite({x, y, width, height, startAngle, sweepAngle}))
            return InvalidParameter;
        if (auto refusal = ShapeRefusal(Shape::Arc, 0, width, height))
            return *refusal;
        return StrokeWith(g, pen, ArcPath(x, y, width, height, startAngle, sweepAngle, false));
    });
}

Status GdipDrawEllipse(GpGraphics *graphics, GpPen *pen, float x, float y, float width,
                       float height) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!Finite({x, y, width, height}))
            return InvalidParameter;
        return StrokeWith(g, pen, ArcPath(x, y, width, height, 0, 360, true),
                          ShapeRefusal(Shape::Ellipse, 0, width, height));
    });
}

Status GdipDrawEllipseI(GpGraphics *graphics, GpPen *pen, int x, int y, int width, int height) {
    return GdipDrawEllipse(graphics, pen, float(x), float(y), float(width), float(height));
}

Status GdipFillEllipse(GpGraphics *graphics, GpBrush *brush, float x, float y, float width,
                       float height) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!Finite({x, y, width, height}))
            return InvalidParameter;
        return FillWith(g, brush, ArcPath(x, y, width, height, 0, 360, true),
                        ShapeRefusal(Shape::Ellipse, 0, width, height));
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
