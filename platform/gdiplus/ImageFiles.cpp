// Loading images from files and byte buffers and saving them; everything is decoded at once.

#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/Codecs.h"
#include "platform/gdiplus/TextLayout.h"

#include <QFile>
#include <QSaveFile>

namespace platform {
using gdiplus::Call;

namespace {

Status LoadFile(const WCHAR *filename, GpImage **image) {
    if (!filename || !image)
        return InvalidParameter;
    QFile file(gdiplus::CallText(filename, -1));
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? AccessDenied : FileNotFound;
    return gdiplus::DecodeImage(file.readAll(), image);
}

} // namespace

Status GdipLoadImageFromFile(const WCHAR *filename, GpImage **image) {
    return Call([&] { return LoadFile(filename, image); });
}

Status GdipLoadImageFromFileICM(const WCHAR *filename, GpImage **image) {
    return Call([&] { return LoadFile(filename, image); });
}

Status GdipSaveImageToFile(GpImage *image, const WCHAR *filename, const TGUID *clsidEncoder,
                           const EncoderParameters *encoderParams) {
    return Call([&] {
        if (!image || !filename || !clsidEncoder)
            return InvalidParameter;
        QByteArray encoded;
        if (const Status s = gdiplus::EncodeImage(*image, *clsidEncoder, encoderParams, encoded);
            s != Ok)
            return s;
        QSaveFile file(gdiplus::CallText(filename, -1));
        if (!file.open(QIODevice::WriteOnly) || file.write(encoded) != encoded.size() ||
            !file.commit())
            return Win32Error;
        return Ok;
    });
}

Status GdipSaveAddImage(GpImage *image, GpImage *newImage, const EncoderParameters *) {
    return Call([&] { return image && newImage ? NotImplemented : InvalidParameter; });
}

} // namespace platform
