// Images from and to COM streams; a stream is used only during the call.

#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/Codecs.h"
#include "platform/rtl/ComStream.h"

namespace platform {
using gdiplus::Call;

namespace {

/// The bytes from the stream's position to its end.
QByteArray ReadRest(IStream &stream) {
    QByteArray bytes;
    char chunk[1 << 16];
    for (;;) {
        uint32_t read = 0;
        if (stream.Read(chunk, sizeof chunk, &read) < 0 || read == 0)
            return bytes;
        bytes.append(chunk, qsizetype(read));
    }
}

/// Decodes from the stream's position; when nothing readable starts there (a caller that wrote
/// the picture and did not rewind), from the stream's start.
Status LoadStream(IStream *stream, GpImage **image) {
    if (!stream || !image)
        return InvalidParameter;
    const Status status = gdiplus::DecodeImage(ReadRest(*stream), image);
    if (status != UnknownImageFormat || stream->Seek(0, STREAM_SEEK_SET, nullptr) != S_OK)
        return status;
    return gdiplus::DecodeImage(ReadRest(*stream), image);
}

} // namespace

Status GdipLoadImageFromStream(IStream *stream, GpImage **image) {
    return Call([&] { return LoadStream(stream, image); });
}

Status GdipLoadImageFromStreamICM(IStream *stream, GpImage **image) {
    return Call([&] { return LoadStream(stream, image); });
}

Status GdipCreateBitmapFromStream(IStream *stream, GpBitmap **bitmap) {
    return Call([&] { return LoadStream(stream, bitmap); });
}

Status GdipCreateBitmapFromStreamICM(IStream *stream, GpBitmap **bitmap) {
    return Call([&] { return LoadStream(stream, bitmap); });
}

Status GdipSaveImageToStream(GpImage *image, IStream *stream, const TGUID *clsidEncoder,
                             const EncoderParameters *encoderParams) {
    return Call([&] {
        if (!image || !stream || !clsidEncoder)
            return InvalidParameter;
        QByteArray encoded;
        if (const Status s = gdiplus::EncodeImage(*image, *clsidEncoder, encoderParams, encoded);
            s != Ok)
            return s;
        uint32_t written = 0;
        if (stream->Write(encoded.constData(), uint32_t(encoded.size()), &written) != S_OK ||
            written != uint32_t(encoded.size()))
            return Win32Error;
        return Ok;
    });
}

} // namespace platform
