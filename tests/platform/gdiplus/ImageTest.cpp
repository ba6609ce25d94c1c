// Images: decoding each format with its size and pixel format, the encoders and writing PNG,
// JPEG, GIF and TIFF back (a full disk keeps the earlier file), drawing on the pixel grid and
// colour keys.

#include "tests/platform/gdiplus/GdiplusFixture.h"

#include "platform/gdiplus/ImageBands.h"

#include "platform/graphics/ImageLimits.h"
#include "platform/rtl/ComStream.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ForgedPictures.h"
#include "tests/support/Watchdog.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

constexpr ARGB Red = 0xFFFF0000, White = 0xFFFFFFFF, Blue = 0xFF0000FF;

class GdipImages : public GdiplusTest {
protected:
    /// A path in the temporary folder, as UTF-16.
    std::u16string PathOf(const char *name) { return dir.filePath(name).toStdU16String(); }

    /// Loads a file, expecting success.
    GpImage *Load(const std::u16string &path) {
        GpImage *image = nullptr;
        EXPECT_EQ(Ok, GdipLoadImageFromFile(path.c_str(), &image));
        return image;
    }

    /// The identifier of the encoder for a MIME type.
    TGUID EncoderFor(const std::u16string &mime) {
        uint32_t count = 0, size = 0;
        EXPECT_EQ(Ok, GdipGetImageEncodersSize(&count, &size));
        std::vector<char> buffer(size);
        auto *codecs = reinterpret_cast<ImageCodecInfo *>(buffer.data());
        EXPECT_EQ(Ok, GdipGetImageEncoders(count, size, codecs));
        for (uint32_t i = 0; i < count; ++i)
            if (mime == codecs[i].MimeType)
                return codecs[i].Clsid;
        ADD_FAILURE() << "no encoder";
        return TGUID{};
    }

    QTemporaryDir dir;
};

TEST_F(GdipImages, NewBitmapsStartOpaqueBlackUnlessTheirFormatHasAlpha) {
    const struct {
        int format;
        ARGB first;
    } cases[] = {
        {PixelFormat1bppIndexed, 0xFF000000},
        {PixelFormat4bppIndexed, 0xFF000000},
        {PixelFormat8bppIndexed, 0xFF000000},
        {PixelFormat24bppRGB, 0xFF000000},
        {PixelFormat16bppGrayScale, 0xFF000000},
        {PixelFormat32bppARGB, 0},
        {PixelFormat32bppPARGB, 0},
    };
    for (const auto &c : cases) {
        GpBitmap *bitmap = nullptr;
        ASSERT_EQ(Ok, GdipCreateBitmapFromScan0(3, 2, 0, c.format, nullptr, &bitmap));
        ARGB color = 0x12345678;
        EXPECT_EQ(Ok, GdipBitmapGetPixel(bitmap, 2, 1, &color));
        EXPECT_EQ(c.first, color) << std::hex << c.format;
        GdipDisposeImage(bitmap);
    }
}

TEST_F(GdipImages, NoSurfaceOnIndexedGreyOrOneBitAlphaBitmaps) {
    const struct {
        int format;
        Status status;
    } cases[] = {
        {PixelFormat1bppIndexed, OutOfMemory},
        {PixelFormat4bppIndexed, OutOfMemory},
        {PixelFormat8bppIndexed, OutOfMemory},
        {PixelFormat16bppGrayScale, OutOfMemory},
        {PixelFormat16bppARGB1555, OutOfMemory},
        {PixelFormat16bppRGB565, Ok},
        {PixelFormat24bppRGB, Ok},
        {PixelFormat32bppARGB, Ok},
    };
    for (const auto &c : cases) {
        GpBitmap *bitmap = nullptr;
        ASSERT_EQ(Ok, GdipCreateBitmapFromScan0(3, 2, 0, c.format, nullptr, &bitmap));
        GpGraphics *surface = nullptr;
        EXPECT_EQ(c.status, GdipGetImageGraphicsContext(bitmap, &surface)) << std::hex << c.format;
        EXPECT_EQ(c.status != Ok, surface == nullptr);
        if (surface)
            GdipDeleteGraphics(surface);
        GdipDisposeImage(bitmap);
    }
}

TEST_F(GdipImages, DecodesEachFormatWithItsSizeAndPixelFormat) {
    QImage argb(5, 3, QImage::Format_ARGB32);
    argb.fill(QColor(255, 0, 0, 128));
    QImage rgb = argb.convertToFormat(QImage::Format_RGB32);
    rgb.fill(Qt::red);
    QImage icon = argb.scaled(16, 16);
    struct Case {
        const char *file;
        const QImage *source;
        const char *writer;
        uint32_t width, height;
        int pixelFormat;
        TGUID raw;
        ARGB corner; // 0: lossy, not compared
    };
    const Case cases[] = {
        {"a.png", &argb, "png", 5, 3, PixelFormat32bppARGB, ImageFormatPNG, 0x80FF0000},
        {"b.png", &rgb, "png", 5, 3, PixelFormat24bppRGB, ImageFormatPNG, Red},
        {"c.bmp", &rgb, "bmp", 5, 3, PixelFormat24bppRGB, ImageFormatBMP, Red},
        {"d.tif", &rgb, "tiff", 5, 3, PixelFormat24bppRGB, ImageFormatTIFF, Red},
        {"e.ico", &icon, "ico", 16, 16, PixelFormat32bppARGB, ImageFormatIcon, 0x80FF0000},
        {"f.jpg", &rgb, "jpeg", 5, 3, PixelFormat24bppRGB, ImageFormatJPEG, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(QImageWriter(dir.filePath(c.file), c.writer).write(*c.source));
        GpImage *image = Load(PathOf(c.file));
        ASSERT_NE(nullptr, image);
        uint32_t width = 0, height = 0;
        int format = 0;
        TGUID raw;
        EXPECT_EQ(Ok, GdipGetImageWidth(image, &width));
        EXPECT_EQ(Ok, GdipGetImageHeight(image, &height));
        EXPECT_EQ(Ok, GdipGetImagePixelFormat(image, &format));
        EXPECT_EQ(Ok, GdipGetImageRawFormat(image, &raw));
        EXPECT_EQ(c.width, width);
        EXPECT_EQ(c.height, height);
        EXPECT_EQ(c.pixelFormat, format);
        EXPECT_TRUE(c.raw == raw);
        ARGB corner = 0;
        EXPECT_EQ(Ok, GdipBitmapGetPixel(image, 0, 0, &corner));
        if (c.corner)
            EXPECT_LE(ColorDistance(c.corner, corner), 1);
        else
            EXPECT_LE(ColorDistance(Red, corner), 8);
        GdipDisposeImage(image);
    }
}

TEST_F(GdipImages, UnknownBytesAndMissingFilesAreRefused) {
    QFile junk(dir.filePath("junk.bin"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    GpImage *image = nullptr;
    EXPECT_EQ(UnknownImageFormat, GdipLoadImageFromFile(PathOf("junk.bin").c_str(), &image));
    EXPECT_EQ(FileNotFound, GdipLoadImageFromFile(PathOf("none.png").c_str(), &image));
    EXPECT_EQ(nullptr, image);
}

// Every decoder reads the size a file claims and refuses one beyond the limits before it
// allocates: from a file and from a stream alike.
TEST_F(GdipImages, ClaimedSizesBeyondTheLimitsAreRefusedBeforeDecoding) {
    static_assert(uint64_t(16000) * 16000 > kMostImagePixels);
    for (const char *format : {"jpeg", "png", "gif", "bmp", "tiff", "ico", "ico-png"}) {
        for (const test::PictureClaim &claim : test::PictureClaims()) {
            SCOPED_TRACE(std::string(format) + " " + std::to_string(claim.width));
            const Status status = claim.allowed ? Ok : OutOfMemory;
            const std::vector<uint8_t> bytes =
                test::PictureClaiming(format, claim.width, claim.height);
            ASSERT_FALSE(bytes.empty());
            QFile file(dir.filePath("claim"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
            file.close();
            GpImage *image = nullptr;
            EXPECT_EQ(status, GdipLoadImageFromFile(PathOf("claim").c_str(), &image));
            GdipDisposeImage(image);

            Ref<IStream> stream;
            ASSERT_EQ(S_OK, CreateStreamOnHGlobal(nullptr, true, stream));
            stream->Write(bytes.data(), uint32_t(bytes.size()), nullptr);
            stream->Seek(0, STREAM_SEEK_SET, nullptr);
            image = nullptr;
            EXPECT_EQ(status, GdipLoadImageFromStream(stream.get(), &image));
            if (claim.allowed) {
                uint32_t width = 0;
                EXPECT_EQ(Ok, GdipGetImageWidth(image, &width));
                EXPECT_EQ(8u, width);
            }
            GdipDisposeImage(image);
        }
    }
}

// A GIF decoder allocates its logical screen grown to hold each frame: the rule is applied to
// that, before decoding, not only to the screen the file claims.
TEST_F(GdipImages, GifFramesThatGrowTheScreenAreHeldToTheLimitsBeforeDecoding) {
    // A screen of 65535 x 0 and a frame of 1 x 1023: 67 megapixels from 34 bytes.
    const std::vector<uint8_t> tallFrame = {
        'G',  'I',  'F', '8', '9', 'a', 0xFF, 0xFF, 0, 0,    0x80, 0, 0, 0,    0, 0, 0xFF,
        0xFF, 0xFF, ',', 0,   0,   0,   0,    1,    0, 0xFF, 3,    0, 1, 0x44, 1, 0, ';'};
    const std::vector<uint8_t> small = test::PictureClaiming("gif", 8, 8);
    // A second frame of 4000 x 4000 behind the small one.
    std::vector<uint8_t> secondFrame(small.begin(), small.end() - 1);
    for (uint8_t byte : {0x2C, 0, 0, 0, 0, 0xA0, 0x0F, 0xA0, 0x0F, 0, 2, 2, 0x44, 1, 0, 0x3B})
        secondFrame.push_back(byte);
    // A screen of 0 x 0 that takes the size of its 2000 x 1000 frame.
    std::vector<uint8_t> emptyScreen = small;
    const uint8_t screen[] = {0, 0, 0, 0}, frame[] = {0xD0, 0x07, 0xE8, 0x03};
    std::copy(std::begin(screen), std::end(screen), emptyScreen.begin() + 6);
    std::copy(std::begin(frame), std::end(frame), emptyScreen.begin() + 24);
    const struct {
        const char *what;
        const std::vector<uint8_t> &bytes;
        Status status;
    } cases[] = {
        {"a frame taller than its empty screen", tallFrame, OutOfMemory},
        {"a large second frame", secondFrame, OutOfMemory},
        {"a large frame on a screen of 0 x 0", emptyScreen, OutOfMemory},
        {"a frame inside its screen", small, Ok},
    };
    for (const auto &c : cases) {
        Ref<IStream> stream;
        ASSERT_EQ(S_OK, CreateStreamOnHGlobal(nullptr, true, stream));
        stream->Write(c.bytes.data(), uint32_t(c.bytes.size()), nullptr);
        stream->Seek(0, STREAM_SEEK_SET, nullptr);
        GpImage *image = nullptr;
        EXPECT_EQ(c.status, GdipLoadImageFromStream(stream.get(), &image)) << c.what;
        GdipDisposeImage(image);
    }
}

TEST_F(GdipImages, EncoderListHoldsItsStringsInTheCallersBuffer) {
    uint32_t count = 0, size = 0;
    ASSERT_EQ(Ok, GdipGetImageEncodersSize(&count, &size));
    EXPECT_EQ(5u, count);
    std::vector<char> buffer(size);
    auto *codecs = reinterpret_cast<ImageCodecInfo *>(buffer.data());
    EXPECT_EQ(InsufficientBuffer, GdipGetImageEncoders(count, size - 1, codecs));
    ASSERT_EQ(Ok, GdipGetImageEncoders(count, size, codecs));
    std::vector<std::u16string> mimes;
    for (uint32_t i = 0; i < count; ++i) {
        const char *text = reinterpret_cast<const char *>(codecs[i].MimeType);
        EXPECT_TRUE(text >= buffer.data() && text < buffer.data() + size);
        mimes.push_back(codecs[i].MimeType);
    }
    EXPECT_EQ((std::vector<std::u16string>{u"image/bmp", u"image/jpeg", u"image/gif", u"image/tiff",
                                           u"image/png"}),
              mimes);
}

TEST_F(GdipImages, PngJpegAndGifAreWrittenAndReadBack) {
    MakeCanvas(16, 8, White);
    FillRect(Red, 0, 0, 8, 8);
    const std::u16string png = PathOf("out.png"), gif = PathOf("out.gif");
    const TGUID pngEncoder = EncoderFor(u"image/png"), gifEncoder = EncoderFor(u"image/gif");
    ASSERT_EQ(Ok, GdipSaveImageToFile(canvas, png.c_str(), &pngEncoder, nullptr));
    ASSERT_EQ(Ok, GdipSaveImageToFile(canvas, gif.c_str(), &gifEncoder, nullptr));
    for (const std::u16string *path : {&png, &gif}) {
        GpImage *back = Load(*path);
        ASSERT_NE(nullptr, back);
        ARGB left = 0, right = 0;
        GdipBitmapGetPixel(back, 2, 2, &left);
        GdipBitmapGetPixel(back, 12, 2, &right);
        EXPECT_EQ(Red, left);
        EXPECT_EQ(White, right);
        int format = 0;
        GdipGetImagePixelFormat(back, &format);
        EXPECT_EQ(path == &gif ? PixelFormat8bppIndexed : PixelFormat32bppARGB, format);
        GdipDisposeImage(back);
    }

    // JPEG quality reaches the encoder: a low quality writes a smaller file.
    const TGUID jpegEncoder = EncoderFor(u"image/jpeg");
    std::vector<qint64> sizes;
    for (uint32_t quality : {100u, 5u}) {
        const EncoderParameters params{
            1, {{EncoderQuality, 1, EncoderParameterValueTypeLong, &quality}}};
        const std::u16string jpg = PathOf(quality == 100 ? "hi.jpg" : "lo.jpg");
        ASSERT_EQ(Ok, GdipSaveImageToFile(canvas, jpg.c_str(), &jpegEncoder, &params));
        sizes.push_back(QFileInfo(QString::fromStdU16String(jpg)).size());
        GpImage *back = Load(jpg);
        ARGB left = 0;
        GdipBitmapGetPixel(back, 2, 2, &left);
        EXPECT_LE(ColorDistance(Red, left), quality == 100 ? 4 : 40);
        GdipDisposeImage(back);
    }
    EXPECT_GT(sizes[0], sizes[1]);
    const TGUID unknown{};
    EXPECT_EQ(FileNotFound, GdipSaveImageToFile(canvas, png.c_str(), &unknown, nullptr));
}

TEST_F(GdipImages, GifAndTiffFilesGainAFramePerAddedImage) {
    auto flagged = [](uint32_t &value) {
        return EncoderParameters{1, {{EncoderSaveFlag, 1, EncoderParameterValueTypeLong, &value}}};
    };
    uint32_t multiFrame = EncoderValueMultiFrame, page = EncoderValueFrameDimensionPage,
             flush = EncoderValueFlush;
    const EncoderParameters begin = flagged(multiFrame), next = flagged(page),
                            finish = flagged(flush);
    MakeCanvas(4, 4, Red);
    GpBitmap *second = nullptr;
    ASSERT_EQ(Ok, GdipCreateBitmapFromScan0(4, 4, 0, PixelFormat24bppRGB, nullptr, &second));
    EXPECT_EQ(WrongState, GdipSaveAddImage(canvas, second, &next)); // nothing begun

    for (const auto &[mime, name] :
         {std::pair{u"image/gif", "frames.gif"}, std::pair{u"image/tiff", "frames.tiff"}}) {
        SCOPED_TRACE(name);
        const TGUID encoder = EncoderFor(mime);
        const std::u16string file = PathOf(name);
        // Three distinct frames, so order and duplication show: the canvas red as the save
        // begins, the black bitmap, then the canvas itself repainted blue.
        ASSERT_EQ(Ok, GdipGraphicsClear(graphics, Red));
        ASSERT_EQ(Ok, GdipSaveImageToFile(canvas, file.c_str(), &encoder, &begin));
        ASSERT_EQ(Ok, GdipSaveAddImage(canvas, second, &next));
        EXPECT_EQ(InvalidParameter, GdipSaveAddImage(canvas, second, nullptr));
        ASSERT_EQ(Ok, GdipGraphicsClear(graphics, Blue));
        ASSERT_EQ(Ok, GdipSaveAddImage(canvas, canvas, &next));
        ASSERT_EQ(Ok, GdipSaveAddImage(canvas, second, &finish));
        EXPECT_EQ(WrongState, GdipSaveAddImage(canvas, second, &next)); // finished
        EXPECT_EQ(3, QImageReader(QString::fromStdU16String(file)).imageCount());
        // GIF frames are read in turn; TIFF pages are jumped to.
        const auto frameAt = [&](int index) {
            QImageReader reader(QString::fromStdU16String(file));
            if (reader.jumpToImage(index))
                return reader.read();
            QImage frame;
            for (int i = 0; i <= index; ++i)
                frame = reader.read();
            return frame;
        };
        int index = 0;
        for (ARGB expected : {Red, 0xFF000000u, Blue}) {
            const QImage frame = frameAt(index++);
            ASSERT_FALSE(frame.isNull());
            EXPECT_EQ(QSize(4, 4), frame.size());
            EXPECT_EQ(expected, frame.pixel(1, 1));
        }
        // Loading gives the first frame.
        GpImage *back = Load(file);
        ARGB first = 0;
        EXPECT_EQ(Ok, GdipBitmapGetPixel(back, 1, 1, &first));
        EXPECT_EQ(Red, first);
        GdipDisposeImage(back);
    }

    // Only GIF and TIFF write frames; PNG keeps its one picture.
    const TGUID pngEncoder = EncoderFor(u"image/png");
    const std::u16string png = PathOf("frames.png");
    ASSERT_EQ(Ok, GdipSaveImageToFile(canvas, png.c_str(), &pngEncoder, &begin));
    EXPECT_EQ(NotImplemented, GdipSaveAddImage(canvas, second, &next));
    GdipDisposeImage(second);
}

TEST_F(GdipImages, ASaveIntoAFullDiskFailsAndKeepsTheEarlierFile) {
    // Noise, so that every encoding is larger than the few kilobytes the disk takes.
    MakeCanvas(96, 96);
    uint32_t noise = 1;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            GdipBitmapSetPixel(canvas, x, y, 0xFF000000 | (noise = noise * 1664525 + 1013904223));
    for (const char16_t *mime : {u"image/gif", u"image/tiff", u"image/jpeg", u"image/png"}) {
        SCOPED_TRACE(QString::fromStdU16String(mime).toStdString());
        const TGUID encoder = EncoderFor(mime);
        const std::u16string path = PathOf("earlier");
        QFile earlier(QString::fromStdU16String(path));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        const QByteArray bytes(2500, 'e');
        earlier.write(bytes);
        earlier.close();
        EXPECT_EQ(Win32Error, RunWithFileSizeLimit(4096, [&] {
                      return int(GdipSaveImageToFile(canvas, path.c_str(), &encoder, nullptr));
                  }));
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(bytes, earlier.readAll());
        earlier.close();
        EXPECT_EQ(QStringList{"earlier"}, QDir(dir.path()).entryList(QDir::Files | QDir::System));
    }
}

TEST_F(GdipImages, ASaveIntoAFifoWritesItAndNeverReplacesIt) {
    MakeCanvas(4, 4, Red);
    const TGUID encoder = EncoderFor(u"image/png");
    const std::u16string path = PathOf("fifo");
    const QByteArray name = QFile::encodeName(QString::fromStdU16String(path));
    ASSERT_EQ(0, ::mkfifo(name.constData(), 0600));
    // Nobody reads: refused at once rather than waiting for a reader.
    EXPECT_EQ(Win32Error, GdipSaveImageToFile(canvas, path.c_str(), &encoder, nullptr));
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(Ok, GdipSaveImageToFile(canvas, path.c_str(), &encoder, nullptr));
    QByteArray got(4096, '\0');
    got.resize(std::max<ssize_t>(::read(reader, got.data(), size_t(got.size())), 0));
    ::close(reader);
    EXPECT_TRUE(got.startsWith("\x89PNG")) << got.left(8).toHex().toStdString();
    struct stat info {};
    ASSERT_EQ(0, ::lstat(name.constData(), &info));
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(GdipImages, ASaveOverAFileItsOwnerMadeReadOnlyFailsAndKeepsIt) {
    const std::optional<UserIds> nobody = Nobody();
    if (!nobody)
        GTEST_SKIP() << "cannot change to the user nobody (not run as root)";
    MakeCanvas(4, 4, Red);
    const TGUID encoder = EncoderFor(u"image/png");
    const std::u16string path = PathOf("kept.png");
    const QByteArray name = QFile::encodeName(QString::fromStdU16String(path));
    const QByteArray bytes(300, 'k');
    QFile kept(QString::fromStdU16String(path));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write(bytes);
    kept.close();
    // The folder is nobody's, so only the file's own rights stand in the way.
    for (const QByteArray &owned : {QFile::encodeName(dir.path()), name})
        ASSERT_EQ(0, ::chown(owned.constData(), nobody->uid, nobody->gid));
    ASSERT_EQ(0, ::chmod(name.constData(), 0444));
    EXPECT_EQ(Win32Error, RunInChild({.asNobody = true}, [&] {
                  return int(GdipSaveImageToFile(canvas, path.c_str(), &encoder, nullptr));
              }));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(bytes, kept.readAll());
    EXPECT_EQ(QStringList{"kept.png"}, QDir(dir.path()).entryList(QDir::Files | QDir::System));
}

TEST_F(GdipImages, DrawnOnThePixelGridAndColourKeyed) {
    MakeCanvas(8, 4, 0xFF0000FF);
    GpBitmap *image = nullptr;
    ASSERT_EQ(Ok, GdipCreateBitmapFromScan0(3, 1, 0, PixelFormat32bppARGB, nullptr, &image));
    GdipBitmapSetPixel(image, 0, 0, Red);
    GdipBitmapSetPixel(image, 1, 0, White);
    GdipBitmapSetPixel(image, 2, 0, 0xFFFEFEFE);
    ASSERT_EQ(Ok, GdipDrawImageI(graphics, image, 2, 1));
    EXPECT_EQ(Red, Pixel(2, 1));
    EXPECT_EQ(White, Pixel(3, 1));
    EXPECT_EQ(0xFF0000FFu, Pixel(1, 1));

    GpImageAttributes *attributes = nullptr;
    ASSERT_EQ(Ok, GdipCreateImageAttributes(&attributes));
    ASSERT_EQ(Ok, GdipSetImageAttributesColorKeys(attributes, ColorAdjustTypeDefault, 1, 0xFFF0F0F0,
                                                  White));
    ASSERT_EQ(Ok, GdipDrawImageRectRect(graphics, image, 2, 2, 3, 1, 0, 0, 3, 1, UnitPixel,
                                        attributes, nullptr, nullptr));
    EXPECT_EQ(Red, Pixel(2, 2));
    EXPECT_EQ(0xFF0000FFu, Pixel(3, 2)); // keyed out: the background shows
    EXPECT_EQ(0xFF0000FFu, Pixel(4, 2));
    GdipDisposeImageAttributes(attributes);
    GdipDisposeImage(image);
}

TEST_F(GdipImages, SourceRectanglesInPhysicalUnitsAreTakenAt96Dpi) {
    const struct {
        Unit unit;
        float x, width; // the source's second and third pixels in the unit
    } cases[] = {{UnitPoint, 0.75f, 1.5f},
                 {UnitInch, 1 / 96.f, 2 / 96.f},
                 {UnitDocument, 300 / 96.f, 600 / 96.f},
                 {UnitMillimeter, 25.4f / 96, 50.8f / 96}};
    GpBitmap *image = nullptr;
    ASSERT_EQ(Ok, GdipCreateBitmapFromScan0(4, 1, 0, PixelFormat32bppARGB, nullptr, &image));
    const ARGB row[] = {White, Red, 0xFF00FF00, White};
    for (int x = 0; x < 4; ++x)
        GdipBitmapSetPixel(image, x, 0, row[x]);
    MakeCanvas(2, 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        GdipGraphicsClear(graphics, 0xFF0000FF);
        ASSERT_EQ(Ok, GdipDrawImageRectRect(graphics, image, 0, 0, 2, 1, c.x, 0, c.width,
                                            c.width / 2, c.unit, nullptr, nullptr, nullptr));
        EXPECT_EQ(Red, Pixel(0, 0));
        EXPECT_EQ(0xFF00FF00u, Pixel(1, 0));
    }
    EXPECT_EQ(NotImplemented, GdipDrawImageRectRect(graphics, image, 0, 0, 2, 1, 0, 0, 1, 1,
                                                    UnitWorld, nullptr, nullptr, nullptr));
    GdipDisposeImage(image);
}

TEST_F(GdipImages, AttributesAdjustEveryPixelInOrder) {
    // 1x1 images through one adjustment each, drawn onto a black canvas.
    const ColorMatrix toRed{
        {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {1, 0, 0, 0, 1}}};
    const ColorMatrix toBlue{
        {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 1, 0, 1}}};
    struct Case {
        const char *name;
        std::function<Status(GpImageAttributes *)> set;
        ARGB source, drawn;
    };
    const ARGB Grey128 = 0xFF808080;
    const Case cases[] = {
        {"threshold",
         [](GpImageAttributes *a) {
             return GdipSetImageAttributesThreshold(a, ColorAdjustTypeDefault, 1, 0.5f);
         },
         0xFFC8641E, Red},
        {"gamma",
         [](GpImageAttributes *a) {
             return GdipSetImageAttributesGamma(a, ColorAdjustTypeBitmap, 1, 2.2f);
         },
         Grey128, 0xFF383838},
        {"cyan of red",
         [](GpImageAttributes *a) {
             return GdipSetImageAttributesOutputChannel(a, ColorAdjustTypeDefault, 1,
                                                        ColorChannelFlagsC);
         },
         Red, White},
        {"magenta of red",
         [](GpImageAttributes *a) {
             return GdipSetImageAttributesOutputChannel(a, ColorAdjustTypeDefault, 1,
                                                        ColorChannelFlagsM);
         },
         Red, 0xFF000000},
        {"greys skipped",
         [&](GpImageAttributes *a) {
             return GdipSetImageAttributesColorMatrix(a, ColorAdjustTypeDefault, 1, &toRed, nullptr,
                                                      ColorMatrixFlagsSkipGrays);
         },
         Grey128, Grey128},
        {"colours not skipped",
         [&](GpImageAttributes *a) {
             return GdipSetImageAttributesColorMatrix(a, ColorAdjustTypeDefault, 1, &toRed, nullptr,
                                                      ColorMatrixFlagsSkipGrays);
         },
         0xFF102030, Red},
        {"greys by their own matrix",
         [&](GpImageAttributes *a) {
             return GdipSetImageAttributesColorMatrix(a, ColorAdjustTypeDefault, 1, &toRed, &toBlue,
                                                      ColorMatrixFlagsAltGray);
         },
         Grey128, 0xFF0000FF},
        {"bitmap kind wins over default",
         [](GpImageAttributes *a) {
             GdipSetImageAttributesGamma(a, ColorAdjustTypeDefault, 1, 2.2f);
             return GdipSetImageAttributesThreshold(a, ColorAdjustTypeBitmap, 1, 0.25f);
         },
         Grey128, White},
    };
    MakeCanvas(1, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GpBitmap *image = nullptr;
        ASSERT_EQ(Ok, GdipCreateBitmapFromScan0(1, 1, 0, PixelFormat32bppARGB, nullptr, &image));
        GdipBitmapSetPixel(image, 0, 0, c.source);
        GpImageAttributes *attributes = nullptr;
        ASSERT_EQ(Ok, GdipCreateImageAttributes(&attributes));
        ASSERT_EQ(Ok, c.set(attributes));
        ASSERT_EQ(Ok, GdipDrawImageRectRect(graphics, image, 0, 0, 1, 1, 0, 0, 1, 1, UnitPixel,
                                            attributes, nullptr, nullptr));
        EXPECT_EQ(c.drawn, Pixel(0, 0));
        GdipDisposeImageAttributes(attributes);
        GdipDisposeImage(image);
    }
    GpImageAttributes *attributes = nullptr;
    ASSERT_EQ(Ok, GdipCreateImageAttributes(&attributes));
    EXPECT_EQ(InvalidParameter,
              GdipSetImageAttributesColorMatrix(attributes, ColorAdjustTypeDefault, 1, &toRed,
                                                nullptr, ColorMatrixFlagsAltGray));
    EXPECT_EQ(InvalidParameter,
              GdipSetImageAttributesGamma(attributes, ColorAdjustTypeDefault, 1, 0));
    GdipDisposeImageAttributes(attributes);
}

TEST_F(GdipImages, PalettesTakeTheAdjustmentsOfTheAskedKind) {
    GpImageAttributes *attributes = nullptr;
    ASSERT_EQ(Ok, GdipCreateImageAttributes(&attributes));
    const ColorMap toGreen{0xFF112233, 0xFF00FF00}, toBlue{0xFF112233, 0xFF0000FF},
        toWhite{0x80445566, 0x40FFFFFF};
    ASSERT_EQ(Ok,
              GdipSetImageAttributesRemapTable(attributes, ColorAdjustTypeBitmap, 1, 1, &toGreen));
    ASSERT_EQ(Ok,
              GdipSetImageAttributesRemapTable(attributes, ColorAdjustTypeBrush, 1, 1, &toBlue));
    ASSERT_EQ(Ok,
              GdipSetImageAttributesRemapTable(attributes, ColorAdjustTypeDefault, 1, 1, &toWhite));
    struct TwoColours {
        uint32_t flags, count;
        ARGB entries[2];
    };
    const struct {
        ColorAdjustType type;
        Status status;
        ARGB first, second;
    } cases[] = {
        {ColorAdjustTypeBitmap, Ok, 0xFF00FF00, 0x80445566},
        {ColorAdjustTypeBrush, Ok, 0xFF0000FF, 0x80445566},
        {ColorAdjustTypePen, Ok, 0xFF112233, 0x40FFFFFF}, // no own settings: the default ones
        {ColorAdjustTypeDefault, InvalidParameter, 0xFF112233, 0x80445566},
        {ColorAdjustTypeAny, InvalidParameter, 0xFF112233, 0x80445566},
    };
    for (const auto &c : cases) {
        TwoColours palette{0, 2, {0xFF112233, 0x80445566}};
        EXPECT_EQ(c.status, GdipGetImageAttributesAdjustedPalette(
                                attributes, reinterpret_cast<ColorPalette *>(&palette), c.type))
            << c.type;
        EXPECT_EQ((std::vector<ARGB>{c.first, c.second}),
                  (std::vector<ARGB>{palette.entries[0], palette.entries[1]}))
            << c.type;
    }
    GdipDisposeImageAttributes(attributes);
}

TEST_F(GdipImages, AttributesWrapASourceReachingBeyondTheImage) {
    GpBitmap *image = nullptr;
    ASSERT_EQ(Ok, GdipCreateBitmapFromScan0(2, 1, 0, PixelFormat32bppARGB, nullptr, &image));
    GdipBitmapSetPixel(image, 0, 0, Red);
    GdipBitmapSetPixel(image, 1, 0, White);
    const struct {
        WrapMode wrap;
        ARGB row[4];
    } cases[] = {{WrapModeTile, {Red, White, Red, White}},
                 {WrapModeTileFlipX, {Red, White, White, Red}},
                 {WrapModeClamp, {Red, White, Blue, Blue}}};
    MakeCanvas(4, 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wrap);
        GpImageAttributes *attributes = nullptr;
        ASSERT_EQ(Ok, GdipCreateImageAttributes(&attributes));
        ASSERT_EQ(Ok, GdipSetImageAttributesWrapMode(attributes, c.wrap, Blue, 0));
        ASSERT_EQ(Ok, GdipDrawImageRectRect(graphics, image, 0, 0, 4, 1, 0, 0, 4, 1, UnitPixel,
                                            attributes, nullptr, nullptr));
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(c.row[x], Pixel(x, 0)) << x;
        GdipDisposeImageAttributes(attributes);
    }
    GdipDisposeImage(image);
}

// A destination reaching far beyond the canvas costs only the bands of rows that can change:
// before, the rows were walked from the destination's top, for ever past 2^31. Beyond the far
// limit the destination is cut to what shows.
TEST_F(GdipImages, FarDestinationsDrawOnlyWhatShows) {
    Watchdog watchdog(std::chrono::seconds(60), "far image destinations"); // a hang only
    constexpr float far = 2147483648.f;                                    // 2^31
    GpBitmap *image = nullptr;
    ASSERT_EQ(Ok, GdipCreateBitmapFromScan0(2, 2, 0, PixelFormat32bppARGB, nullptr, &image));
    for (int i = 0; i < 4; ++i)
        GdipBitmapSetPixel(image, i % 2, i / 2, Red);
    const struct {
        float x, y, width, height, worldY;
        int redRows; // of the first ten columns, from the top
    } cases[] = {
        {0, 0, 10, 1e8f, 0, 8},                 // reaching far below
        {0, -33554432.f, 10, 33554436.f, 0, 4}, // ends at y = 4
        {0, 1e9f, 10, 4, -1e9f, 4},             // brought back by the world transform
        {0, 0, 10, 4, 1e9f, 0},                 // sent far below
        {0, -1e9f, 10, 1e8f, 0, 0},             // wholly above
        {0, far, 10, 10, 0, 0},                 // beyond the far limit: below...
        {0, -far, 10, 10, 0, 0},                // ...above...
        {far, 0, 10, 10, 0, 0},                 // ...right...
        {0, 0, 10, far, 0, 8},                  // ...or reaching there
        {0, -far, 10, 2 * far, 0, 8},           // from far above to far below
        {0, 1e9f, 10, 4, 1e9f, 0},              // sent there by the world transform
    };
    MakeCanvas(12, 8, Blue);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.x << ", " << c.y << ", " << c.height << " world " << c.worldY);
        ASSERT_EQ(Ok, GdipGraphicsClear(graphics, Blue));
        GpMatrix *shift = nullptr;
        ASSERT_EQ(Ok, GdipCreateMatrix2(1, 0, 0, 1, 0, c.worldY, &shift));
        ASSERT_EQ(Ok, GdipSetWorldTransform(graphics, shift));
        GdipDeleteMatrix(shift);
        const uint64_t bands = gdiplus::ImageBandsDrawn();
        EXPECT_EQ(Ok, GdipDrawImageRect(graphics, image, c.x, c.y, c.width, c.height));
        // The canvas's eight rows fit one band.
        EXPECT_LE(gdiplus::ImageBandsDrawn() - bands, 1u);
        ASSERT_EQ(Ok, GdipResetWorldTransform(graphics));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(x < 10 && y < c.redRows ? Red : Blue, Pixel(x, y)) << x << ", " << y;
    }
    GdipDisposeImage(image);
}

// Turned or sheared, a destination reaching far past the surface draws the part that shows,
// sampled as the whole destination would be. Such a draw was refused; a part cut to the source
// pixels it lies on would blend in the edge of that part in place of its neighbours.
TEST_F(GdipImages, FarTurnedOrShearedDestinationsDrawWhatShows) {
    // Red and green rise by 25 a pixel, so a filtered draw shows 25 times the point it samples
    // (less half a pixel: the pixels' centres). The canvas's centre samples (2.1, 6.9), and
    // across the canvas the point moves by a millionth of a pixel at most.
    GpBitmap *image = nullptr;
    ASSERT_EQ(Ok, GdipCreateBitmapFromScan0(10, 10, 0, PixelFormat32bppARGB, nullptr, &image));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            GdipBitmapSetPixel(image, x, y, ARGB(0xFF000080 | x * 25 << 16 | y * 25 << 8));
    const ARGB expected = 0xFF000080 | 40 << 16 | 160 << 8;
    const double turn = 30 * M_PI / 180;
    const struct {
        const char *name;
        float m11, m12, m21, m22;
        float size;
    } cases[] = {
        {"turned 30 degrees, 3e7", float(std::cos(turn)), float(std::sin(turn)),
         float(-std::sin(turn)), float(std::cos(turn)), 3e7f},
        {"turned 30 degrees, 3e8", float(std::cos(turn)), float(std::sin(turn)),
         float(-std::sin(turn)), float(std::cos(turn)), 3e8f},
        {"sheared, 3e8", 1, 0, 0.5f, 1, 3e8f},
    };
    MakeCanvas(40, 30);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Ok, GdipGraphicsClear(graphics, Blue));
        GpMatrix *world = nullptr;
        ASSERT_EQ(Ok, GdipCreateMatrix2(c.m11, c.m12, c.m21, c.m22, 20, 15, &world));
        ASSERT_EQ(Ok, GdipSetWorldTransform(graphics, world));
        GdipDeleteMatrix(world);
        ASSERT_EQ(Ok, GdipDrawImageRect(graphics, image, -0.21f * c.size, -0.69f * c.size, c.size,
                                        c.size));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_LE(ColorDistance(expected, Pixel(x, y)), 3) << x << ", " << y;
    }
    GdipDisposeImage(image);
}

} // namespace
} // namespace platform
