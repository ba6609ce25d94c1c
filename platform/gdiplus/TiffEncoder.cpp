// libtiff writes through our own I/O procedures into a byte buffer, so the file is replaced
// whole or not at all.

#include "platform/gdiplus/TiffEncoder.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <tiffio.h>

namespace platform::gdiplus {
namespace {

/// The file being written, and where libtiff's next write goes.
struct MemoryFile {
    QByteArray bytes;
    toff_t at = 0;
};

MemoryFile &FileOf(thandle_t handle) {
    return *static_cast<MemoryFile *>(handle);
}

tmsize_t Read(thandle_t handle, void *data, tmsize_t size) {
    MemoryFile &f = FileOf(handle);
    const toff_t end = std::min<toff_t>(f.at + toff_t(size), toff_t(f.bytes.size()));
    const tmsize_t count = f.at < end ? tmsize_t(end - f.at) : 0;
    std::memcpy(data, f.bytes.constData() + f.at, size_t(count));
    f.at += toff_t(count);
    return count;
}

tmsize_t Write(thandle_t handle, void *data, tmsize_t size) {
    MemoryFile &f = FileOf(handle);
    const toff_t end = f.at + toff_t(size);
    if (end > toff_t(f.bytes.size()))
        f.bytes.resize(qsizetype(end), '\0');
    std::memcpy(f.bytes.data() + f.at, data, size_t(size));
    f.at = end;
    return size;
}

toff_t Seek(thandle_t handle, toff_t offset, int whence) {
    MemoryFile &f = FileOf(handle);
    const toff_t base = whence == SEEK_CUR ? f.at : whence == SEEK_END ? toff_t(f.bytes.size()) : 0;
    f.at = base + offset;
    return f.at;
}

int Close(thandle_t) {
    return 0;
}

toff_t Size(thandle_t handle) {
    return toff_t(FileOf(handle).bytes.size());
}

int NoMap(thandle_t, void **, toff_t *) {
    return 0;
}

void NoUnmap(thandle_t, void *, toff_t) {}

struct TiffCloser {
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};

/// Writes one frame as the page `index` of `count`.
bool PutPage(TIFF *tiff, const QImage &image, int index, int count) {
    const bool alpha = image.hasAlphaChannel();
    const QImage rows =
        image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (rows.isNull())
        return false;
    const uint16_t samples = alpha ? 4 : 3;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(rows.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(rows.height()));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_LZW));
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, uint32_t(count > 1 ? FILETYPE_PAGE : 0));
    TIFFSetField(tiff, TIFFTAG_PAGENUMBER, uint16_t(index), uint16_t(count));
    if (alpha) {
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
    }
    for (int y = 0; y < rows.height(); ++y)
        if (TIFFWriteScanline(tiff, const_cast<uchar *>(rows.constScanLine(y)), uint32_t(y)) < 0)
            return false;
    return TIFFWriteDirectory(tiff) == 1;
}

} // namespace

QByteArray EncodeTiff(const std::vector<QImage> &frames) {
    if (frames.empty() || frames.size() > 0xFFFF)
        return QByteArray();
    MemoryFile file;
    std::unique_ptr<TIFF, TiffCloser> tiff(
        TIFFClientOpen("frames", "w", &file, Read, Write, Seek, Close, Size, NoMap, NoUnmap));
    if (!tiff)
        return QByteArray();
    for (size_t i = 0; i < frames.size(); ++i)
        if (!PutPage(tiff.get(), frames[i], int(i), int(frames.size())))
            return QByteArray();
    tiff.reset(); // closing writes what is still buffered
    return file.bytes;
}

} // namespace platform::gdiplus
