#include "graphics/wrappers/GPPath.h"

#include "graphics/wrappers/GPFont.h"
#include "graphics/wrappers/GPStringFormat.h"

namespace graphics {

using namespace platform;

namespace {

// The float and integer point arrays have the native layouts.
const GpPointF *Points(const TGPPointF *points) {
    return reinterpret_cast<const GpPointF *>(points);
}
const GpPoint *Points(const TGPPoint *points) {
    return reinterpret_cast<const GpPoint *>(points);
}

} // namespace

TGPGraphicsPath::TGPGraphicsPath(FillMode fillMode) {
    lastResult = GdipCreatePath(fillMode, &native_);
}

TGPGraphicsPath::~TGPGraphicsPath() {
    GdipDeletePath(native_);
}

Status TGPGraphicsPath::Reset() {
    return SetStatus(GdipResetPath(native_));
}

Status TGPGraphicsPath::CloseFigure() {
    return SetStatus(GdipClosePathFigure(native_));
}

Status TGPGraphicsPath::AddLine(const TGPPointF &pt1, const TGPPointF &pt2) {
    return AddLine(pt1.X, pt1.Y, pt2.X, pt2.Y);
}

Status TGPGraphicsPath::AddLine(float x1, float y1, float x2, float y2) {
    return SetStatus(GdipAddPathLine(native_, x1, y1, x2, y2));
}

Status TGPGraphicsPath::AddLines(const TGPPoint *points, int32_t count) {
    return SetStatus(GdipAddPathLine2I(native_, Points(points), count));
}

Status TGPGraphicsPath::AddRectangle(const TGPRectF &rect) {
    return SetStatus(GdipAddPathRectangle(native_, rect.X, rect.Y, rect.Width, rect.Height));
}

Status TGPGraphicsPath::AddRectangle(const TGPRect &rect) {
    return SetStatus(GdipAddPathRectangleI(native_, rect.X, rect.Y, rect.Width, rect.Height));
}

Status TGPGraphicsPath::AddArc(const TGPRectF &rect, float startAngle, float sweepAngle) {
    return AddArc(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status TGPGraphicsPath::AddArc(float x, float y, float width, float height, float startAngle,
                               float sweepAngle) {
    return SetStatus(GdipAddPathArc(native_, x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphicsPath::AddEllipse(const TGPRectF &rect) {
    return AddEllipse(rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphicsPath::AddEllipse(float x, float y, float width, float height) {
    return SetStatus(GdipAddPathEllipse(native_, x, y, width, height));
}

Status TGPGraphicsPath::AddPie(const TGPRectF &rect, float startAngle, float sweepAngle) {
    return AddPie(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status TGPGraphicsPath::AddPie(float x, float y, float width, float height, float startAngle,
                               float sweepAngle) {
    return SetStatus(GdipAddPathPie(native_, x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphicsPath::AddPolygon(const TGPPointF *points, int32_t count) {
    return SetStatus(GdipAddPathPolygon(native_, Points(points), count));
}

Status TGPGraphicsPath::AddPolygon(const TGPPoint *points, int32_t count) {
    return SetStatus(GdipAddPathPolygonI(native_, Points(points), count));
}

Status TGPGraphicsPath::AddCurve(const TGPPointF *points, int32_t count) {
    return SetStatus(GdipAddPathCurve(native_, Points(points), count));
}

Status TGPGraphicsPath::AddCurve(const TGPPoint *points, int32_t count) {
    return SetStatus(GdipAddPathCurveI(native_, Points(points), count));
}

Status TGPGraphicsPath::AddCurve(const TGPPoint *points, int32_t count, float tension) {
    return SetStatus(GdipAddPathCurve2I(native_, Points(points), count, tension));
}

Status TGPGraphicsPath::AddBezier(const TGPPointF &pt1, const TGPPointF &pt2, const TGPPointF &pt3,
                                  const TGPPointF &pt4) {
    return AddBezier(pt1.X, pt1.Y, pt2.X, pt2.Y, pt3.X, pt3.Y, pt4.X, pt4.Y);
}

Status TGPGraphicsPath::AddBezier(const TGPPoint &pt1, const TGPPoint &pt2, const TGPPoint &pt3,
                                  const TGPPoint &pt4) {
    return AddBezier(float(pt1.X), float(pt1.Y), float(pt2.X), float(pt2.Y), float(pt3.X),
                     float(pt3.Y), float(pt4.X), float(pt4.Y));
}

Status TGPGraphicsPath::AddBezier(float x1, float y1, float x2, float y2, float x3, float y3,
                                  float x4, float y4) {
    return SetStatus(GdipAddPathBezier(native_, x1, y1, x2, y2, x3, y3, x4, y4));
}

Status TGPGraphicsPath::AddString(const std::u16string &string_, int32_t length,
                                  const TGPFontFamily *family, int32_t style, float emSize,
                                  const TGPRectF &layoutRect, const TGPStringFormat *format) {
    const GpRectF rect = ToGp(layoutRect);
    return SetStatus(GdipAddPathString(native_, string_.c_str(), length, NativeOf(family), style,
                                       emSize, &rect, NativeOf(format)));
}

} // namespace graphics
