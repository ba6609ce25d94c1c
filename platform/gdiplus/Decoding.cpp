// Formats are told by their signatures; each picture keeps the pixel format its file declares.

#include "platform/gdiplus/Codecs.h"
#include "platform/gdiplus/JpegDecoder.h"

#include <QBuffer>
#include <QImageReader>

namespace platform::gdiplus {
namespace {

/// A decodable format: signature, reader name, raw-format identifier.
struct Decoder {
    QByteArray signature;
    const char *readerFormat;
    TGUID rawFormat;
};

const Decoder *DecoderFor(const QByteArray &bytes) {
    static const Decoder decoders[] = {
        {QByteArray("\xFF\xD8\xFF", 3), "jpeg", ImageFormatJPEG},
        {QByteArray("\x89PNG\r\n\x1A\n", 8), "png", ImageFormatPNG},
        {QByteArray("BM"), "bmp", ImageFormatBMP},
        {QByteArray("GIF8"), "gif", ImageFormatGIF},
        {QByteArray("II*\0", 4), "tiff", ImageFormatTIFF},
        {QByteArray("MM\0*", 4), "tiff", ImageFormatTIFF},
        {QByteArray("\0\0\1\0", 4), "ico", ImageFormatIcon},
    };
    for (const Decoder &d : decoders)
        if (bytes.startsWith(d.signature))
            return &d;
    return nullptr;
}

uint8_t Byte(const QByteArray &bytes, int at) {
    return at < bytes.size() ? uint8_t(bytes[at]) : 0;
}

/// The pixel format of an indexed picture of `bits` per pixel.
int IndexedFormat(int bits) {
    return bits <= 1   ? PixelFormat1bppIndexed
           : bits <= 4 ? PixelFormat4bppIndexed
                       : PixelFormat8bppIndexed;
}

/// The pixel format the file declares, read from its header where Qt does not tell.
int DeclaredPixelFormat(const QByteArray &bytes, const TGUID &raw, const QImage &decoded) {
    if (raw == ImageFormatPNG) {
        const int depth = Byte(bytes, 24), colorType = Byte(bytes, 25);
        switch (colorType) {
        case 0:
            return depth == 16 ? PixelFormat16bppGrayScale : IndexedFormat(depth);
        case 2:
            return depth == 16 ? PixelFormat48bppRGB : PixelFormat24bppRGB;
        case 3:
            return IndexedFormat(depth);
        default:
            return depth == 16 ? PixelFormat64bppARGB : PixelFormat32bppARGB;
        }
    }
    if (raw == ImageFormatBMP) {
        const int bits = Byte(bytes, 28) | Byte(bytes, 29) << 8;
        return bits <= 8    ? IndexedFormat(bits)
               : bits == 16 ? PixelFormat16bppRGB555
               : bits == 24 ? PixelFormat24bppRGB
                            : PixelFormat32bppRGB;
    }
    if (raw == ImageFormatGIF)
        return PixelFormat8bppIndexed;
    if (raw == ImageFormatJPEG)
        return decoded.format() == QImage::Format_Grayscale8 ? PixelFormat8bppIndexed
                                                             : PixelFormat24bppRGB;
    if (raw == ImageFormatIcon || decoded.hasAlphaChannel())
        return PixelFormat32bppARGB;
    return decoded.format() == QImage::Format_Indexed8 ? PixelFormat8bppIndexed
                                                       : PixelFormat24bppRGB;
}

} // namespace

Status DecodeImage(const QByteArray &bytes, GpImage **image) {
    const Decoder *decoder = DecoderFor(bytes);
    if (!decoder)
        return UnknownImageFormat;
    QImage decoded;
    if (decoder->rawFormat == ImageFormatJPEG) {
        decoded = DecodeJpeg(bytes);
    } else {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, decoder->readerFormat);
        if (decoder->rawFormat == ImageFormatIcon) {
            // The largest entry of an icon.
            int best = 0, bestArea = 0;
            for (int i = 0; reader.jumpToImage(i); ++i) {
                const QSize size = reader.size();
                if (size.width() * size.height() > bestArea) {
                    bestArea = size.width() * size.height();
                    best = i;
                }
            }
            reader.jumpToImage(best);
        }
        decoded = reader.read();
    }
    if (decoded.isNull())
        return UnknownImageFormat;
    const int format = DeclaredPixelFormat(bytes, decoder->rawFormat, decoded);
    *image =
        new GpImage{decoded.convertToFormat(StorageFormat(format)), format, decoder->rawFormat};
    return Ok;
}

} // namespace platform::gdiplus
