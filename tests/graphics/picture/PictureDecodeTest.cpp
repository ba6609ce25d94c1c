#include "graphics/drawing/FillGDIP.h"
#include "graphics/fill/GDIPFill.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/picture/HeaderProbes.h"
#include "graphics/picture/ImageEncoders.h"
#include "tests/graphics/picture/PictureFiles.h"
#include "tests/support/ForgedPictures.h"

#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <string>

namespace graphics {
namespace {

using namespace platform;

// Records the order of a picture's change and clear events.
class EventLog : public TObject {
public:
    explicit EventLog(TAdvGDIPPicture &picture) {
        picture.OnChange = TNotifyEvent(this, &EventLog::Change);
        picture.OnClear = TNotifyEvent(this, &EventLog::Clear);
    }
    void Change(TObject *) { Events += "change "; }
    void Clear(TObject *) { Events += "clear "; }
    std::string Events;
};

TEST(Picture, LoadsMeasuresAndDrawsScaledIntoItsRectangle) {
    test::PictureFiles files;
    TAdvGDIPPicture picture;
    EventLog log(picture);
    picture.LoadFromFile(files.Encoded("red.png", itPNG, 4, 3, 0xFFFF0000));
    EXPECT_EQ(log.Events, "clear change ");
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(picture.Height(), 3);

    test::Surface surface(40, 40);
    picture.GDIPDraw(&surface.Graphics, TRect{10, 10, 30, 25});
    EXPECT_EQ(surface.Pixel(11, 11), 0xFFFF0000u);
    EXPECT_EQ(surface.Pixel(28, 23), 0xFFFF0000u);
    EXPECT_EQ(surface.Pixel(31, 20), 0xFFFFFFFFu);
    EXPECT_EQ(picture.PixelDepth(), 32);
}

// A picture is decoded when first measured or drawn and again only after its bytes change.
TEST(Picture, IsDecodedOnceUntilItsBytesChange) {
    test::PictureFiles files;
    TAdvGDIPPicture picture;
    picture.LoadFromFile(files.Encoded("red.png", itPNG, 4, 3, 0xFFFF0000));
    TGPImage *decoded = picture.DecodedImage();
    ASSERT_NE(nullptr, decoded);
    test::Surface surface(10, 10);
    picture.GDIPDraw(&surface.Graphics, TGPRectF{0, 0, 10, 10});
    picture.GDIPDraw(&surface.Graphics, TGPRectF{0, 0, 5, 5});
    EXPECT_EQ(decoded, picture.DecodedImage());
    picture.LoadFromFile(files.Encoded("blue.png", itPNG, 5, 2, 0xFF0000FF));
    ASSERT_NE(nullptr, picture.DecodedImage());
    EXPECT_EQ(5u, picture.DecodedImage()->GetWidth());
    picture.Assign(nullptr);
    EXPECT_EQ(nullptr, picture.DecodedImage());
}

// A header claiming 16000 x 16000 pixels is refused before decoding, from a file and from a
// stored form's data alike, and drawing the picture draws nothing.
TEST(Picture, AClaimBeyondThePictureLimitsIsRefusedBeforeDecoding) {
    test::PictureFiles files;
    const std::vector<uint8_t> huge = ::test::PictureClaiming("jpeg", 16000, 16000);
    TAdvGDIPPicture fromFile, fromForm;
    fromFile.LoadFromFile(files.Bytes("huge.jpg", huge));
    TMemoryStream data;
    data.WriteBuffer(huge.data(), int64_t(huge.size()));
    data.SetPosition(0);
    fromForm.ReadData(data);
    for (TAdvGDIPPicture *picture : {&fromFile, &fromForm}) {
        ASSERT_NE(nullptr, picture->DecodedImage());
        EXPECT_EQ(nullptr, picture->DecodedImage()->Native()) << "refused, not decoded";
        test::Surface surface(10, 10, 0xFFFFFFFF);
        picture->GDIPDraw(&surface.Graphics, TGPRectF{0, 0, 10, 10});
        EXPECT_EQ(surface.Pixels(), test::Surface(10, 10, 0xFFFFFFFF).Pixels());
    }
}

TEST(Picture, AssignCopiesClearsAndSurvivesItself) {
    test::PictureFiles files;
    TAdvGDIPPicture source, picture;
    source.LoadFromFile(files.Encoded("blue.png", itPNG, 5, 2, 0xFF0000FF));
    EventLog log(picture);
    picture.Assign(&source);
    EXPECT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), 5);
    picture.Assign(&picture);
    EXPECT_FALSE(picture.Empty()) << "assigning itself keeps the bytes";
    picture.Assign(nullptr);
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(log.Events, "change change change clear ");

    // A foreign source empties the picture but keeps its bytes.
    TAdvGDIPPicture foreign;
    foreign.LoadFromFile(files.Path("blue.png"));
    TGDIPFill fill;
    foreign.Assign(&fill);
    EXPECT_TRUE(foreign.Empty());
    TMemoryStream kept;
    foreign.SaveToStream(kept);
    EXPECT_GT(kept.Size(), 0);
}

TEST(Picture, StreamsTheHeldBytesUnchanged) {
    test::PictureFiles files;
    TAdvGDIPPicture picture;
    TMemoryStream in;
    in.Write(test::SmallBmp.data(), int64_t(test::SmallBmp.size()));
    picture.LoadFromStream(in);
    EXPECT_EQ(picture.Width(), 3);
    EXPECT_EQ(picture.Height(), 2);
    TMemoryStream out;
    picture.SaveToStream(out);
    EXPECT_EQ(out.Bytes(), test::SmallBmp);
}

TEST(Picture, TransparentBitmapKeysOutTheBottomLeftColour) {
    TAdvGDIPPicture picture;
    TMemoryStream in;
    in.Write(test::SmallBmp.data(), int64_t(test::SmallBmp.size()));
    picture.LoadFromStream(in);
    picture.SetTransparent(true);
    test::Surface surface(10, 10);
    picture.GDIPDraw(&surface.Graphics, TRect{0, 0, 50, 50}); // natural size at the corner
    EXPECT_EQ(surface.Pixel(0, 0), 0xFFFFFFFFu) << "magenta keyed out";
    EXPECT_EQ(surface.Pixel(1, 0), 0xFF00FF00u);
    EXPECT_EQ(surface.Pixel(1, 1), 0xFF0000FFu);
    EXPECT_EQ(surface.Pixel(3, 0), 0xFFFFFFFFu) << "natural size";
}

TEST(Picture, TextureFillTilesFromTheSurfaceOrigin) {
    test::PictureFiles files;
    test::Surface stripes(2, 1, 0xFFFF0000);
    stripes.Bitmap.SetPixel(1, 0, 0xFF0000FF);
    const std::string path = files.Path("stripes.png");
    stripes.Bitmap.Save(WideText(path), GetCLSID(itPNG));
    TAdvGDIPPicture picture;
    picture.LoadFromFile(path);
    test::Surface surface(40, 40);
    TGDIPFillParameters p;
    p.Graphics = &surface.Graphics;
    p.R = TGPRectF{5, 5, 20, 20};
    p.GT = gtTexture;
    p.Image = &picture;
    FillGDIP(p);
    EXPECT_EQ(surface.Pixel(6, 10), 0xFFFF0000u);
    EXPECT_EQ(surface.Pixel(7, 10), 0xFF0000FFu);
    EXPECT_EQ(surface.Pixel(30, 10), 0xFFFFFFFFu);
}

TEST(Picture, FillPicturesArePlacedBySizeModeAndPosition) {
    test::PictureFiles files;
    const std::string red = files.Encoded("red8.png", itPNG, 8, 8, 0xFFFF0000);
    struct Case {
        TFillPicturePosition position;
        TFillPictureSize size;
        TPoint inside, outside;
    };
    // The fill covers (60, 60, 40, 20); ppCustom places on the surface itself.
    const Case cases[] = {{ppCustom, psOriginal, {12, 12}, {19, 12}},
                          {ppTopLeft, psOriginal, {61, 61}, {69, 61}},
                          {ppBottomRight, psCustom, {85, 65}, {79, 65}},
                          {ppCenterCenter, psOriginal, {80, 70}, {75, 70}}};
    for (const Case &c : cases) {
        test::Surface surface(120, 100);
        TGDIPFill fill;
        fill.SetGradientType(gtNone);
        fill.SetBorderColor(clNone);
        fill.Picture()->LoadFromFile(red);
        fill.SetPicturePosition(c.position);
        fill.SetPictureLeft(10);
        fill.SetPictureTop(10);
        fill.SetPictureSize(c.size);
        fill.SetPictureWidth(16);
        fill.SetPictureHeight(16);
        fill.Fill(&surface.Graphics, TGPRectF{60, 60, 40, 20});
        EXPECT_EQ(surface.Pixel(c.inside.X, c.inside.Y), 0xFFFF0000u) << c.position;
        EXPECT_EQ(surface.Pixel(c.outside.X, c.outside.Y), 0xFFFFFFFFu) << c.position;
    }
}

TEST(Picture, InsideBackgroundPictureIsClippedToTheRoundedFill) {
    test::PictureFiles files;
    TGDIPFill fill;
    fill.SetGradientType(gtTexture);
    fill.BackGroundPicture()->LoadFromFile(files.Encoded("big.png", itPNG, 60, 60, 0xFF00FF00));
    fill.SetBackGroundPicturePosition(ppStretched);
    fill.SetBackGroundPictureMode(pmInsideFill);
    fill.SetRounding(10);
    fill.SetBorderColor(clNone);
    test::Surface surface(120, 100);
    fill.Fill(&surface.Graphics, TGPRectF{20, 20, 60, 40});
    EXPECT_EQ(surface.Pixel(50, 40), 0xFF00FF00u);
    EXPECT_EQ(surface.Pixel(21, 21), 0xFFFFFFFFu) << "clipped at the rounded corner";
}

} // namespace
} // namespace graphics
