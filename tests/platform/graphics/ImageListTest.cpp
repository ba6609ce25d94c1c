#include "platform/graphics/ImageList.h"
#include "platform/gdi/Canvas.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exceptions.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A bitmap of `width` by `height` whose columns are red, green and blue in turn, each
// `cell` pixels wide.
TBitmap *Strip(int width, int height, int cell) {
    QImage image(width, height, QImage::Format_ARGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colours[(x / cell) % 3]);
    TBitmap *bitmap = Create<TBitmap>();
    bitmap->SetImage(image);
    return bitmap;
}

class ImageListTest : public testing::Test {
protected:
    void SetUp() override {
        target->SetSize(40, 30);
        target->Canvas()->Brush()->SetColor(clWhite);
        target->Canvas()->FillRect(Rect(0, 0, 40, 30));
    }
    void TearDown() override {
        Free(list);
        Free(target);
    }
    QRgb At(int x, int y) { return target->Image().pixel(x, y) & 0xFFFFFF; }

    TImageList *list = Create<TImageList>(nullptr);
    TBitmap *target = Create<TBitmap>();
};

TEST_F(ImageListTest, AStripBecomesImagesOfTheListSize) {
    EXPECT_EQ(16, list->Width());
    EXPECT_EQ(16, list->Height());
    EXPECT_EQ(0, list->Count());
    list->SetWidth(10);
    list->SetHeight(8);
    TBitmap *strip = Strip(30, 12, 10);
    EXPECT_EQ(0, list->Add(strip));
    EXPECT_EQ(3, list->Count());
    EXPECT_EQ(3, list->Add(strip)) << "the first index of the images added";
    EXPECT_EQ(6, list->Count());
    Free(strip);

    list->Draw(*target->Canvas(), 5, 4, 1);
    EXPECT_EQ(0x00FF00u, At(5, 4)) << "the second cell, at its top-left corner";
    EXPECT_EQ(0x00FF00u, At(14, 11));
    EXPECT_EQ(0xFFFFFFu, At(15, 4)) << "Width wide";
    EXPECT_EQ(0xFFFFFFu, At(5, 12)) << "Height high: the bitmap's lower rows are cut";
    EXPECT_EQ(0xFFFFFFu, At(4, 3));

    list->SetWidth(12);
    EXPECT_EQ(0, list->Count()) << "a new size empties the list";
}

TEST_F(ImageListTest, ANarrowBitmapIsPaddedWithTransparentPixels) {
    TBitmap *small = Strip(4, 4, 4);
    EXPECT_EQ(0, list->Add(small));
    Free(small);
    EXPECT_EQ(1, list->Count());
    list->Draw(*target->Canvas(), 0, 0, 0);
    EXPECT_EQ(0xFF0000u, At(3, 3));
    EXPECT_EQ(0xFFFFFFu, At(4, 0));
    EXPECT_EQ(0xFFFFFFu, At(15, 15));
}

TEST_F(ImageListTest, DisabledImagesAreGreyAndIndicesOutsideDrawNothing) {
    TBitmap *red = Strip(16, 16, 16);
    list->Add(red);
    Free(red);
    for (int index : {-1, 1})
        list->Draw(*target->Canvas(), 0, 0, index);
    EXPECT_EQ(0xFFFFFFu, At(0, 0));
    list->Draw(*target->Canvas(), 0, 0, 0, false);
    const QRgb grey = At(8, 8);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qRed(grey), qBlue(grey));
    EXPECT_LT(qRed(grey), 255);
}

TEST_F(ImageListTest, BadSizesAndEmptyBitmapsRaiseAndChangeNothing) {
    EXPECT_THROW(list->SetWidth(0), EInvalidOperation);
    EXPECT_THROW(list->SetHeight(-3), EInvalidOperation);
    EXPECT_EQ(16, list->Width());
    EXPECT_EQ(16, list->Height());
    TBitmap *empty = Create<TBitmap>();
    EXPECT_THROW(list->Add(empty), EInvalidOperation);
    EXPECT_THROW(list->Add(nullptr), EInvalidOperation);
    Free(empty);
    EXPECT_EQ(0, list->Count());
}

} // namespace
