// Loading images from files and byte buffers and saving them; everything is decoded at once.

#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/Codecs.h"
#include "platform/gdiplus/TextLayout.h"
#include "platform/rtl/WholeFile.h"

#include <QFile>

namespace platform {
using gdiplus::Call;

namespace {

/// Writes the whole file anew, or leaves the old one as it was and answers Win32Error, as the
/// platform does for a write that fails.
Status WriteFile(const QString &name, const QByteArray &bytes) {
    const int error = WriteWholeFile(QFile::encodeName(name).toStdString(),
                                     std::string_view(bytes.constData(), size_t(bytes.size())));
    return error == 0 ? Ok : Win32Error;
}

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
        const QString name = gdiplus::CallText(filename, -1);
        if (const Status s = WriteFile(name, encoded); s != Ok)
            return s;
        image->frameSave = nullptr;
        if (gdiplus::SaveFlagOf(encoderParams) == EncoderValueMultiFrame)
            image->frameSave = std::make_shared<gdiplus::FrameSave>(
                gdiplus::FrameSave{name, *clsidEncoder, {gdiplus::EncodedPixels(*image)}});
        return Ok;
    });
}

Status GdipSaveAddImage(GpImage *image, GpImage *newImage, const EncoderParameters *encoderParams) {
    return Call([&] {
        if (!image || !newImage)
            return InvalidParameter;
        if (!image->frameSave)
            return WrongState; // no file of several frames begun
        switch (gdiplus::SaveFlagOf(encoderParams)) {
        case EncoderValueFlush:
            // Each frame was written as it came, so the file is complete already.
            image->frameSave = nullptr;
            return Ok;
        case EncoderValueFrameDimensionPage:
            break;
        default:
            return InvalidParameter;
        }
        gdiplus::FrameSave &save = *image->frameSave;
        save.frames.push_back(gdiplus::EncodedPixels(*newImage));
        QByteArray encoded;
        Status s = gdiplus::EncodeFrames(save, encoded);
        if (s == Ok)
            s = WriteFile(save.fileName, encoded);
        if (s != Ok)
            save.frames.pop_back();
        return s;
    });
}

} // namespace platform
