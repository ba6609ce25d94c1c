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

} // namespace

void FillShape(PaintScope &scope, const Fill &fill, const QPainterPath &shape) {
    QPainter &painter = scope.painter;
    const auto *gradient = std::get_if<PathGradientFill>(&fill);
    if (!gradient) {
        painter.fillPath(shape, PlainBrushOf(scope, fill));
        return;
    }
    // Render over the shape's device pixels, whose centres sit at whole coordinates. Clamped,
    // the gradient paints its own outline only; the other modes repeat the outline's bounds
    // (on the device axes), mirrored for the flips.
    const QTransform toPixels = painter.transform();
    const QRect shapeArea =
        toPixels.map(shape).boundingRect().toAlignedRect().intersected(scope.graphics.deviceBounds);
    if (shapeArea.isEmpty())
        return;
    // The tile is as large as the outline, so it repeats at the outline's own period; one too
    // large to hold (or placed beyond any device) paints as clamped.
    const QRectF outline = scope.graphics.ToDevice().map(gradient->outline).boundingRect();
    constexpr double maxTilePixels = 1 << 24, maxOffset = 1 << 28;
    const bool clamped = gradient->wrapMode == WrapModeClamp || !(outline.width() >= 1) ||
                         !(outline.height() >= 1) ||
                         !(outline.width() * outline.height() <= maxTilePixels) ||
                         !(std::abs(outline.left()) + std::abs(outline.top()) < maxOffset);
    const QRect area =
        clamped ? shapeArea
                : QRect(QPoint(int(std::floor(outline.left())), int(std::floor(outline.top()))),
                        QSize(int(std::ceil(outline.width())), int(std::ceil(outline.height()))));
    const QImage rendered = RenderPathGradient(*gradient, scope.graphics.ToDevice(), area);
    QBrush brush(clamped ? rendered : WrappedTile(rendered, gradient->wrapMode));
    // Filled in device pixels, so the image lands on whole pixels and Qt copies it untransformed.
    brush.setTransform(QTransform::fromTranslate(area.x(), area.y()));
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
