// Formats are told by their signatures; each picture keeps the pixel format its file declares.
// Every decoder reads the size its file claims first and refuses one beyond the platform's
// picture limits before it allocates anything.

#include "platform/gdiplus/Codecs.h"
#include "platform/gdiplus/GifExtent.h"
#include "platform/graphics/BmpHeader.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/Icon.h"
#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/JpegCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <optional>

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

/// The headers of a BMP file as every BMP reader of the platform reads them; none when they
/// are refused.
std::optional<BmpHeader> BmpHeaderOf(const QByteArray &bytes) {
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
    try {
        return ReadBmpHeader(std::vector<uint8_t>(
            data, data + std::min<qsizetype>(bytes.size(), qsizetype(kBmpHeaderFields))));
    } catch (const EInvalidGraphic &) {
        return std::nullopt;
    }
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
        const uint32_t bits = BmpHeaderOf(bytes).value_or(BmpHeader{}).bitsPerPixel;
        return bits <= 8    ? IndexedFormat(int(bits))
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

bool Allowed(const QSize &size, const QByteArray &bytes) {
    return size.width() >= 0 && size.height() >= 0 &&
           ImageSizeAllowed(uint64_t(size.width()), uint64_t(size.height()),
                            uint64_t(bytes.size()));
}

/// Decodes with libjpeg-turbo, reading the header once; OutOfMemory for a claimed size beyond
/// the limits.
Status DecodeJpegBytes(const QByteArray &bytes, QImage &decoded) {
    try {
        decoded =
            DecodeJpeg(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    } catch (const EImageTooLarge &) {
        return OutOfMemory;
    } catch (const EInvalidGraphic &) {
        return UnknownImageFormat;
    }
    return Ok;
}

/// Decodes with Qt's reader for the format (an icon's largest entry); OutOfMemory for a claimed
/// size beyond the limits.
Status DecodeWithReader(const QByteArray &bytes, const Decoder &decoder, QImage &decoded) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, decoder.readerFormat);
    // A reader that cannot tell the size beforehand still stops at the same bytes.
    reader.setAllocationLimit(int(kMostImagePixels * 4 >> 20));
    if (decoder.rawFormat == ImageFormatIcon) {
        // The directory tells at most 256 per side; the images' own headers tell what the reader
        // allocates.
        try {
            MeasureIcon(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        } catch (const EImageTooLarge &) {
            return OutOfMemory;
        } catch (const EInvalidGraphic &) {
            return UnknownImageFormat;
        }
        int best = 0;
        int64_t bestArea = 0;
        for (int i = 0; reader.jumpToImage(i); ++i) {
            const QSize size = reader.size();
            if (int64_t(size.width()) * size.height() > bestArea) {
                bestArea = int64_t(size.width()) * size.height();
                best = i;
            }
        }
        reader.jumpToImage(best);
    }
    const QSize claimed = reader.size();
    if (claimed.isValid() && !Allowed(claimed, bytes))
        return OutOfMemory;
    // A GIF's screen is not all its decoder allocates: each frame may grow it.
    if (decoder.rawFormat == ImageFormatGIF &&
        !GifExtentAllowed(reinterpret_cast<const uint8_t *>(bytes.constData()),
                          size_t(bytes.size())))
        return OutOfMemory;
    decoded = reader.read();
    return Ok;
}

} // namespace

Status DecodeImage(const QByteArray &bytes, GpImage **image) {
    const Decoder *decoder = DecoderFor(bytes);
    if (!decoder || (decoder->rawFormat == ImageFormatBMP && !BmpHeaderOf(bytes)))
        return UnknownImageFormat;
    QImage decoded;
    const Status status = decoder->rawFormat == ImageFormatJPEG
                              ? DecodeJpegBytes(bytes, decoded)
                              : DecodeWithReader(bytes, *decoder, decoded);
    if (status != Ok)
        return status;
    if (decoded.isNull())
        return UnknownImageFormat;
    const int format = DeclaredPixelFormat(bytes, decoder->rawFormat, decoded);
    *image =
        new GpImage{decoded.convertToFormat(StorageFormat(format)), format, decoder->rawFormat};
    return Ok;
}

} // namespace platform::gdiplus
