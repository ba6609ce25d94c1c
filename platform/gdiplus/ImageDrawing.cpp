// Drawing images on surfaces, on the pixel grid.

#include "platform/gdiplus/GraphicsObject.h"
#include "platform/gdiplus/ImageAttributesObject.h"
#include "platform/gdiplus/ImageBands.h"
#include "platform/gdiplus/ImageObject.h"
#include "platform/gdiplus/Painting.h"
#include "platform/ui/FarLimit.h"

#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace platform {
using namespace gdiplus;

namespace {

std::atomic<uint64_t> imageBandsDrawn{0};

/// The pixels of a source rectangle reaching beyond the image, filled in by the attributes'
/// wrap mode: the image repeated (mirrored for flips), or the wrap colour when clamped. Null
/// when too large to hold.
QImage WrappedSource(const QImage &image, const QRect &source, const GpImageAttributes &a) {
    constexpr qint64 maxPixels = qint64(1) << 26;
    if (qint64(source.width()) * source.height() > maxPixels)
        return QImage();
    QImage pixels(source.size(), QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull())
        return pixels;
    pixels.fill(a.wrapMode == WrapModeClamp ? qPremultiply(a.wrapColor) : 0u);
    QPainter painter(&pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (a.wrapMode == WrapModeClamp) {
        painter.drawImage(-source.topLeft(), image);
    } else {
        QBrush tiles(
            WrappedTile(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), a.wrapMode));
        tiles.setTransform(QTransform::fromTranslate(-source.x(), -source.y()));
        painter.fillRect(pixels.rect(), tiles);
    }
    return pixels;
}

/// Whether a value is a whole number.
bool Whole(qreal v) {
    return v == std::floor(v);
}

/// The part of the painter's reach, in its frame without a world transform, that drawing can
/// change: the device, narrowed by the clip when there is one.
QRectF ReachableArea(QPainter &painter) {
    const QTransform world = painter.transform();
    painter.setTransform(QTransform());
    // Without a world transform what is left is the fixed map from this frame to the device.
    const QTransform toDevice = painter.deviceTransform();
    QRectF reach = toDevice.inverted().mapRect(
        QRectF(0, 0, painter.device()->width(), painter.device()->height()));
    if (painter.hasClipping())
        reach = reach.intersected(painter.clipBoundingRect());
    painter.setTransform(world);
    return reach;
}

/// Paints `paint` over the destination rectangle with the painter's settings. Qt hands a fill
/// of 96 or more spans to its thread pool and waits for it, which on a busy machine costs more
/// than the fill; every span is computed on its own, so the same pixels come out of a paint
/// split into bands of rows with fewer spans each.
template <class Paint>
void PaintInBands(QPainter &painter, const QRectF &destination, const Paint &paint) {
    if (painter.deviceTransform().type() > QTransform::TxScale) {
        paint();
        return;
    }
    // An anti-aliased rectangle gives at most three spans a row.
    constexpr int bandRows = 95 / 3;
    // Clipped with no world transform, where the painter's units differ from the device's by a
    // whole-pixel offset at most, so a band holds exactly its rows. Only rows that can change
    // are walked: the destination may reach far beyond the device.
    const QTransform world = painter.transform();
    const QRectF reach = ReachableArea(painter);
    const QRectF shown = world.mapRect(destination).intersected(reach);
    if (shown.isEmpty())
        return;
    const QRect rows = shown.toAlignedRect();
    for (int y = rows.top(); y <= rows.bottom(); y += bandRows) {
        painter.save();
        painter.setTransform(QTransform());
        painter.setClipRect(QRect(rows.left(), y, rows.width(), bandRows), Qt::IntersectClip);
        painter.setTransform(world);
        paint();
        painter.restore();
        imageBandsDrawn.fetch_add(1, std::memory_order_relaxed);
    }
}

/// Draws the source part of the pixels into the destination rectangle. A copy onto whole pixels
/// is not filtered at all, so it goes without filtering, which lets Qt blend it directly where
/// it can.
void DrawPixels(QPainter &painter, const QRectF &destination, const QImage &pixels,
                const QRectF &source) {
    const QTransform device = painter.deviceTransform();
    const QRectF onDevice = device.mapRect(destination);
    if (device.type() <= QTransform::TxTranslate && onDevice.size() == source.size() &&
        Whole(onDevice.x()) && Whole(onDevice.y()))
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    PaintInBands(painter, destination, [&] { painter.drawImage(destination, pixels, source); });
}

/// Whether a destination at these device coordinates lies within the far limit, where Qt's
/// raster engine, which rounds a drawn rectangle to whole pixels in int, takes it as it is.
bool WithinFarLimit(const QRectF &onDevice) {
    constexpr qreal limit = qreal(kFarPixels);
    return std::abs(onDevice.left()) <= limit && std::abs(onDevice.right()) <= limit &&
           std::abs(onDevice.top()) <= limit && std::abs(onDevice.bottom()) <= limit;
}

/// The pixels of `area`, in source pixels, with the image's edge repeated beyond it, as a
/// filtered draw takes the edge there.
QImage EdgeExtended(const QImage &pixels, const QRect &area) {
    const QRect inside = area.intersected(pixels.rect());
    const QImage part = pixels.copy(inside).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage extended(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < area.height(); ++y) {
        const int from = std::clamp(area.top() + y, inside.top(), inside.bottom()) - inside.top();
        const auto *row = reinterpret_cast<const QRgb *>(part.constScanLine(from));
        auto *to = reinterpret_cast<QRgb *>(extended.scanLine(y));
        for (int x = 0; x < area.width(); ++x)
            to[x] = row[std::clamp(area.left() + x, inside.left(), inside.right()) - inside.left()];
    }
    return extended;
}

/// Draws a destination reaching beyond the far limit, whose coordinates Qt cannot take, by
/// filling only its part that can show on the device (a pixel more on each side; turned or
/// sheared, the destination's upright rectangle around it) with the few source pixels that
/// part samples, a neighbour more on each side for filtering, placed where the whole
/// destination puts them.
void DrawFar(PaintScope &scope, const QRectF &destination, const QImage &pixels) {
    bool invertible = false;
    const QTransform fromDevice = scope.graphics.ToDevice().inverted(&invertible);
    const QRectF reach = QRectF(scope.graphics.deviceBounds).adjusted(-1, -1, 1, 1);
    const QRectF shown = fromDevice.mapRect(reach).intersected(destination);
    if (!invertible || shown.isEmpty())
        return;
    const double kx = destination.width() / pixels.width();
    const double ky = destination.height() / pixels.height();
    const QRectF sampled((shown.x() - destination.x()) / kx, (shown.y() - destination.y()) / ky,
                         shown.width() / kx, shown.height() / ky);
    const QRect area(
        QPoint(int(std::floor(sampled.left() - 0.5)), int(std::floor(sampled.top() - 0.5))),
        QPoint(int(std::ceil(sampled.right() + 0.5)) - 1,
               int(std::ceil(sampled.bottom() + 0.5)) - 1));
    QBrush tiles(EdgeExtended(pixels, area));
    tiles.setTransform(
        QTransform(kx, 0, 0, ky, destination.x() + area.x() * kx, destination.y() + area.y() * ky));
    QPainter &painter = scope.painter;
    PaintInBands(painter, shown, [&] { painter.fillRect(shown, tiles); });
}

/// Draws the source part of the image into the destination rectangle (world units).
Status Draw(GpGraphics &graphics, GpImage *image, QRectF destination, const QRectF &source,
            const GpImageAttributes *attributes) {
    if (!image)
        return InvalidParameter;
    if (!std::isfinite(destination.x() + destination.y() + destination.width() +
                       destination.height() + source.x() + source.y() + source.width() +
                       source.height()))
        return InvalidParameter;
    const QRect aligned = source.toAlignedRect();
    const QRect part = aligned.intersected(image->pixels.rect());
    if (part.isEmpty() || destination.isEmpty())
        return Ok;
    if (!graphics.Attach())
        return WrongState;
    const bool far = !WithinFarLimit(graphics.ToDevice().mapRect(destination));
    QImage wrapped;
    if (attributes && part != aligned)
        wrapped = WrappedSource(image->pixels, aligned, *attributes);
    // A part of its own, so scaling pads with its edge rather than its neighbours.
    QImage pixels = !wrapped.isNull()              ? wrapped
                    : part == image->pixels.rect() ? image->pixels
                                                   : image->pixels.copy(part);
    if (attributes)
        pixels = attributes->Applied(pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    PaintScope scope(graphics, Placement::Grid);
    if (far)
        DrawFar(scope, destination, pixels);
    else
        DrawPixels(scope.painter, destination, pixels, QRectF(pixels.rect()));
    return Ok;
}

/// Source pixels per unit, at the 96 dots per inch images are taken to have; 0 for the units
/// a source rectangle is not given in here.
double PixelsPer(Unit unit) {
    switch (unit) {
    case UnitPixel:
        return 1;
    case UnitPoint:
        return 96.0 / 72;
    case UnitInch:
        return 96;
    case UnitDocument:
        return 96.0 / 300;
    case UnitMillimeter:
        return 96 / 25.4;
    default:
        return 0;
    }
}

} // namespace

uint64_t gdiplus::ImageBandsDrawn() {
    return imageBandsDrawn.load(std::memory_order_relaxed);
}

Status GdipDrawImageI(GpGraphics *graphics, GpImage *image, int x, int y) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!image)
            return InvalidParameter;
        const QRectF whole(image->pixels.rect());
        return Draw(g, image, whole.translated(x, y), whole, nullptr);
    });
}

Status GdipDrawImageRect(GpGraphics *graphics, GpImage *image, float x, float y, float width,
                         float height) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!image)
            return InvalidParameter;
        return Draw(g, image, QRectF(x, y, width, height), QRectF(image->pixels.rect()), nullptr);
    });
}

Status GdipDrawImageRectRect(GpGraphics *graphics, GpImage *image, float dstx, float dsty,
                             float dstwidth, float dstheight, float srcx, float srcy,
                             float srcwidth, float srcheight, Unit srcUnit,
                             const GpImageAttributes *imageAttributes, DrawImageAbort, void *) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        const double scale = PixelsPer(srcUnit);
        if (scale == 0)
            return image ? NotImplemented : InvalidParameter;
        // To a thousandth of a pixel, so whole pixels given in another unit stay whole.
        auto pixels = [&](float v) { return std::round(v * scale * 1000) / 1000; };
        return Draw(g, image, QRectF(dstx, dsty, dstwidth, dstheight),
                    QRectF(pixels(srcx), pixels(srcy), pixels(srcwidth), pixels(srcheight)),
                    imageAttributes);
    });
}

} // namespace platform
