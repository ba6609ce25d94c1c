// Brushes become Qt brushes, except path gradients, which our rasteriser renders into an image
// brush covering the shape.

#include "platform/gdiplus/Painting.h"
#include "platform/gdiplus/HatchPatterns.h"
#include "platform/gdiplus/LinearGradient.h"
#include "platform/gdiplus/PathGradientRaster.h"

#include <cmath>

namespace platform::gdiplus {

QImage WrappedTile(const QImage &image, WrapMode wrapMode) {
    const bool flipX = wrapMode == WrapModeTileFlipX || wrapMode == WrapModeTileFlipXY;
    const bool flipY = wrapMode == WrapModeTileFlipY || wrapMode == WrapModeTileFlipXY;
    if (!flipX && !flipY)
        return image;
    const int w = image.width(), h = image.height();
    QImage tile(w * (flipX ? 2 : 1), h * (flipY ? 2 : 1), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&tile);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
    if (flipX)
        painter.drawImage(w, 0, image.mirrored(true, false));
    if (flipY)
        painter.drawImage(0, h, image.mirrored(false, true));
    if (flipX && flipY)
        painter.drawImage(w, h, image.mirrored(true, true));
    return tile;
}

QBrush PlainBrushOf(PaintScope &scope, const Fill &fill) {
    QPainter &painter = scope.painter;
    if (const auto *solid = std::get_if<SolidFill>(&fill))
        return QBrush(QColor::fromRgba(solid->color));
    if (const auto *hatch = std::get_if<HatchFill>(&fill)) {
        QBrush brush(HatchTile(hatch->style, hatch->foreColor, hatch->backColor));
        // Anchored at the device origin, whatever the world transform.
        brush.setTransform(painter.transform().inverted());
        return brush;
    }
    if (const auto *texture = std::get_if<TextureFill>(&fill)) {
        QBrush brush(WrappedTile(texture->image, texture->wrapMode));
        brush.setTransform(texture->transform);
        if (texture->wrapMode == WrapModeClamp) {
            QPainterPath extent;
            extent.addPolygon(texture->transform.map(QPolygonF(QRectF(texture->image.rect()))));
            painter.setClipPath(extent, Qt::IntersectClip);
        }
        return brush;
    }
    return QBrush(LinearGradientOf(std::get<LinearFill>(fill)));
}

namespace {

// The pen's miter limit: the longest miter, from inner corner to tip, in pen widths.
constexpr double kMiterLimit = 10;

/// A Qt pen of the pen's width, dashes, caps and join; widths below one device pixel become
/// one-pixel hairlines.
QPen QtPen(const GpPen &pen, const QTransform &toDevice) {
    QPen qpen;
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    const bool pixels = pen.unit == UnitPixel;
    const double deviceWidth = pixels ? pen.width : pen.width * scale;
    qpen.setWidthF(deviceWidth < 1 ? 0 : pen.width);
    qpen.setCosmetic(pixels || deviceWidth < 1);
    static const QList<qreal> dashes[] = {{}, {3, 1}, {1, 1}, {3, 1, 1, 1}, {3, 1, 1, 1, 1, 1}};
    if (pen.dashStyle > DashStyleSolid && pen.dashStyle < DashStyleCustom)
        qpen.setDashPattern(dashes[pen.dashStyle]);
    qpen.setCapStyle(pen.endCap == LineCapRound    ? Qt::RoundCap
                     : pen.endCap == LineCapSquare ? Qt::SquareCap
                                                   : Qt::FlatCap);
    // A miter longer than the limit is cut off there. Qt measures from the joint to the tip,
    // half the miter, so it takes half the number.
    qpen.setJoinStyle(Qt::MiterJoin);
    qpen.setMiterLimit(kMiterLimit / 2);
    return qpen;
}

/// Where the tiles of a wrapped path gradient lie: the outline's bounds, repeated along the
/// world axes as the world transform turns them, one tile pixel to a device pixel on each axis.
struct TileFrame {
    TileFrame(const QRectF &bounds, const QTransform &worldToDevice) : toDevice(worldToDevice) {
        const QPointF zero = toDevice.map(QPointF(0, 0));
        const QPointF ex = toDevice.map(QPointF(1, 0)) - zero;
        const QPointF ey = toDevice.map(QPointF(0, 1)) - zero;
        const double lx = std::hypot(ex.x(), ex.y()), ly = std::hypot(ey.x(), ey.y());
        axes = lx > 0 && ly > 0
                   ? QTransform(ex.x() / lx, ex.y() / lx, ey.x() / ly, ey.y() / ly, 0, 0)
                   : QTransform();
        extent = QSizeF(bounds.width() * lx, bounds.height() * ly);
        const QPointF corner = toDevice.map(bounds.topLeft());
        origin = QPointF(std::floor(corner.x()), std::floor(corner.y()));
    }
    /// Whole tile pixels; the tiles repeat at this period. A turned extent carries rounding,
    /// which must not add a pixel.
    QSize TileSize() const {
        constexpr double slack = 1.0 / 1024;
        return QSize(int(std::ceil(extent.width() - slack)),
                     int(std::ceil(extent.height() - slack)));
    }
    /// World to tile pixels, whose centres sit at whole coordinates.
    QTransform WorldToTile() const {
        return toDevice * QTransform::fromTranslate(-origin.x(), -origin.y()) * axes.inverted();
    }
    /// A brush's tile space (pixel i covering i to i + 1) to device space, centre on centre.
    QTransform TileToDevice() const {
        return QTransform::fromTranslate(-0.5, -0.5) * axes *
               QTransform::fromTranslate(origin.x() + 0.5, origin.y() + 0.5);
    }

    QTransform toDevice;
    /// The unit directions of the world axes on the device.
    QTransform axes;
    /// The tile's size in device pixels, and the device pixel its first corner is on.
    QSizeF extent;
    QPointF origin;
};

} // namespace

void FillShape(PaintScope &scope, const Fill &fill, const QPainterPath &shape) {
    QPainter &painter = scope.painter;
    const auto *gradient = std::get_if<PathGradientFill>(&fill);
    if (!gradient) {
        painter.fillPath(shape, PlainBrushOf(scope, fill));
        return;
    }
    // Render over the shape's device pixels, whose centres sit at whole coordinates. Clamped,
    // the gradient paints its own outline only; the other modes repeat the outline's bounds.
    const QTransform toPixels = painter.transform();
    const QRect shapeArea =
        toPixels.map(shape).boundingRect().toAlignedRect().intersected(scope.graphics.deviceBounds);
    if (shapeArea.isEmpty())
        return;
    const TileFrame frame(gradient->outline.boundingRect(), scope.graphics.ToDevice());
    // A tile too large to hold (or placed beyond any device) paints as clamped.
    constexpr double maxTilePixels = 1 << 24, maxOffset = 1 << 28;
    const bool clamped = gradient->wrapMode == WrapModeClamp || !(frame.extent.width() >= 1) ||
                         !(frame.extent.height() >= 1) ||
                         !(frame.extent.width() * frame.extent.height() <= maxTilePixels) ||
                         !(std::abs(frame.origin.x()) + std::abs(frame.origin.y()) < maxOffset);
    QBrush brush;
    if (clamped) {
        brush = QBrush(RenderPathGradient(*gradient, scope.graphics.ToDevice(), shapeArea));
        brush.setTransform(QTransform::fromTranslate(shapeArea.x(), shapeArea.y()));
    } else {
        const QImage tile = RenderPathGradient(*gradient, frame.WorldToTile(),
                                               QRect(QPoint(0, 0), frame.TileSize()));
        brush = QBrush(WrappedTile(tile, gradient->wrapMode));
        brush.setTransform(frame.TileToDevice());
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              frame.axes.type() >= QTransform::TxRotate);
    }
    // Filled in device pixels, so an unrotated image lands on whole pixels and Qt copies it.
    painter.setTransform(QTransform());
    painter.fillPath(toPixels.map(shape), brush);
}

void StrokeShape(PaintScope &scope, const GpPen &pen, const QPainterPath &shape) {
    QPen qpen = QtPen(pen, scope.painter.transform());
    if (std::holds_alternative<PathGradientFill>(pen.brush.fill)) {
        QPainterPathStroker stroker(qpen);
        FillShape(scope, pen.brush.fill, stroker.createStroke(shape));
        return;
    }
    qpen.setBrush(PlainBrushOf(scope, pen.brush.fill));
    scope.painter.strokePath(shape, qpen);
}

} // namespace platform::gdiplus
