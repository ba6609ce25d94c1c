#pragma once
// The object behind an image handle: decoded pixels, the pixel format callers see and the raw
// format it was decoded from. Internal.

#include "platform/gdiplus/Image.h"

#include <QImage>
#include <memory>

namespace platform::gdiplus {
struct FrameSave;
} // namespace platform::gdiplus

struct platform::GpImage {
    /// Opaque formats are kept as Format_RGB32, all others as Format_ARGB32_Premultiplied.
    QImage pixels;
    int pixelFormat = PixelFormat32bppARGB;
    TGUID rawFormat = ImageFormatMemoryBMP;
    /// The file of several frames this image began saving, until it is finished.
    std::shared_ptr<gdiplus::FrameSave> frameSave = nullptr;
};

namespace platform::gdiplus {

/// The storage format for a pixel format: opaque ones without alpha.
QImage::Format StorageFormat(int pixelFormat);

} // namespace platform::gdiplus
