// The encoders: PNG and BMP through Qt's writers, JPEG with its quality, GIF with giflib and TIFF
// with libtiff (both of one or several frames).

#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/Codecs.h"
#include "platform/gdiplus/GifEncoder.h"
#include "platform/gdiplus/TiffEncoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstring>
#include <optional>
#include <string_view>

namespace platform {
using gdiplus::Call;

namespace {

/// One encoder: its identifier, the raw format it writes, its names, and Qt's writer or our own
/// writer of frames.
struct Encoder {
    TGUID clsid;
    TGUID format;
    std::u16string_view name;
    std::u16string_view description;
    std::u16string_view extensions;
    std::u16string_view mimeType;
    const char *writerFormat;
    QByteArray (*writeFrames)(const std::vector<QImage> &frames);
};

constexpr Encoder encoders[] = {
    {TGUID::Parse("{5D3A1F11-7C21-4F4B-9A6E-2B1C0D3E4F50}"), ImageFormatBMP, u"BMP encoder", u"BMP",
     u"*.BMP;*.DIB", u"image/bmp", "bmp", nullptr},
    {TGUID::Parse("{5D3A1F12-7C21-4F4B-9A6E-2B1C0D3E4F50}"), ImageFormatJPEG, u"JPEG encoder",
     u"JPEG", u"*.JPG;*.JPEG;*.JPE;*.JFIF", u"image/jpeg", "jpeg", nullptr},
    {TGUID::Parse("{5D3A1F13-7C21-4F4B-9A6E-2B1C0D3E4F50}"), ImageFormatGIF, u"GIF encoder", u"GIF",
     u"*.GIF", u"image/gif", nullptr, gdiplus::EncodeGif},
    {TGUID::Parse("{5D3A1F14-7C21-4F4B-9A6E-2B1C0D3E4F50}"), ImageFormatTIFF, u"TIFF encoder",
     u"TIFF", u"*.TIF;*.TIFF", u"image/tiff", nullptr, gdiplus::EncodeTiff},
    {TGUID::Parse("{5D3A1F15-7C21-4F4B-9A6E-2B1C0D3E4F50}"), ImageFormatPNG, u"PNG encoder", u"PNG",
     u"*.PNG", u"image/png", "png", nullptr},
};

/// Bytes of a string with its terminator.
size_t StringBytes(std::u16string_view s) {
    return (s.size() + 1) * sizeof(WCHAR);
}

size_t EncoderBytes(const Encoder &e) {
    return sizeof(ImageCodecInfo) + StringBytes(e.name) + StringBytes(e.description) +
           StringBytes(e.extensions) + StringBytes(e.mimeType);
}

/// Copies a string with its terminator to `at` and returns where it starts.
const WCHAR *Place(std::u16string_view s, char *&at) {
    auto *start = reinterpret_cast<WCHAR *>(at);
    std::memcpy(at, s.data(), s.size() * sizeof(WCHAR));
    start[s.size()] = 0;
    at += StringBytes(s);
    return start;
}

/// The first Long value of the parameter `which`, if given.
std::optional<uint32_t> LongOf(const EncoderParameters *params, const TGUID &which) {
    if (!params)
        return std::nullopt;
    for (uint32_t i = 0; i < params->Count; ++i) {
        const EncoderParameter &p = params->Parameter[i];
        if (p.Guid == which && p.NumberOfValues >= 1 && p.Value &&
            p.Type == EncoderParameterValueTypeLong)
            return *static_cast<const uint32_t *>(p.Value);
    }
    return std::nullopt;
}

/// The JPEG quality asked for, or -1 for the writer's default.
int QualityOf(const EncoderParameters *params) {
    const std::optional<uint32_t> quality = LongOf(params, EncoderQuality);
    return quality ? int(std::min<uint32_t>(*quality, 100)) : -1;
}

const Encoder *FindEncoder(const TGUID &clsid) {
    for (const Encoder &e : encoders)
        if (e.clsid == clsid)
            return &e;
    return nullptr;
}

} // namespace

uint32_t gdiplus::SaveFlagOf(const EncoderParameters *params) {
    return LongOf(params, EncoderSaveFlag).value_or(0);
}

QImage gdiplus::EncodedPixels(const GpImage &image) {
    return image.pixels.convertToFormat(image.pixels.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                       : QImage::Format_RGB32);
}

Status gdiplus::EncodeFrames(const FrameSave &save, QByteArray &encoded) {
    const Encoder *encoder = FindEncoder(save.clsid);
    if (!encoder || !encoder->writeFrames)
        return NotImplemented;
    encoded = encoder->writeFrames(save.frames);
    return encoded.isEmpty() ? Win32Error : Ok;
}

Status gdiplus::EncodeImage(const GpImage &image, const TGUID &clsid,
                            const EncoderParameters *params, QByteArray &encoded) {
    const Encoder *encoder = FindEncoder(clsid);
    if (!encoder)
        return FileNotFound;
    const QImage straight = EncodedPixels(image);
    if (!encoder->writerFormat)
        return EncodeFrames(FrameSave{QString(), clsid, {straight}}, encoded);
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, encoder->writerFormat);
    writer.setQuality(QualityOf(params));
    return writer.write(straight) ? Ok : Win32Error;
}

Status GdipGetImageEncodersSize(uint32_t *numEncoders, uint32_t *size) {
    return Call([&] {
        if (!numEncoders || !size)
            return InvalidParameter;
        size_t bytes = 0;
        for (const Encoder &e : encoders)
            bytes += EncoderBytes(e);
        *numEncoders = uint32_t(std::size(encoders));
        *size = uint32_t(bytes);
        return Ok;
    });
}

Status GdipGetImageEncoders(uint32_t numEncoders, uint32_t size, ImageCodecInfo *codecs) {
    return Call([&] {
        if (!codecs)
            return InvalidParameter;
        uint32_t count = 0, needed = 0;
        GdipGetImageEncodersSize(&count, &needed);
        if (numEncoders != count || size < needed)
            return InsufficientBuffer;
        char *strings = reinterpret_cast<char *>(codecs + count);
        for (uint32_t i = 0; i < count; ++i) {
            const Encoder &e = encoders[i];
            ImageCodecInfo &info = codecs[i];
            info = ImageCodecInfo{};
            info.Clsid = e.clsid;
            info.FormatID = e.format;
            info.CodecName = Place(e.name, strings);
            info.FormatDescription = Place(e.description, strings);
            info.FilenameExtension = Place(e.extensions, strings);
            info.MimeType = Place(e.mimeType, strings);
            info.Flags = 0x10007; // encoder, supports bitmaps, built in
            info.Version = 1;
        }
        return Ok;
    });
}

} // namespace platform
