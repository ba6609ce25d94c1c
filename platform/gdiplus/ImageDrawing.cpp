// Drawing images on surfaces, on the pixel grid.

#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/GraphicsObject.h"
#include "platform/gdiplus/ImageAttributesObject.h"
#include "platform/gdiplus/ImageObject.h"

#include <cmath>

namespace platform {
using namespace gdiplus;

namespace {

/// Draws the source part of the image into the destination rectangle (world units).
Status Draw(GpGraphics *graphics, GpImage *image, const QRectF &destination, const QRectF &source,
            const GpImageAttributes *attributes) {
    if (!graphics || !image)
        return InvalidParameter;
    if (!std::isfinite(destination.x() + destination.y() + destination.width() +
                       destination.height() + source.x() + source.y() + source.width() +
                       source.height()))
        return InvalidParameter;
    const QRect part = source.toAlignedRect().intersected(image->pixels.rect());
    if (part.isEmpty() || destination.isEmpty())
        return Ok;
    if (!graphics->Attach())
        return WrongState;
    // A part of its own, so scaling pads with its edge rather than its neighbours.
    QImage pixels = part == image->pixels.rect() ? image->pixels : image->pixels.copy(part);
    if (attributes)
        pixels = attributes->Applied(pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    PaintScope scope(*graphics, Placement::Grid);
    scope.painter.drawImage(destination, pixels);
    return Ok;
}

} // namespace

Status GdipDrawImageI(GpGraphics *graphics, GpImage *image, int x, int y) {
    return Call([&] {
        if (!image)
            return InvalidParameter;
        const QRectF whole(image->pixels.rect());
        return Draw(graphics, image, whole.translated(x, y), whole, nullptr);
    });
}

Status GdipDrawImageRect(GpGraphics *graphics, GpImage *image, float x, float y, float width,
                         float height) {
    return Call([&] {
        if (!image)
            return InvalidParameter;
        return Draw(graphics, image, QRectF(x, y, width, height), QRectF(image->pixels.rect()),
                    nullptr);
    });
}

Status GdipDrawImageRectRect(GpGraphics *graphics, GpImage *image, float dstx, float dsty,
                             float dstwidth, float dstheight, float srcx, float srcy,
                             float srcwidth, float srcheight, Unit srcUnit,
                             const GpImageAttributes *imageAttributes, DrawImageAbort, void *) {
    return Call([&] {
        if (srcUnit != UnitPixel)
            return graphics && image ? NotImplemented : InvalidParameter;
        return Draw(graphics, image, QRectF(dstx, dsty, dstwidth, dstheight),
                    QRectF(srcx, srcy, srcwidth, srcheight), imageAttributes);
    });
}

} // namespace platform
