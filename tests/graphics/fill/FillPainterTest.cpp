#include "graphics/fill/FillPicture.h"
#include "graphics/fill/GDIPFill.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "tests/graphics/support/Surface.h"
#include "tests/support/ForgedPictures.h"
#include "tests/support/Watchdog.h"

#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/ImageBands.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/ui/FarLimit.h"

#include <QImage>
#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>

namespace graphics {
namespace {

using namespace platform;

constexpr ARGB White = 0xFFFFFFFF;
constexpr TGPRectF Area{10, 10, 100, 40};

// A fill with a plain look to start each case from.
struct Painted {
    Painted() : surface(130, 70) {}
    TGPRectF Paint() { return fill.Fill(&surface.Graphics, Area); }
    ARGB At(int32_t x, int32_t y) { return surface.Pixel(x, y); }
    test::Surface surface;
    TGDIPFill fill;
};

TEST(FillPainter, SolidAndGradientKindsPaintTheirFlatAreas) {
    Painted solid;
    solid.fill.SetGradientType(gtSolid);
    solid.fill.SetColor(clRed);
    EXPECT_EQ(solid.Paint(), Area);
    EXPECT_EQ(solid.At(60, 30), 0xFFFF0000u);
    EXPECT_EQ(solid.At(60, 55), White);

    // Every kind paints inside and nothing outside.
    for (TAdvGradientType kind : {gtVertical, gtHorizontal, gtForwardDiagonal, gtBackwardDiagonal,
                                  gtAngle, gtHatch, gtRadial}) {
        Painted p;
        p.fill.SetGradientType(kind);
        p.fill.SetColor(clBlack);
        p.fill.SetColorTo(clWhite);
        p.fill.SetAngle(30);
        p.Paint();
        int painted = 0;
        for (int y = 20; y < 28; ++y)
            for (int x = 30; x < 38; ++x)
                painted += p.At(x, y) != White;
        EXPECT_GT(painted, 0) << kind;
        EXPECT_EQ(p.At(60, 60), White) << kind;
    }

    Painted vertical;
    vertical.fill.SetColor(clBlack);
    vertical.fill.SetColorTo(clWhite);
    vertical.Paint();
    EXPECT_LT(GetRed(vertical.At(60, 15)), GetRed(vertical.At(60, 45)));
    EXPECT_EQ(vertical.At(30, 30), vertical.At(90, 30)) << "rows are flat";
}

TEST(FillPainter, MissingColoursTurnIntoSolidOrNothing) {
    Painted none;
    none.fill.SetColor(clNone);
    none.Paint();
    EXPECT_EQ(none.At(60, 30), White);
    Painted solid;
    solid.fill.SetColor(clBlue);
    solid.fill.SetColorTo(clNone);
    solid.Paint();
    EXPECT_EQ(solid.At(60, 15), 0xFF0000FFu);
    EXPECT_EQ(solid.At(60, 45), 0xFF0000FFu);
}

TEST(FillPainter, MirrorPaintsTwoHalves) {
    Painted p;
    p.fill.SetGradientType(gtSolid);
    p.fill.SetColor(clRed);
    p.fill.SetColorMirror(clBlue);
    p.fill.SetGradientMirrorType(gtSolid);
    p.Paint();
    EXPECT_EQ(p.At(60, 15), 0xFFFF0000u);
    EXPECT_EQ(p.At(60, 45), 0xFF0000FFu);

    // Hatch covers the whole rectangle and leaves the mirror settings alone.
    Painted hatch;
    hatch.fill.SetGradientType(gtHatch);
    hatch.fill.SetHatchStyle(HatchStyleHorizontal);
    hatch.fill.SetColor(clRed);
    hatch.fill.SetColorTo(clRed);
    hatch.fill.SetColorMirror(clBlue);
    hatch.Paint();
    EXPECT_EQ(hatch.At(60, 45), 0xFFFF0000u);
}

TEST(FillPainter, RadialGlowsFromTheTopMiddle) {
    Painted p;
    p.fill.SetGradientType(gtRadial);
    p.fill.SetColor(clRed);
    p.fill.SetColorTo(clYellow);
    p.Paint();
    EXPECT_EQ(p.At(11, 48), 0xFFFF0000u);                      // corner: outer colour
    EXPECT_GT(GetGreen(p.At(60, 11)), GetGreen(p.At(60, 40))); // brighter at the top middle
}

TEST(FillPainter, RoundingTypesRoundTheirCorners) {
    const std::pair<TFillRoundingType, std::array<bool, 4>> cases[] = {
        {rtNone, {true, true, true, true}},     {rtTop, {false, false, true, true}},
        {rtBottom, {true, true, false, false}}, {rtBoth, {false, false, false, false}},
        {rtLeft, {false, true, true, false}},   {rtRight, {true, false, false, true}}};
    const TPoint corners[] = {{11, 11}, {108, 11}, {108, 48}, {11, 48}};
    for (const auto &[type, painted] : cases) {
        Painted p;
        p.fill.SetGradientType(gtSolid);
        p.fill.SetColor(clRed);
        p.fill.SetRounding(10);
        p.fill.SetRoundingType(type);
        p.Paint();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(p.At(corners[i].X, corners[i].Y) == 0xFFFF0000u, painted[i])
                << int(type) << " corner " << i;
        EXPECT_EQ(p.At(60, 30), 0xFFFF0000u);
    }
}

TEST(FillPainter, ShadowNarrowsTheResultAndShowsAlongRightAndBottom) {
    Painted p;
    p.fill.SetGradientType(gtSolid);
    p.fill.SetColor(clRed);
    p.fill.SetShadowOffset(5);
    EXPECT_EQ(p.Paint(), (TGPRectF{10, 10, 95, 35}));
    const ARGB shadow = p.At(107, 30);
    EXPECT_NE(shadow, White);
    EXPECT_EQ(GetRed(shadow), GetBlue(shadow)) << "grey";

    Painted none;
    none.fill.SetShadowOffset(5);
    none.fill.SetShadowColor(clNone);
    EXPECT_EQ(none.Paint(), Area);
}

TEST(FillPainter, BorderGlowAndOpacityOverride) {
    Painted bordered;
    bordered.fill.SetGradientType(gtSolid);
    bordered.fill.SetColor(clRed);
    bordered.fill.SetBorderColor(clBlack);
    bordered.fill.SetBorderWidth(2);
    bordered.Paint();
    EXPECT_EQ(bordered.At(60, 10), 0xFF000000u);
    EXPECT_EQ(bordered.At(60, 30), 0xFFFF0000u);

    Painted plain, glowing;
    for (Painted *p : {&plain, &glowing}) {
        p->fill.SetGradientType(gtSolid);
        p->fill.SetColor(clNavy);
    }
    glowing.fill.SetGlow(gmRadialGradient);
    plain.Paint();
    glowing.Paint();
    EXPECT_GT(GetBlue(glowing.At(60, 12)), GetBlue(plain.At(60, 12))) << "top band";
    EXPECT_GT(GetRed(glowing.At(60, 47)), GetRed(plain.At(60, 47))) << "radial glow";

    test::Surface transparent(130, 70, 0);
    TGDIPFill fill;
    fill.SetGradientType(gtSolid);
    fill.SetColor(clRed);
    fill.Fill(&transparent.Graphics, Area, 255, 100);
    EXPECT_EQ(transparent.Pixel(60, 30), 0x64FF0000u);
}

TEST(FillPainter, FocusOutlineIsDottedInsideTheBorder) {
    Painted p;
    p.fill.SetGradientType(gtNone);
    p.fill.SetFocus(true);
    p.surface.Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    p.Paint();
    EXPECT_EQ(p.fill.FocusRect(), (TGPRectF{11, 11, 98, 38}));
    EXPECT_EQ(p.surface.Graphics.GetSmoothingMode(), SmoothingModeAntiAlias) << "restored";
    int black = 0, run = 0, longest = 0;
    for (int x = 20; x < 60; ++x) {
        const bool dot = p.At(x, 11) == 0xFF000000u;
        black += dot;
        run = dot ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GE(black, 16);
    EXPECT_LE(black, 24);
    EXPECT_LT(longest, 3);
}

TEST(FillPainter, ThinFillsDrawOnlyTheirLineAndNoSurfaceReturnsTheRectangle) {
    Painted p;
    p.fill.SetColor(clRed);
    p.fill.SetBorderColor(clBlack);
    EXPECT_EQ(p.fill.Fill(&p.surface.Graphics, TGPRectF{10, 20, 100, 1}),
              (TGPRectF{10, 20, 100, 1}));
    EXPECT_EQ(p.At(60, 20), 0xFF000000u);
    EXPECT_EQ(p.At(60, 22), White);
    TGDIPFill fill;
    fill.SetShadowOffset(5);
    EXPECT_EQ(fill.Fill(nullptr, Area), Area);
}

TEST(FillPainter, OutOfRangeSettingsDrawNothingOfTheirOwn) {
    Painted p;
    p.fill.SetGradientType(TAdvGradientType(77));
    p.fill.SetRoundingType(TFillRoundingType(9));
    p.fill.SetRounding(6);
    p.fill.SetGlow(TGlowMode(9));
    p.fill.SetPicturePosition(TFillPicturePosition(40));
    p.Paint();
    EXPECT_EQ(p.At(60, 30), White);
}

TEST(FillPicture, TargetRectangleOfEveryPosition) {
    const TRect b{100, 100, 130, 160}; // 30 wide, 60 high
    struct Case {
        TFillPicturePosition position;
        TRect target;
    };
    const Case cases[] = {{ppTopLeft, {100, 100, 140, 140}},
                          {ppTopCenter, {95, 100, 135, 140}},
                          {ppTopRight, {90, 100, 130, 140}},
                          {ppBottomLeft, {100, 120, 140, 160}},
                          {ppBottomCenter, {95, 120, 135, 160}},
                          {ppBottomRight, {90, 120, 130, 160}},
                          {ppStretched, b},
                          {ppCenterLeft, {100, 110, 140, 150}},
                          {ppCenterCenter, {95, 110, 135, 150}},
                          {ppCenterRight, {90, 110, 130, 150}},
                          {ppCustom, {10, 10, 50, 50}}};
    for (const Case &c : cases) {
        TRect target;
        ASSERT_TRUE(FillPictureTarget(c.position, 10, 10, b, 40, 40, target)) << c.position;
        EXPECT_EQ(target, c.target) << c.position;
    }
    TRect unused;
    EXPECT_FALSE(FillPictureTarget(ppTiled, 0, 0, b, 40, 40, unused));
    EXPECT_FALSE(FillPictureTarget(TFillPicturePosition(12), 0, 0, b, 40, 40, unused));
}

TEST(FillPicture, TargetsOfStoredExtremesStayWithinReach) {
    // Stored positions and sizes reach the ends of 32 bits; the edges are worked out in 64 and
    // held within the far limit, so a width or height still fits 32 bits.
    constexpr int32_t most = INT32_MAX, least = INT32_MIN, reach = int32_t(kFarPixels);
    const TRect b{0, 0, 100, 40}, everything{least, least, most, most};
    struct Case {
        TFillPicturePosition position;
        int32_t left, top;
        TRect bounds;
        int32_t w, h;
        TRect target;
    };
    const Case cases[] = {
        {ppCustom, 0, 2147483640, b, 8, 8, {0, reach, 8, reach}},
        {ppCustom, most, most, b, 8, 8, {reach, reach, reach, reach}},
        {ppCustom, least, least, b, 8, 8, {-reach, -reach, -reach, -reach}},
        {ppCustom, -8, -8, b, most, most, {-8, -8, reach, reach}},
        {ppBottomRight, 0, 0, b, least, least, {reach, reach, 100, 40}},
        {ppCenterCenter, 0, 0, everything, 8, 8, {-5, -5, 3, 3}},
        {ppBottomRight, 0, 0, everything, 8, 8, {reach, reach, reach, reach}},
    };
    for (const Case &c : cases) {
        TRect target;
        ASSERT_TRUE(FillPictureTarget(c.position, c.left, c.top, c.bounds, c.w, c.h, target))
            << c.position << " at " << c.left << ", " << c.top;
        EXPECT_EQ(target, c.target) << c.position << " at " << c.left << ", " << c.top;
    }
}

// Makes `fill` solid red with the encoded picture; false when the picture does not load.
bool RedWithPicture(TGDIPFill &fill, const std::vector<uint8_t> &encoded) {
    fill.SetGradientType(gtSolid);
    fill.SetColor(clRed);
    platform::TMemoryStream bytes;
    bytes.WriteBuffer(encoded.data(), int64_t(encoded.size()));
    bytes.SetPosition(0);
    fill.Picture()->LoadFromStream(bytes);
    return !fill.Picture()->Empty();
}

TEST(FillPicture, APictureHeldAtTheFarLimitDrawsThePartThatShows) {
    // A picture of a custom height far beyond any surface, from the far limit above: its
    // target is held there, and drawing still takes it and paints the rows that show, the
    // picture's middle rows, in a few bands.
    QImage stripes(8, 8, QImage::Format_ARGB32);
    const QRgb colours[] = {0xFF0000FFu, 0xFF00FF00u, 0xFFFFFF00u};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            stripes.setPixel(x, y, colours[y < 3 ? 0 : y < 5 ? 1 : 2]);
    Painted p;
    ASSERT_TRUE(RedWithPicture(p.fill, platform::EncodeBmp(stripes)));
    p.fill.SetPicturePosition(ppCustom);
    p.fill.SetPictureSize(psCustom);
    p.fill.SetPictureWidth(100);
    p.fill.SetPictureHeight(INT32_MAX);
    p.fill.SetPictureLeft(10);
    p.fill.SetPictureTop(int32_t(-kFarPixels));
    const uint64_t bands = gdiplus::ImageBandsDrawn();
    EXPECT_EQ(p.Paint(), Area);
    EXPECT_LE(gdiplus::ImageBandsDrawn() - bands, 3u) << "the surface's 70 rows";
    // Held at +-kFarPixels, the middle of the picture lies at y = 0.
    for (const int y : {12, 30, 48})
        EXPECT_EQ(p.At(60, y), colours[1]) << y;
}

TEST(FillPicture, PicturesPlacedAtStoredExtremesPaintAtOnce) {
    // A picture at a custom position near 2^31 once froze the painting for good, walking its
    // rows from the top.
    Watchdog watchdog(std::chrono::seconds(60), "fill pictures at extreme positions"); // a hang
    const std::vector<uint8_t> png = ::test::PictureClaiming("png", 8, 8);
    const struct {
        int32_t left, top;
    } cases[] = {{0, 2147483640}, {2147483640, 0}, {INT32_MIN, INT32_MIN}, {-4, 2147483647}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
        Painted p;
        ASSERT_TRUE(RedWithPicture(p.fill, png));
        p.fill.SetPicturePosition(ppCustom);
        p.fill.SetPictureLeft(c.left);
        p.fill.SetPictureTop(c.top);
        const uint64_t bands = gdiplus::ImageBandsDrawn();
        EXPECT_EQ(p.Paint(), Area);
        EXPECT_EQ(gdiplus::ImageBandsDrawn(), bands) << "nothing of the picture shows";
        EXPECT_EQ(p.At(60, 30), 0xFFFF0000u) << "the fill shows, the picture is far away";
    }
}

} // namespace
} // namespace graphics
