// Image handles: bitmaps from memory, properties, pixels, rotation and thumbnails.

#include "platform/gdi/GdiObjectTable.h"
#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/ImageObject.h"

#include <QPainter>
#include <algorithm>

namespace platform {
using gdiplus::Call;

QImage::Format gdiplus::StorageFormat(int pixelFormat) {
    return pixelFormat == PixelFormat24bppRGB || pixelFormat == PixelFormat32bppRGB ||
                   pixelFormat == PixelFormat16bppRGB555 || pixelFormat == PixelFormat16bppRGB565 ||
                   pixelFormat == PixelFormat48bppRGB
               ? QImage::Format_RGB32
               : QImage::Format_ARGB32_Premultiplied;
}

namespace {

template <class Body> Status WithImage(GpImage *image, Body body) {
    return Call([&] { return image ? body(*image) : InvalidParameter; });
}

/// The pixel formats a bitmap can be made in.
bool KnownPixelFormat(int format) {
    static const int known[] = {
        PixelFormat1bppIndexed,    PixelFormat4bppIndexed, PixelFormat8bppIndexed,
        PixelFormat16bppGrayScale, PixelFormat16bppRGB555, PixelFormat16bppRGB565,
        PixelFormat16bppARGB1555,  PixelFormat24bppRGB,    PixelFormat32bppRGB,
        PixelFormat32bppARGB,      PixelFormat32bppPARGB,  PixelFormat48bppRGB,
        PixelFormat64bppARGB,      PixelFormat64bppPARGB};
    return std::find(std::begin(known), std::end(known), format) != std::end(known);
}

/// Caller memory in one of the formats Qt reads directly, or a null image.
QImage WrapScan0(int width, int height, int stride, int format, uint8_t *scan0) {
    const QImage::Format source = format == PixelFormat32bppARGB ? QImage::Format_ARGB32
                                  : format == PixelFormat32bppPARGB
                                      ? QImage::Format_ARGB32_Premultiplied
                                  : format == PixelFormat32bppRGB ? QImage::Format_RGB32
                                  : format == PixelFormat24bppRGB ? QImage::Format_BGR888
                                                                  : QImage::Format_Invalid;
    if (source == QImage::Format_Invalid)
        return QImage();
    return QImage(scan0, width, height, stride, source);
}

} // namespace

Status GdipCreateBitmapFromScan0(int width, int height, int stride, int format, uint8_t *scan0,
                                 GpBitmap **bitmap) {
    return Call([&] {
        if (!bitmap || width <= 0 || height <= 0 || !KnownPixelFormat(format) ||
            (scan0 && stride == 0))
            return InvalidParameter;
        QImage pixels;
        if (scan0) {
            pixels = WrapScan0(width, height, stride, format, scan0);
            if (pixels.isNull())
                return NotImplemented;
            pixels = pixels.convertToFormat(gdiplus::StorageFormat(format));
        } else {
            pixels = QImage(width, height, gdiplus::StorageFormat(format));
            if (pixels.isNull())
                return OutOfMemory;
            // Formats without alpha start opaque black; the indexed ones too, since their
            // default palettes begin with opaque black.
            pixels.fill(format & (PixelFormatAlpha | PixelFormatPAlpha) ? 0u : 0xFF000000u);
        }
        *bitmap = new GpImage{std::move(pixels), format, ImageFormatMemoryBMP};
        return Ok;
    });
}

Status GdipDisposeImage(GpImage *image) {
    return WithImage(image, [](GpImage &i) {
        delete &i;
        return Ok;
    });
}

Status GdipCloneImage(GpImage *image, GpImage **cloneImage) {
    if (!cloneImage)
        return InvalidParameter;
    return WithImage(image, [&](GpImage &i) {
        // The pixels are shared until either side is drawn on; nothing else is carried over.
        *cloneImage = new GpImage{i.pixels, i.pixelFormat, i.rawFormat};
        return Ok;
    });
}

Status GdipGetImageWidth(GpImage *image, uint32_t *width) {
    return WithImage(image, [&](GpImage &i) {
        if (!width)
            return InvalidParameter;
        *width = uint32_t(i.pixels.width());
        return Ok;
    });
}

Status GdipGetImageHeight(GpImage *image, uint32_t *height) {
    return WithImage(image, [&](GpImage &i) {
        if (!height)
            return InvalidParameter;
        *height = uint32_t(i.pixels.height());
        return Ok;
    });
}

Status GdipGetImagePixelFormat(GpImage *image, int *format) {
    return WithImage(image, [&](GpImage &i) {
        if (!format)
            return InvalidParameter;
        *format = i.pixelFormat;
        return Ok;
    });
}

Status GdipGetImageRawFormat(GpImage *image, TGUID *format) {
    return WithImage(image, [&](GpImage &i) {
        if (!format)
            return InvalidParameter;
        *format = i.rawFormat;
        return Ok;
    });
}

Status GdipBitmapGetPixel(GpBitmap *bitmap, int x, int y, ARGB *color) {
    return WithImage(bitmap, [&](GpImage &i) {
        if (!color || !i.pixels.valid(x, y))
            return InvalidParameter;
        const QRgb stored = reinterpret_cast<const QRgb *>(i.pixels.constScanLine(y))[x];
        *color = i.pixels.hasAlphaChannel() ? qUnpremultiply(stored) : (stored | 0xFF000000u);
        return Ok;
    });
}

Status GdipBitmapSetPixel(GpBitmap *bitmap, int x, int y, ARGB color) {
    return WithImage(bitmap, [&](GpImage &i) {
        if (!i.pixels.valid(x, y))
            return InvalidParameter;
        reinterpret_cast<QRgb *>(i.pixels.scanLine(y))[x] =
            i.pixels.hasAlphaChannel() ? qPremultiply(color) : (color | 0xFF000000u);
        return Ok;
    });
}

Status GdipImageRotateFlip(GpImage *image, RotateFlipType rotateFlipType) {
    return WithImage(image, [&](GpImage &i) {
        if (rotateFlipType < RotateNoneFlipNone || rotateFlipType > Rotate270FlipX)
            return InvalidParameter;
        QImage turned = i.pixels.transformed(QTransform().rotate(90.0 * (rotateFlipType & 3)));
        if (rotateFlipType & 4)
            turned = turned.mirrored(true, false);
        i.pixels = turned.convertToFormat(i.pixels.format());
        return Ok;
    });
}

Status GdipGetImageThumbnail(GpImage *image, uint32_t thumbWidth, uint32_t thumbHeight,
                             GpImage **thumbImage, GetThumbnailImageAbort, void *) {
    return WithImage(image, [&](GpImage &i) {
        if (!thumbImage)
            return InvalidParameter;
        // Zero sizes ask for the customary 120x120.
        const int w = thumbWidth ? int(std::min(thumbWidth, 1u << 15)) : 120;
        const int h = thumbHeight ? int(std::min(thumbHeight, 1u << 15)) : 120;
        *thumbImage =
            new GpImage{i.pixels.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                        i.pixels.hasAlphaChannel() ? PixelFormat32bppPARGB : PixelFormat32bppRGB,
                        ImageFormatMemoryBMP};
        return Ok;
    });
}

Status GdipCreateHBITMAPFromBitmap(GpBitmap *bitmap, HBITMAP *hbmReturn, ARGB background) {
    return WithImage(bitmap, [&](GpImage &i) {
        if (!hbmReturn)
            return InvalidParameter;
        auto object = std::make_shared<BitmapObject>();
        object->Image = QImage(i.pixels.size(), QImage::Format_ARGB32_Premultiplied);
        if (object->Image.isNull())
            return OutOfMemory;
        object->Image.fill(QColor::fromRgba(background));
        QPainter(&object->Image).drawImage(0, 0, i.pixels);
        *hbmReturn = static_cast<HBITMAP>(AddGdiObject(std::move(object)));
        return Ok;
    });
}

} // namespace platform
