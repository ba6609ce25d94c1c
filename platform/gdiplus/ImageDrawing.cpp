// Drawing images on surfaces, on the pixel grid.

#include "platform/gdiplus/GraphicsObject.h"
#include "platform/gdiplus/ImageAttributesObject.h"
#include "platform/gdiplus/ImageObject.h"

#include <cmath>

namespace platform {
using namespace gdiplus;

namespace {

/// Draws the source part of the image into the destination rectangle (world units).
Status Draw(GpGraphics &graphics, GpImage *image, const QRectF &destination, const QRectF &source,
            const GpImageAttributes *attributes) {
    if (!image)
        return InvalidParameter;
    if (!std::isfinite(destination.x() + destination.y() + destination.width() +
                       destination.height() + source.x() + source.y() + source.width() +
                       source.height()))
        return InvalidParameter;
    const QRect part = source.toAlignedRect().intersected(image->pixels.rect());
    if (part.isEmpty() || destination.isEmpty())
        return Ok;
    if (!graphics.Attach())
        return WrongState;
    // A part of its own, so scaling pads with its edge rather than its neighbours.
    QImage pixels = part == image->pixels.rect() ? image->pixels : image->pixels.copy(part);
    if (attributes)
        pixels = attributes->Applied(pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    PaintScope scope(graphics, Placement::Grid);
    scope.painter.drawImage(destination, pixels);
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
