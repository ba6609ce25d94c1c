// The path wrapper: figures of lines, arcs, curves, shapes and text outlines.
#pragma once

#include "graphics/wrappers/GPObject.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/gdiplus/Path.h"

#include <string>

namespace graphics {

class TGPFontFamily;
class TGPStringFormat;

/// Owns one path.
class TGPGraphicsPath : public TGPObject<platform::GpPath> {
public:
    explicit TGPGraphicsPath(platform::FillMode fillMode = platform::FillModeAlternate);
    /// Takes over an existing path.
    explicit TGPGraphicsPath(platform::GpPath *nativePath) : TGPObject(nativePath, platform::Ok) {}
    ~TGPGraphicsPath() override;

    Status Reset();
    Status CloseFigure();
    Status AddLine(const TGPPointF &pt1, const TGPPointF &pt2);
    Status AddLine(float x1, float y1, float x2, float y2);
    Status AddLines(const TGPPoint *points, int32_t count);
    Status AddRectangle(const TGPRectF &rect);
    Status AddRectangle(const TGPRect &rect);
    Status AddArc(const TGPRectF &rect, float startAngle, float sweepAngle);
    Status AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle);
    Status AddEllipse(const TGPRectF &rect);
    Status AddEllipse(float x, float y, float width, float height);
    Status AddPie(const TGPRectF &rect, float startAngle, float sweepAngle);
    Status AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle);
    Status AddPolygon(const TGPPointF *points, int32_t count);
    Status AddPolygon(const TGPPoint *points, int32_t count);
    Status AddCurve(const TGPPointF *points, int32_t count);
    Status AddCurve(const TGPPoint *points, int32_t count);
    Status AddCurve(const TGPPoint *points, int32_t count, float tension);
    Status AddBezier(const TGPPointF &pt1, const TGPPointF &pt2, const TGPPointF &pt3,
                     const TGPPointF &pt4);
    Status AddBezier(const TGPPoint &pt1, const TGPPoint &pt2, const TGPPoint &pt3,
                     const TGPPoint &pt4);
    Status AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                     float y4);
    /// Glyph outlines of the text; nil family or format go as nil handles.
    Status AddString(const std::u16string &string_, int32_t length, const TGPFontFamily *family,
                     int32_t style, float emSize, const TGPRectF &layoutRect,
                     const TGPStringFormat *format);
};

} // namespace graphics
