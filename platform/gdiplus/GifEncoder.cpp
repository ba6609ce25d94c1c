// Qt's conversion to an indexed format makes each frame's palette; giflib writes the file.

#include "platform/gdiplus/GifEncoder.h"

#include <algorithm>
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

/// A frame in 8-bit indexed colours with its palette, and the entry standing for transparency.
struct IndexedFrame {
    QImage pixels;
    std::unique_ptr<ColorMapObject, MapFreer> palette;
    int transparent = NO_TRANSPARENT_COLOR;
};

/// The frame's indexed conversion (transparency through the first palette entry that is mostly
/// transparent); no pixels when it fails.
IndexedFrame Indexed(const QImage &image) {
    IndexedFrame frame;
    frame.pixels = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    frame.palette.reset(GifMakeMapObject(256, nullptr));
    if (frame.pixels.isNull() || !frame.palette)
        return IndexedFrame{};
    const QList<QRgb> table = frame.pixels.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        frame.palette->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)),
                                    GifByteType(qBlue(c))};
        if (i < table.size() && frame.transparent == NO_TRANSPARENT_COLOR && qAlpha(c) < 128)
            frame.transparent = i;
    }
    return frame;
}

/// Writes one frame at the top-left of the screen: the first with the screen's palette, later
/// ones with their own.
bool PutFrame(GifFileType *file, const IndexedFrame &frame, bool first) {
    if (frame.transparent != NO_TRANSPARENT_COLOR || !first) {
        // Later frames replace the earlier ones rather than draw over them.
        GraphicsControlBlock control{first ? DISPOSAL_UNSPECIFIED : DISPOSE_BACKGROUND, false, 0,
                                     frame.transparent};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR)
            return false;
    }
    const QImage &pixels = frame.pixels;
    if (EGifPutImageDesc(file, 0, 0, pixels.width(), pixels.height(), false,
                         first ? nullptr : frame.palette.get()) == GIF_ERROR)
        return false;
    for (int y = 0; y < pixels.height(); ++y)
        if (EGifPutLine(file, const_cast<GifPixelType *>(pixels.constScanLine(y)),
                        pixels.width()) == GIF_ERROR)
            return false;
    return true;
}

} // namespace

QByteArray EncodeGif(const std::vector<QImage> &frames) {
    std::vector<IndexedFrame> indexed;
    int width = 0, height = 0;
    for (const QImage &image : frames) {
        indexed.push_back(Indexed(image));
        if (indexed.back().pixels.isNull())
            return QByteArray();
        width = std::max(width, image.width());
        height = std::max(height, image.height());
    }
    if (indexed.empty())
        return QByteArray();
    QByteArray encoded;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> file(EGifOpen(&encoded, Append, &error));
    if (!file)
        return QByteArray();
    EGifSetGifVersion(file.get(), true);
    if (EGifPutScreenDesc(file.get(), width, height, 8, 0, indexed.front().palette.get()) ==
        GIF_ERROR)
        return QByteArray();
    for (size_t i = 0; i < indexed.size(); ++i)
        if (!PutFrame(file.get(), indexed[i], i == 0))
            return QByteArray();
    file.reset(); // closing writes the trailer
    return encoded;
}

} // namespace platform::gdiplus
