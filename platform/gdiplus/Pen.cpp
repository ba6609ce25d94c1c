// Pen handles; each pen owns a copy of its brush.

#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/PenObject.h"

#include <cmath>

namespace platform {
using gdiplus::Call;

namespace {

Status Make(const GpBrush &brush, float width, Unit unit, GpPen **pen) {
    // Any finite width is taken; one below a device pixel (negative too) draws a hairline.
    if (!pen || !std::isfinite(width) || unit < UnitWorld || unit > UnitMillimeter ||
        unit == UnitDisplay)
        return InvalidParameter;
    *pen = new GpPen{brush, width, unit};
    return Ok;
}

template <class Body> Status WithPen(GpPen *pen, Body body) {
    return Call([&] { return pen ? body(*pen) : InvalidParameter; });
}

} // namespace

Status GdipCreatePen1(ARGB color, float width, Unit unit, GpPen **pen) {
    return Call([&] { return Make(GpBrush{gdiplus::SolidFill{color}}, width, unit, pen); });
}

Status GdipCreatePen2(GpBrush *brush, float width, Unit unit, GpPen **pen) {
    return Call([&] { return brush ? Make(*brush, width, unit, pen) : InvalidParameter; });
}

Status GdipDeletePen(GpPen *pen) {
    return WithPen(pen, [](GpPen &p) {
        delete &p;
        return Ok;
    });
}

Status GdipSetPenDashStyle(GpPen *pen, DashStyle dashStyle) {
    return WithPen(pen, [&](GpPen &p) {
        if (dashStyle < DashStyleSolid || dashStyle > DashStyleCustom)
            return InvalidParameter;
        p.dashStyle = dashStyle;
        return Ok;
    });
}

Status GdipGetPenDashStyle(GpPen *pen, DashStyle *dashStyle) {
    return WithPen(pen, [&](GpPen &p) {
        if (!dashStyle)
            return InvalidParameter;
        *dashStyle = p.dashStyle;
        return Ok;
    });
}

Status GdipSetPenEndCap(GpPen *pen, int endCap) {
    return WithPen(pen, [&](GpPen &p) {
        const bool known = (endCap >= LineCapFlat && endCap <= LineCapTriangle) ||
                           (endCap >= LineCapNoAnchor && endCap <= LineCapArrowAnchor);
        if (!known)
            return InvalidParameter;
        p.endCap = endCap;
        return Ok;
    });
}

Status GdipGetPenFillType(GpPen *pen, int *type) {
    return WithPen(pen, [&](GpPen &p) {
        if (!type)
            return InvalidParameter;
        *type = int(p.brush.fill.index());
        return Ok;
    });
}

Status GdipGetPenBrushFill(GpPen *pen, GpBrush **brush) {
    return WithPen(pen, [&](GpPen &p) {
        if (!brush)
            return InvalidParameter;
        *brush = new GpBrush(p.brush);
        return Ok;
    });
}

} // namespace platform
