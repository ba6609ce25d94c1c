// A picture drawn on a platform canvas, and a picture loaded from the program's resources.
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/picture/ImageEncoders.h"
#include "tests/graphics/picture/PictureFiles.h"
#include "tests/support/Owned.h"

#include "platform/gdi/Canvas.h"
#include "platform/graphics/Bitmap.h"
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

using namespace platform;

// A white bitmap of 20 x 20 with `picture` drawn on its canvas into `rect`.
Owned<TBitmap> DrawnOnCanvas(TAdvGDIPPicture &picture, const TRect &rect) {
    Owned<TBitmap> bitmap(Create<TBitmap>());
    bitmap->SetSize(20, 20);
    picture.Draw(*bitmap->Canvas(), rect);
    return bitmap;
}

TEST(PictureOnCanvas, FillsItsRectangleAndABitmapLeavesItsCornerColourOut) {
    test::PictureFiles files;
    TAdvGDIPPicture png;
    png.LoadFromFile(files.Encoded("red.png", itPNG, 4, 3, 0xFFFF0000));
    const Owned<TBitmap> stretched = DrawnOnCanvas(png, TRect{5, 5, 15, 12});
    const QImage &s = stretched->Image();
    EXPECT_EQ(s.pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(s.pixel(14, 11), 0xFFFF0000u);
    EXPECT_EQ(s.pixel(15, 11), 0xFFFFFFFFu);
    EXPECT_EQ(s.pixel(5, 12), 0xFFFFFFFFu);

    // Top row magenta, green, magenta; bottom row magenta, blue, green: magenta is the key.
    TAdvGDIPPicture bmp;
    bmp.LoadFromFile(files.Bytes("keyed.bmp", test::SmallBmp));
    const Owned<TBitmap> keyed = DrawnOnCanvas(bmp, TRect{2, 2, 5, 4});
    const QImage &k = keyed->Image();
    const std::pair<QPoint, QRgb> expected[] = {{{2, 2}, 0xFFFFFFFF}, {{3, 2}, 0xFF00FF00},
                                                {{4, 2}, 0xFFFFFFFF}, {{2, 3}, 0xFFFFFFFF},
                                                {{3, 3}, 0xFF0000FF}, {{4, 3}, 0xFF00FF00}};
    for (const auto &[at, colour] : expected)
        EXPECT_EQ(k.pixel(at), colour) << at.x() << "," << at.y();
}

TEST(PictureResource, LoadsAndMeasuresAPictureEmbeddedInTheProgram) {
    TAdvGDIPPicture picture;
    picture.LoadFromResourceName(HInstance, "SinePicture");
    ASSERT_FALSE(picture.Empty());
    picture.GetImageSizes();
    EXPECT_EQ(picture.Width(), 310);
    EXPECT_EQ(picture.Height(), 300);
    TAdvGDIPPicture byAddress;
    byAddress.LoadFromURL("res://SinePicture");
    EXPECT_FALSE(byAddress.Empty());
}

} // namespace
} // namespace graphics
