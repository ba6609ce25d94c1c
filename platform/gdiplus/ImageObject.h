#pragma once
// The object behind an image handle: decoded pixels, the pixel format callers see and the raw
// format it was decoded from. Internal.

#include "platform/gdiplus/Image.h"

#include <QImage>

struct platform::GpImage {
    /// Opaque formats are kept as Format_RGB32, all others as Format_ARGB32_Premultiplied.
    QImage pixels;
    int pixelFormat = PixelFormat32bppARGB;
    TGUID rawFormat = ImageFormatMemoryBMP;
};

namespace platform::gdiplus {

/// The storage format for a pixel format: opaque ones without alpha.
QImage::Format StorageFormat(int pixelFormat);

} // namespace platform::gdiplus
