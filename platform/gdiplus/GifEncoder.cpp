// Qt's conversion to an indexed format makes the palette; giflib writes the file.

#include "platform/gdiplus/GifEncoder.h"

#include <gif_lib.h>
#include <memory>

namespace platform::gdiplus {
namespace {

int Append(GifFileType *file, const GifByteType *data, int length) {
    static_cast<QByteArray *>(file->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

/// Closes the file on every path out.
struct GifCloser {
    void operator()(GifFileType *file) const {
        int error = 0;
        EGifCloseFile(file, &error);
    }
};

struct MapFreer {
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

} // namespace

QByteArray EncodeGif(const QImage &image) {
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    if (indexed.isNull())
        return QByteArray();
    const QList<QRgb> table = indexed.colorTable();
    std::unique_ptr<ColorMapObject, MapFreer> palette(GifMakeMapObject(256, nullptr));
    if (!palette)
        return QByteArray();
    int transparent = NO_TRANSPARENT_COLOR;
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        palette->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
        if (i < table.size() && transparent == NO_TRANSPARENT_COLOR && qAlpha(c) < 128)
            transparent = i;
    }
    QByteArray encoded;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> file(EGifOpen(&encoded, Append, &error));
    if (!file)
        return QByteArray();
    EGifSetGifVersion(file.get(), true);
    if (EGifPutScreenDesc(file.get(), indexed.width(), indexed.height(), 8, 0, palette.get()) ==
        GIF_ERROR)
        return QByteArray();
    if (transparent != NO_TRANSPARENT_COLOR) {
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, transparent};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(file.get(), GRAPHICS_EXT_FUNC_CODE, int(length), extension) ==
            GIF_ERROR)
            return QByteArray();
    }
    if (EGifPutImageDesc(file.get(), 0, 0, indexed.width(), indexed.height(), false, nullptr) ==
        GIF_ERROR)
        return QByteArray();
    for (int y = 0; y < indexed.height(); ++y)
        if (EGifPutLine(file.get(), const_cast<GifPixelType *>(indexed.constScanLine(y)),
                        indexed.width()) == GIF_ERROR)
            return QByteArray();
    file.reset(); // closing writes the trailer
    return encoded;
}

} // namespace platform::gdiplus
