#include "platform/graphics/Picture.h"
#include "platform/gdi/Canvas.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/CanvasDraw.h"
#include "platform/graphics/Icon.h"
#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/JPEGImage.h"
#include "platform/graphics/JpegCodec.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"
#include "tests/support/ForgedPictures.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A component with a picture property, as an image control stores one.
class TPictureHolder : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    using TComponent::TComponent;
    ~TPictureHolder() override { Free(picture_); }
    TPicture *Picture() const { return picture_; }

private:
    TPicture *picture_ = Create<TPicture>();
};

PLATFORM_DESCRIBE(TPictureHolder, .Property("Picture", &TPictureHolder::Picture))

QImage Gradient(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    return image;
}

std::vector<uint8_t> Encoded(const QImage &image, const char *format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

template <class T> T *Loaded(const std::vector<uint8_t> &bytes) {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
    stream.SetPosition(0);
    T *graphic = Create<T>();
    try {
        graphic->LoadFromStream(stream);
    } catch (...) {
        Free(graphic);
        throw;
    }
    return graphic;
}

// A hand-made BMP: 40-byte header, then palette and pixel bytes as given.
std::vector<uint8_t> Bmp(int32_t width, int32_t height, uint16_t bpp, uint32_t compression,
                         uint32_t colors, const std::vector<uint8_t> &rest) {
    std::vector<uint8_t> b(54);
    const auto put = [&](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            b[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, uint32_t(54 + rest.size()), 4);
    put(10, 54 + (bpp <= 8 ? (colors ? colors : 1u << bpp) * 4 : 0), 4);
    put(14, 40, 4);
    put(18, uint32_t(width), 4);
    put(22, uint32_t(height), 4);
    put(26, 1, 2);
    put(28, bpp, 2);
    put(30, compression, 4);
    put(46, colors, 4);
    for (uint8_t v : rest)
        b.push_back(v);
    return b;
}

} // namespace

TEST(Bitmap, BmpRoundTripAndPalettedFiles) {
    TBitmap *bitmap = Create<TBitmap>();
    bitmap->SetImage(Gradient(5, 3));
    TMemoryStream stream;
    bitmap->SaveToStream(stream);
    stream.SetPosition(0);
    TBitmap *back = Create<TBitmap>();
    back->LoadFromStream(stream);
    EXPECT_EQ(bitmap->Image(), back->Image());
    Free(bitmap);
    Free(back);

    // 2 x 2 at 1 bit per pixel, bottom-up: a red and a blue palette entry.
    const QImage image = DecodeBmp(Bmp(2, 2, 1, 0, 2,
                                       {0, 0, 255, 0, 255, 0, 0, 0, // palette
                                        0x40, 0, 0, 0, 0x80, 0, 0, 0}));
    EXPECT_EQ(qRgb(255, 0, 0), image.pixel(0, 1)); // bottom row first: bits 01
    EXPECT_EQ(qRgb(0, 0, 255), image.pixel(1, 1));
    EXPECT_EQ(qRgb(0, 0, 255), image.pixel(0, 0)); // top row: bits 10
    EXPECT_EQ(qRgb(255, 0, 0), image.pixel(1, 0));
    // 24 bits, top-down (negative height), rows padded to four bytes.
    const QImage top = DecodeBmp(Bmp(1, -2, 24, 0, 0, {1, 2, 3, 0, 4, 5, 6, 0}));
    EXPECT_EQ(qRgb(3, 2, 1), top.pixel(0, 0));
    EXPECT_EQ(qRgb(6, 5, 4), top.pixel(0, 1));
}

TEST(Bitmap, WidthAndHeightAreKeptApart) {
    TBitmap *bitmap = Create<TBitmap>();
    bitmap->SetWidth(10);
    EXPECT_EQ(10, bitmap->Width());
    EXPECT_EQ(0, bitmap->Height());
    EXPECT_TRUE(bitmap->Empty());
    bitmap->SetHeight(8);
    EXPECT_EQ(QSize(10, 8), bitmap->Image().size());
    EXPECT_EQ(qRgb(255, 255, 255), bitmap->Image().pixel(9, 7));
    bitmap->SetHeight(0);
    EXPECT_EQ(10, bitmap->Width());
    EXPECT_TRUE(bitmap->Empty());

    // A canvas on an empty bitmap draws on nothing kept and leaves its size alone.
    TBitmap *empty = Create<TBitmap>();
    empty->Canvas()->FillRect(TRect{0, 0, 5, 5});
    EXPECT_EQ(0, empty->Width());
    EXPECT_TRUE(empty->Empty());
    empty->SetSize(3, 2);
    empty->Canvas()->Brush()->SetColor(clRed);
    empty->Canvas()->FillRect(TRect{0, 0, 3, 2});
    TMemoryStream saved;
    empty->SaveToStream(saved); // ends the canvas's painter
    EXPECT_EQ(qRgb(255, 0, 0), empty->Image().pixel(2, 1));
    Free(bitmap);
    Free(empty);
}

TEST(Bitmap, TransparentColorFollowsItsMode) {
    TBitmap *bitmap = Create<TBitmap>();
    bitmap->SetSize(4, 4);
    bitmap->Canvas()->Brush()->SetColor(clBtnFace);
    bitmap->Canvas()->FillRect(TRect{0, 0, 4, 2});
    bitmap->SetTransparentColor(clBtnFace); // a system colour keys its RGB value
    EXPECT_EQ(0xF0F0F0, bitmap->TransparentColor());
    bitmap->SetTransparent(true);
    TBitmap *target = Create<TBitmap>();
    target->SetSize(4, 4);
    target->Canvas()->Brush()->SetColor(clBlack);
    target->Canvas()->FillRect(TRect{0, 0, 4, 4});
    Draw(*target->Canvas(), 0, 0, *bitmap);
    TMemoryStream saved;
    target->SaveToStream(saved);                                 // ends the canvas's painter
    EXPECT_EQ(qRgb(0, 0, 0), target->Image().pixel(0, 0));       // keyed out
    EXPECT_EQ(qRgb(255, 255, 255), target->Image().pixel(0, 3)); // drawn

    bitmap->SetTransparentColor(clDefault);
    EXPECT_EQ(tmAuto, bitmap->TransparentMode());
    EXPECT_EQ(clWhite, bitmap->TransparentColor()); // the bottom-left pixel
    bitmap->SetTransparentMode(tmFixed);            // keeps that colour
    bitmap->Canvas()->Brush()->SetColor(clRed);
    bitmap->Canvas()->FillRect(TRect{0, 0, 4, 4});
    EXPECT_EQ(clWhite, bitmap->TransparentColor());
    Free(bitmap);
    Free(target);
}

TEST(Picture, LoadFromFileChoosesTheClassByExtension) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/in.bmp";
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    TBitmap *bitmap = Create<TBitmap>();
    bitmap->SetSize(3, 2);
    bitmap->SaveToFile(folder + "/PICTURE.BMP");
    bitmap->SaveToFile(folder + "/picture");
    Free(bitmap);

    TPicture *picture = Create<TPicture>();
    picture->LoadFromFile(folder + "/PICTURE.BMP");
    ASSERT_NE(nullptr, dynamic_cast<TBitmap *>(picture->Graphic()));
    EXPECT_EQ(3, picture->Width());
    // The extension is the file's own, never a folder's; a failure keeps the graphic.
    const std::pair<std::string, std::string> unknown[] = {
        {folder + "/picture", "Unknown picture file extension ()"},
        {folder + "/picture.xyz", "Unknown picture file extension (.xyz)"}};
    for (const auto &[file, message] : unknown) {
        try {
            picture->LoadFromFile(file);
            ADD_FAILURE() << file;
        } catch (const EInvalidGraphic &e) {
            EXPECT_EQ(message, e.Message());
        }
        EXPECT_EQ(3, picture->Width());
    }
    Free(picture);
}

TEST(Picture, JpegAndBitmapRoundTripThroughFormData) {
    const std::vector<uint8_t> jpeg = Encoded(Gradient(31, 30), "jpg");
    for (const char *format : {"TJPEGImage", "TBitmap"}) {
        TPictureHolder *holder = Create<TPictureHolder>(nullptr);
        TGraphic *graphic = std::string(format) == "TBitmap"
                                ? static_cast<TGraphic *>(Create<TBitmap>())
                                : Loaded<TJPEGImage>(jpeg);
        if (auto *bitmap = dynamic_cast<TBitmap *>(graphic))
            bitmap->SetImage(Gradient(31, 30));
        holder->Picture()->SetGraphic(graphic);
        Free(graphic);
        const std::string text = WriteComponentText(*holder);
        // The class name comes first: its length byte, then the name, in hexadecimal.
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%02X", unsigned(std::strlen(format)));
        EXPECT_NE(std::string::npos, text.find("Picture.Data = {\n    " + std::string(prefix) +
                                               QByteArray(format).toHex().toUpper().toStdString()))
            << text.substr(0, 200);

        TPictureHolder *copy = Create<TPictureHolder>(nullptr);
        LoadForm(*copy, text);
        TGraphic *read = copy->Picture()->Graphic();
        ASSERT_NE(nullptr, read);
        EXPECT_EQ(format, read->ClassName());
        EXPECT_EQ(31, read->Width());
        EXPECT_EQ(30, read->Height());
        TMemoryStream a, b;
        holder->Picture()->Graphic()->SaveToStream(a);
        read->SaveToStream(b);
        EXPECT_EQ(a.Bytes(), b.Bytes());
        Free(holder);
        Free(copy);
    }
    TJPEGImage *image = Loaded<TJPEGImage>(jpeg);
    TBitmap *bitmap = Create<TBitmap>();
    bitmap->Assign(image); // decodes
    EXPECT_EQ(31, bitmap->Width());
    EXPECT_NEAR(qRed(Gradient(31, 30).pixel(20, 10)), qRed(bitmap->Image().pixel(20, 10)), 8);
    Free(bitmap);
    Free(image);
}

TEST(Picture, IconDataAndTransparentDrawing) {
    QImage small = Gradient(16, 16), large = Gradient(32, 32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    writer.write(small);
    TIcon *icon = Loaded<TIcon>(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(16, icon->Width());
    EXPECT_EQ(small, icon->Decode());
    Free(icon);

    // A red square with a white key colour, drawn transparent onto blue.
    TBitmap *sprite = Create<TBitmap>();
    sprite->SetSize(10, 10);
    sprite->Canvas()->Brush()->SetColor(0x0000FF);
    sprite->Canvas()->FillRect(TRect{2, 2, 8, 8});
    sprite->SetTransparent(true);
    EXPECT_EQ(clWhite, sprite->TransparentColor()); // the bottom-left pixel in tmAuto
    TBitmap *target = Create<TBitmap>();
    target->SetSize(20, 20);
    target->Canvas()->Brush()->SetColor(0xFF0000);
    target->Canvas()->FillRect(TRect{0, 0, 20, 20});
    Draw(*target->Canvas(), 5, 5, *sprite);
    StretchDraw(*target->Canvas(), TRect{0, 0, 4, 4}, *sprite);
    TMemoryStream saved;
    target->SaveToStream(saved); // ends the canvas's painter
    const QImage &out = target->Image();
    EXPECT_EQ(qRgb(0, 0, 255), out.pixel(5, 5));   // transparent: the blue stays
    EXPECT_EQ(qRgb(255, 0, 0), out.pixel(10, 10)); // the red square
    EXPECT_EQ(qRgb(255, 0, 0), out.pixel(1, 1));   // stretched into the corner
    Free(sprite);
    Free(target);
}

TEST(Picture, IconDecodesItsLargestPngImageFirstOfEqualOnes) {
    const QImage images[] = {Gradient(16, 16), Gradient(32, 32), Gradient(32, 32).mirrored()};
    std::vector<QByteArray> pngs;
    for (const QImage &image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pngs.push_back(png);
    }
    // An icon directory of three PNG images, then their bytes.
    std::vector<uint8_t> ico = {0, 0, 1, 0, uint8_t(pngs.size()), 0};
    uint32_t offset = uint32_t(6 + 16 * pngs.size());
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        const auto side = uint8_t(images[i].width());
        const auto size = uint32_t(pngs[i].size());
        const uint8_t entry[16] = {side,
                                   side,
                                   0,
                                   0,
                                   1,
                                   0,
                                   32,
                                   0,
                                   uint8_t(size),
                                   uint8_t(size >> 8),
                                   uint8_t(size >> 16),
                                   0,
                                   uint8_t(offset),
                                   uint8_t(offset >> 8),
                                   uint8_t(offset >> 16),
                                   0};
        ico.insert(ico.end(), std::begin(entry), std::end(entry));
        offset += size;
    }
    for (const QByteArray &png : pngs)
        ico.insert(ico.end(), png.begin(), png.end());
    TIcon *icon = Loaded<TIcon>(ico);
    EXPECT_EQ(images[1].convertToFormat(QImage::Format_ARGB32), icon->Decode());
    Free(icon);
}

// The claim table of the flat API's decoders, through the picture classes and TPicture's files:
// each class asks the picture limits as it loads, before anything is decoded.
TEST(Picture, ClaimedSizesBeyondTheLimitsAreRefusedOnLoading) {
    const struct {
        const char *format, *extension;
        TGraphic *(*make)();
    } classes[] = {
        {"bmp", ".bmp", [] { return static_cast<TGraphic *>(Create<TBitmap>()); }},
        {"jpeg", ".jpg", [] { return static_cast<TGraphic *>(Create<TJPEGImage>()); }},
        {"ico", ".ico", [] { return static_cast<TGraphic *>(Create<TIcon>()); }},
        {"ico-png", ".ico", [] { return static_cast<TGraphic *>(Create<TIcon>()); }},
    };
    QTemporaryDir dir;
    for (const auto &c : classes)
        for (const ::test::PictureClaim &claim : ::test::PictureClaims()) {
            SCOPED_TRACE(std::string(c.format) + " " + std::to_string(claim.width));
            const std::vector<uint8_t> bytes =
                ::test::PictureClaiming(c.format, claim.width, claim.height);
            ASSERT_FALSE(bytes.empty());
            TMemoryStream stream;
            stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
            stream.SetPosition(0);
            std::unique_ptr<TGraphic, void (*)(TObject *)> graphic(c.make(), Free);
            const std::string file = dir.path().toStdString() + "/claim" + c.extension;
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
            TPicture *picture = Create<TPicture>();
            if (claim.allowed) {
                graphic->LoadFromStream(stream);
                EXPECT_EQ(8, graphic->Width());
                picture->LoadFromFile(file);
                EXPECT_EQ(8, picture->Width());
            } else {
                EXPECT_THROW(graphic->LoadFromStream(stream), EImageTooLarge);
                EXPECT_THROW(picture->LoadFromFile(file), EImageTooLarge);
                EXPECT_EQ(nullptr, picture->Graphic());
            }
            Free(picture);
        }

    // A bitmap that holds every pixel it claims is refused by the same pixel limit, not by a
    // rule of its own: one bit per pixel, one pixel more each way than 2^13 x 2^13.
    static_assert(uint64_t(8193) * 8193 > kMostImagePixels);
    // Two palette entries, then rows of 8193 bits padded to 1028 bytes.
    const std::vector<uint8_t> paletteAndRows(8 + size_t(8193) * 1028);
    EXPECT_THROW(DecodeBmp(Bmp(8193, 8193, 1, 0, 2, paletteAndRows)), EImageTooLarge);
}

TEST(Picture, HostileDataRaisesAndAllocatesNothingBeyondIt) {
    const std::vector<uint8_t> jpeg = Encoded(Gradient(16, 16), "jpg");
    std::vector<uint8_t> hugeJpeg = jpeg;
    for (size_t i = 0; i + 8 < hugeJpeg.size(); ++i)
        if (hugeJpeg[i] == 0xFF && hugeJpeg[i + 1] == 0xC0) {
            hugeJpeg[i + 5] = hugeJpeg[i + 7] = 0xEA; // 60000 x 60000 pixels
            hugeJpeg[i + 6] = hugeJpeg[i + 8] = 0x60;
        }
    const std::vector<uint8_t> pixel8 = {0, 0, 0, 0};
    const struct {
        const char *what;
        std::function<void()> load;
    } cases[] = {
        {"bmp zero width", [&] { DecodeBmp(Bmp(0, 1, 24, 0, 0, pixel8)); }},
        {"bmp negative width", [&] { DecodeBmp(Bmp(-1, 1, 24, 0, 0, pixel8)); }},
        {"bmp rows beyond data", [&] { DecodeBmp(Bmp(1000, 1000, 24, 0, 0, pixel8)); }},
        {"bmp huge palette", [&] { DecodeBmp(Bmp(1, 1, 8, 0, 100000, pixel8)); }},
        {"bmp palette beyond data", [&] { DecodeBmp(Bmp(1, 1, 8, 0, 256, pixel8)); }},
        {"bmp depth 7", [&] { DecodeBmp(Bmp(1, 1, 7, 0, 0, pixel8)); }},
        {"bmp run-length", [&] { DecodeBmp(Bmp(1, 1, 8, 1, 1, pixel8)); }},
        {"bmp truncated",
         [&] {
             DecodeBmp({'B', 'M', 0, 0});
         }},
        {"jpeg garbage",
         [&] {
             Free(Loaded<TJPEGImage>({0xFF, 0xD8, 1, 2, 3}));
         }},
        {"jpeg huge", [&] { DecodeJpeg(hugeJpeg); }},
        {"jpeg truncated",
         [&] {
             TJPEGImage *image =
                 Loaded<TJPEGImage>(std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 200));
             std::unique_ptr<TJPEGImage, void (*)(TObject *)> owner(image, Free);
             image->Decode();
         }},
        {"icon directory beyond data",
         [&] {
             Free(Loaded<TIcon>({0, 0, 1, 0, 9, 0}));
         }},
        {"icon image beyond data",
         [&] {
             std::vector<uint8_t> ico = {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0};
             ico.insert(ico.end(), {0xFF, 0xFF, 0, 0, 22, 0, 0, 0});
             Free(Loaded<TIcon>(ico));
         }},
    };
    for (const auto &c : cases)
        EXPECT_THROW(c.load(), EInvalidGraphic) << c.what;

    // Form data: an unknown class, a size beyond the data, a name longer than the data.
    for (const char *data : {"0558595A5A5A0000", "0754424974", "0A544A504547496D61676510000000FF",
                             "07544269746D6170FFFFFFFF"}) {
        TPictureHolder *holder = Create<TPictureHolder>(nullptr);
        const std::string form =
            std::string("object TPictureHolder\n  Picture.Data = {") + data + "}\nend\n";
        EXPECT_THROW(LoadForm(*holder, form), EReadError) << data;
        EXPECT_EQ(nullptr, holder->Picture()->Graphic());
        Free(holder);
    }
    // Raw image bytes where the class name belongs show only a short printable start.
    const struct {
        const char *data;
        const char *ends; // the end of the message
    } unknown[] = {
        {"0558595A5A5A0000", "Unknown picture format XYZZZ"},
        {"0889504E470D0A1A0A", "Unknown picture format"},
        {"254142434445464748494A4B4C4D4E4F505152535455565758595A303132333435363738393A",
         "Unknown picture format ABCDEFGHIJKLMNOPQRSTUVWXYZ012345..."},
        {"05410D0A1A42", "Unknown picture format A..."},
    };
    for (const auto &c : unknown) {
        TPictureHolder *holder = Create<TPictureHolder>(nullptr);
        try {
            LoadForm(*holder, std::string("object TPictureHolder\n  Picture.Data = {") + c.data +
                                  "}\nend\n");
            ADD_FAILURE() << c.data;
        } catch (const EReadError &e) {
            const std::string message = e.Message();
            EXPECT_TRUE(message.ends_with(c.ends)) << message;
        }
        Free(holder);
    }
}
