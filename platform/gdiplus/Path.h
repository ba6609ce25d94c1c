#pragma once
// Paths: figures of lines, arcs, Bezier curves, shapes and text outlines, with their queries.

#include "platform/gdiplus/Types.h"

namespace platform {

// Creation and figures. Lines, arcs, curves and Beziers extend the open figure (joined to its
// end by a straight line); rectangles, ellipses, pies, polygons and text add closed figures.
Status GdipCreatePath(FillMode fillMode, GpPath **path);
Status GdipDeletePath(GpPath *path);
Status GdipResetPath(GpPath *path);
Status GdipClosePathFigure(GpPath *path);

// Segments, in world units; angles in degrees, clockwise; negative sweeps run anticlockwise.
Status GdipAddPathLine(GpPath *path, float x1, float y1, float x2, float y2);
Status GdipAddPathLine2I(GpPath *path, const GpPoint *points, int count);
Status GdipAddPathArc(GpPath *path, float x, float y, float width, float height, float startAngle,
                      float sweepAngle);
Status GdipAddPathBezier(GpPath *path, float x1, float y1, float x2, float y2, float x3, float y3,
                         float x4, float y4);
/// Cardinal splines through the points (tension 0.5 unless given).
Status GdipAddPathCurve(GpPath *path, const GpPointF *points, int count);
Status GdipAddPathCurveI(GpPath *path, const GpPoint *points, int count);
Status GdipAddPathCurve2I(GpPath *path, const GpPoint *points, int count, float tension);

// Closed figures.
Status GdipAddPathRectangle(GpPath *path, float x, float y, float width, float height);
Status GdipAddPathRectangleI(GpPath *path, int x, int y, int width, int height);
Status GdipAddPathEllipse(GpPath *path, float x, float y, float width, float height);
Status GdipAddPathPie(GpPath *path, float x, float y, float width, float height, float startAngle,
                      float sweepAngle);
Status GdipAddPathPolygon(GpPath *path, const GpPointF *points, int count);
Status GdipAddPathPolygonI(GpPath *path, const GpPoint *points, int count);
/// Glyph outlines of the text, em size in world units, laid out as drawn text is.
Status GdipAddPathString(GpPath *path, const WCHAR *string, int length, const GpFontFamily *family,
                         int style, float emSize, const GpRectF *layoutRect,
                         const GpStringFormat *format);

// Queries and flattening.
Status GdipGetPointCount(GpPath *path, int *count);
/// Bounds after the optional matrix; a pen widens them by half its width.
Status GdipGetPathWorldBounds(GpPath *path, GpRectF *bounds, const GpMatrix *matrix,
                              const GpPen *pen);
/// Whether the point lies inside by the path's fill rule (graphics may be null).
Status GdipIsVisiblePathPoint(GpPath *path, float x, float y, GpGraphics *graphics, BOOL *result);
/// Replaces curves by line segments within `flatness`, after the optional matrix.
Status GdipFlattenPath(GpPath *path, GpMatrix *matrix, float flatness);

} // namespace platform
