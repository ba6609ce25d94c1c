// Paths over QPainterPath. Arcs are built here from Bezier quarters, so zero and negative
// bounding sizes and sweeps in either direction need no special cases.

#include "platform/gdiplus/Path.h"
#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/GraphicsObject.h"
#include "platform/gdiplus/MatrixObject.h"
#include "platform/gdiplus/PathObject.h"
#include "platform/gdiplus/PenObject.h"
#include "platform/gdiplus/ShapeRules.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <vector>

namespace platform {
using gdiplus::AppendArc;
using gdiplus::Call;
using gdiplus::Shape;
using gdiplus::ShapeRefusal;

bool gdiplus::IsClosingLine(const QPainterPath &path, int i, QPointF figureStart) {
    const QPainterPath::Element e = path.elementAt(i);
    return e.isLineTo() && QPointF(e) == figureStart &&
           (i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo());
}

int gdiplus::PathPointCount(const QPainterPath &path) {
    int count = 0;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo())
            start = e;
        if (!IsClosingLine(path, i, start))
            ++count;
    }
    return count;
}

namespace {

bool Finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

/// Continues the open figure to `p` with a line, or starts a new figure at `p`.
void JoinTo(GpPath &p, QPointF point) {
    if (p.figureOpen)
        p.path.lineTo(point);
    else
        p.path.moveTo(point);
    p.figureOpen = true;
}

/// The parametric angle (radians, 0 to 2 pi) of the ellipse point seen at `degrees` from
/// the centre; elliptic arcs are measured by the true angle.
double ParametricAngle(double degrees, double rx, double ry) {
    const double radians = degrees * std::numbers::pi / 180.0;
    double t = rx == 0 || ry == 0
                   ? std::remainder(radians, 2 * std::numbers::pi)
                   : std::atan2(std::sin(radians) / std::abs(ry), std::cos(radians) / std::abs(rx));
    return t < 0 ? t + 2 * std::numbers::pi : t;
}

} // namespace

void gdiplus::AppendArc(GpPath &p, double x, double y, double w, double h, double start,
                        double sweep) {
    constexpr double turn = 2 * std::numbers::pi;
    sweep = std::clamp(sweep, -360.0, 360.0);
    const double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    const double t0 = ParametricAngle(start, rx, ry);
    double delta = ParametricAngle(start + sweep, rx, ry) - t0;
    if (std::abs(sweep) >= 360.0)
        delta = sweep > 0 ? turn : -turn;
    else if (sweep > 0 && delta < 0)
        delta += turn;
    else if (sweep < 0 && delta > 0)
        delta -= turn;
    const double t1 = t0 + delta;
    auto at = [&](double t) { return QPointF(cx + rx * std::cos(t), cy + ry * std::sin(t)); };
    JoinTo(p, at(t0));
    const int pieces = std::max(1, int(std::ceil(std::abs(t1 - t0) / (std::numbers::pi / 2))));
    const double step = (t1 - t0) / pieces;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        const double a = t0 + i * step, b = a + step;
        const QPointF c1(cx + rx * (std::cos(a) - k * std::sin(a)),
                         cy + ry * (std::sin(a) + k * std::cos(a)));
        const QPointF c2(cx + rx * (std::cos(b) + k * std::sin(b)),
                         cy + ry * (std::sin(b) - k * std::cos(b)));
        // A whole turn ends exactly where it began, so closing it adds no point.
        const bool wholeTurnEnd = i + 1 == pieces && std::abs(delta) == turn;
        p.path.cubicTo(c1, c2, wholeTurnEnd ? at(t0) : at(b));
    }
}

namespace {

/// Ends the open figure with a closing line.
void CloseFigure(GpPath &p) {
    if (p.figureOpen)
        p.path.closeSubpath();
    p.figureOpen = false;
}

/// Runs `add` on a valid path whose coordinates are finite, unless the shape is refused.
template <class Add>
Status Edit(GpPath *path, std::initializer_list<float> values, Add add,
            std::optional<Status> refusal = std::nullopt) {
    return Call([&] {
        if (!path || !Finite(values))
            return InvalidParameter;
        if (refusal)
            return *refusal;
        add(*path);
        return Ok;
    });
}

template <class Point> std::vector<QPointF> ToPoints(const Point *points, int count) {
    std::vector<QPointF> result;
    for (int i = 0; i < count; ++i)
        if (std::isfinite(float(points[i].X)) && std::isfinite(float(points[i].Y)))
            result.emplace_back(points[i].X, points[i].Y);
    return result;
}

/// Appends a run of points to the open figure.
template <class Point> Status AddLines(GpPath *path, const Point *points, int count) {
    return Call([&] {
        if (!path || !points)
            return InvalidParameter;
        if (auto refusal = ShapeRefusal(Shape::Lines, count))
            return *refusal;
        for (const QPointF &p : ToPoints(points, count))
            JoinTo(*path, p);
        return Ok;
    });
}

/// Adds a closed polygon figure.
template <class Point> Status AddPolygon(GpPath *path, const Point *points, int count) {
    return Call([&] {
        if (!path || !points)
            return InvalidParameter;
        if (auto refusal = ShapeRefusal(Shape::Polygon, count))
            return *refusal;
        CloseFigure(*path);
        for (const QPointF &p : ToPoints(points, count))
            JoinTo(*path, p);
        CloseFigure(*path);
        return Ok;
    });
}

/// Appends a cardinal spline through the points to the open figure.
template <class Point>
Status AddCurve(GpPath *path, const Point *points, int count, float tension) {
    return Call([&] {
        if (!path || !points || !std::isfinite(tension))
            return InvalidParameter;
        if (auto refusal = ShapeRefusal(Shape::Curve, count))
            return *refusal;
        const std::vector<QPointF> p = ToPoints(points, count);
        if (p.size() < 2)
            return InvalidParameter;
        JoinTo(*path, p.front());
        const double k = tension / 3.0;
        const size_t last = p.size() - 1;
        for (size_t i = 0; i < last; ++i) {
            const QPointF before = p[i == 0 ? 0 : i - 1], after = p[std::min(i + 2, last)];
            path->path.cubicTo(p[i] + k * (p[i + 1] - before), p[i + 1] - k * (after - p[i]),
                               p[i + 1]);
        }
        return Ok;
    });
}

} // namespace

Status GdipCreatePath(FillMode fillMode, GpPath **path) {
    return Call([&] {
        if (!path || (fillMode != FillModeAlternate && fillMode != FillModeWinding))
            return InvalidParameter;
        *path = new GpPath;
        (*path)->path.setFillRule(gdiplus::ToFillRule(fillMode));
        return Ok;
    });
}

Status GdipDeletePath(GpPath *path) {
    return Call([&] {
        if (!path)
            return InvalidParameter;
        delete path;
        return Ok;
    });
}

Status GdipResetPath(GpPath *path) {
    return Edit(path, {}, [](GpPath &p) {
        const Qt::FillRule rule = p.path.fillRule();
        p = GpPath{};
        p.path.setFillRule(rule);
    });
}

Status GdipClosePathFigure(GpPath *path) {
    return Edit(path, {}, CloseFigure);
}

Status GdipAddPathLine(GpPath *path, float x1, float y1, float x2, float y2) {
    return Edit(path, {x1, y1, x2, y2}, [&](GpPath &p) {
        JoinTo(p, QPointF(x1, y1));
        p.path.lineTo(x2, y2);
    });
}

Status GdipAddPathLine2I(GpPath *path, const GpPoint *points, int count) {
    return AddLines(path, points, count);
}

Status GdipAddPathArc(GpPath *path, float x, float y, float width, float height, float startAngle,
                      float sweepAngle) {
    return Edit(
        path, {x, y, width, height, startAngle, sweepAngle},
        [&](GpPath &p) { AppendArc(p, x, y, width, height, startAngle, sweepAngle); },
        ShapeRefusal(Shape::Arc, 0, width, height));
}

Status GdipAddPathBezier(GpPath *path, float x1, float y1, float x2, float y2, float x3, float y3,
                         float x4, float y4) {
    return Edit(path, {x1, y1, x2, y2, x3, y3, x4, y4}, [&](GpPath &p) {
        JoinTo(p, QPointF(x1, y1));
        p.path.cubicTo(x2, y2, x3, y3, x4, y4);
    });
}

Status GdipAddPathCurve(GpPath *path, const GpPointF *points, int count) {
    return AddCurve(path, points, count, 0.5f);
}

Status GdipAddPathCurveI(GpPath *path, const GpPoint *points, int count) {
    return AddCurve(path, points, count, 0.5f);
}

Status GdipAddPathCurve2I(GpPath *path, const GpPoint *points, int count, float tension) {
    return AddCurve(path, points, count, tension);
}

Status GdipAddPathRectangle(GpPath *path, float x, float y, float width, float height) {
    return Edit(
        path, {x, y, width, height},
        [&](GpPath &p) {
            CloseFigure(p);
            const QPointF corners[4] = {
                {x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
            for (const QPointF &c : corners)
                JoinTo(p, c);
            CloseFigure(p);
        },
        ShapeRefusal(Shape::Rectangle, 0, width, height));
}

Status GdipAddPathRectangleI(GpPath *path, int x, int y, int width, int height) {
    return GdipAddPathRectangle(path, float(x), float(y), float(width), float(height));
}

Status GdipAddPathEllipse(GpPath *path, float x, float y, float width, float height) {
    return Edit(path, {x, y, width, height}, [&](GpPath &p) {
        CloseFigure(p);
        AppendArc(p, x, y, width, height, 0, 360);
        CloseFigure(p);
    });
}

Status GdipAddPathPie(GpPath *path, float x, float y, float width, float height, float startAngle,
                      float sweepAngle) {
    return Edit(
        path, {x, y, width, height, startAngle, sweepAngle},
        [&](GpPath &p) {
            CloseFigure(p);
            JoinTo(p, QPointF(x + width / 2.0, y + height / 2.0));
            AppendArc(p, x, y, width, height, startAngle, sweepAngle);
            CloseFigure(p);
        },
        ShapeRefusal(Shape::Pie, 0, width, height));
}

Status GdipAddPathPolygon(GpPath *path, const GpPointF *points, int count) {
    return AddPolygon(path, points, count);
}

Status GdipAddPathPolygonI(GpPath *path, const GpPoint *points, int count) {
    return AddPolygon(path, points, count);
}

Status GdipGetPointCount(GpPath *path, int *count) {
    return Call([&] {
        if (!path || !count)
            return InvalidParameter;
        // Qt starts a path it has touched (a fill rule set) with a point of its own.
        const bool empty = path->path.isEmpty() && !path->figureOpen;
        *count = empty ? 0 : gdiplus::PathPointCount(path->path);
        return Ok;
    });
}

Status GdipGetPathWorldBounds(GpPath *path, GpRectF *bounds, const GpMatrix *matrix,
                              const GpPen *pen) {
    return Call([&] {
        if (!path || !bounds)
            return InvalidParameter;
        QPainterPath shape = matrix ? matrix->transform.map(path->path) : path->path;
        QRectF box = shape.boundingRect();
        if (pen && !shape.isEmpty()) {
            const double half = pen->width / 2;
            box.adjust(-half, -half, half, half);
        }
        *bounds = {float(box.x()), float(box.y()), float(box.width()), float(box.height())};
        return Ok;
    });
}

Status GdipIsVisiblePathPoint(GpPath *path, float x, float y, GpGraphics *graphics, BOOL *result) {
    return Call([&] {
        if (!path || !result)
            return InvalidParameter;
        if (gdiplus::Busy(graphics))
            return ObjectBusy;
        *result = std::isfinite(x) && std::isfinite(y) && path->path.contains(QPointF(x, y));
        return Ok;
    });
}

Status GdipFlattenPath(GpPath *path, GpMatrix *matrix, float) {
    return Call([&] {
        if (!path)
            return InvalidParameter;
        const QTransform transform = matrix ? matrix->transform : QTransform();
        QPainterPath flat;
        flat.setFillRule(path->path.fillRule());
        for (const QPolygonF &figure : path->path.toSubpathPolygons(transform)) {
            flat.addPolygon(figure);
            if (figure.size() > 2 && figure.isClosed())
                flat.closeSubpath();
        }
        path->path = flat;
        path->figureOpen = false;
        return Ok;
    });
}

} // namespace platform
