// Regions keep their shapes and are rasterised at use, so they stay exact in any transform.

#include "platform/gdiplus/Region.h"
#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/GraphicsObject.h"
#include "platform/gdiplus/PathObject.h"
#include "platform/gdiplus/RegionObject.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <optional>

namespace platform {
using gdiplus::Call;
using gdiplus::ValidCombineMode;

namespace {

/// The device rectangle a shape is when it is one with whole corners on the device: its pixels
/// are exactly those the rasteriser would give it, top-left inclusive, bottom-right exclusive.
std::optional<QRect> WholeRectangle(const QPainterPath &shape, const QTransform &toDevice) {
    if (shape.elementCount() != 5 || toDevice.type() > QTransform::TxScale ||
        !shape.elementAt(0).isMoveTo())
        return std::nullopt;
    QPointF c[5];
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element e = shape.elementAt(i);
        if (i > 0 && !e.isLineTo())
            return std::nullopt;
        c[i] = toDevice.map(QPointF(e.x, e.y));
        if (c[i].x() != std::floor(c[i].x()) || c[i].y() != std::floor(c[i].y()))
            return std::nullopt;
    }
    const bool levelFirst = c[0].y() == c[1].y() && c[1].x() == c[2].x() && c[2].y() == c[3].y() &&
                            c[3].x() == c[0].x();
    const bool uprightFirst = c[0].x() == c[1].x() && c[1].y() == c[2].y() &&
                              c[2].x() == c[3].x() && c[3].y() == c[0].y();
    if (c[4].x() != c[0].x() || c[4].y() != c[0].y() || !(levelFirst || uprightFirst))
        return std::nullopt;
    return QRectF(c[0], c[2]).normalized().toRect();
}

} // namespace

QRegion gdiplus::RasterizedShape(const QPainterPath &shape, const QTransform &toDevice,
                                 const QRect &bounds) {
    if (const std::optional<QRect> rect = WholeRectangle(shape, toDevice))
        return QRegion(rect->intersected(bounds));
    const QTransform transform = toDevice * gdiplus::PixelCentreShift(false);
    const QRect area = transform.map(shape).boundingRect().toAlignedRect().intersected(bounds);
    if (area.isEmpty())
        return QRegion();
    QImage mask(area.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setTransform(transform * QTransform::fromTranslate(-area.x(), -area.y()));
        painter.fillPath(shape, Qt::black);
    }
    std::vector<QRect> runs;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *row = mask.constScanLine(y);
        for (int x = 0; x < mask.width();) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.width() && row[x])
                ++x;
            runs.emplace_back(area.x() + start, area.y() + y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    return region;
}

QRegion GpRegion::Rasterized(const QTransform &toDevice, const QRect &bounds) const {
    QRegion region;
    for (const gdiplus::RegionStep &step : steps)
        region =
            gdiplus::Combined(region,
                              step.nested ? step.nested->Rasterized(toDevice, bounds)
                                          : gdiplus::RasterizedShape(step.shape, toDevice, bounds),
                              step.mode);
    return region;
}

bool GpRegion::Contains(QPointF point) const {
    bool inside = false;
    for (const gdiplus::RegionStep &step : steps)
        inside = gdiplus::Combined(
            inside, step.nested ? step.nested->Contains(point) : step.shape.contains(point),
            step.mode);
    return inside;
}

namespace {

Status Make(QPainterPath shape, GpRegion **region) {
    if (!region)
        return InvalidParameter;
    *region = new GpRegion{{{CombineModeReplace, std::move(shape), nullptr}}};
    return Ok;
}

Status CombineShape(GpRegion *region, const QPainterPath &shape, CombineMode mode) {
    if (!region || !ValidCombineMode(mode))
        return InvalidParameter;
    region->steps.push_back({mode, shape, nullptr});
    return Ok;
}

} // namespace

Status GdipCreateRegionRect(const GpRectF *rect, GpRegion **region) {
    return Call([&] {
        if (!rect || !std::isfinite(rect->X + rect->Y + rect->Width + rect->Height))
            return InvalidParameter;
        QPainterPath shape;
        shape.addRect(rect->X, rect->Y, rect->Width, rect->Height);
        return Make(shape, region);
    });
}

Status GdipCreateRegionPath(GpPath *path, GpRegion **region) {
    return Call([&] { return path ? Make(path->path, region) : InvalidParameter; });
}

Status GdipDeleteRegion(GpRegion *region) {
    return Call([&] {
        if (!region)
            return InvalidParameter;
        delete region;
        return Ok;
    });
}

Status GdipCombineRegionPath(GpRegion *region, GpPath *path, CombineMode combineMode) {
    return Call(
        [&] { return path ? CombineShape(region, path->path, combineMode) : InvalidParameter; });
}

Status GdipCombineRegionRegion(GpRegion *region, GpRegion *region2, CombineMode combineMode) {
    return Call([&] {
        if (!region || !region2 || !ValidCombineMode(combineMode))
            return InvalidParameter;
        region->steps.push_back(
            {combineMode, QPainterPath(), std::make_shared<const GpRegion>(*region2)});
        return Ok;
    });
}

Status GdipIsVisibleRegionPoint(GpRegion *region, float x, float y, GpGraphics *graphics,
                                BOOL *result) {
    return Call([&] {
        if (!region || !result)
            return InvalidParameter;
        if (gdiplus::Busy(graphics))
            return ObjectBusy;
        *result = region->Contains(QPointF(x, y));
        return Ok;
    });
}

} // namespace platform
