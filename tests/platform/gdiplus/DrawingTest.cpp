// Fills and strokes land on the pixels expected: aliased shapes exact, pixel centres at whole
// coordinates, clipping by every combine mode.

#include "tests/platform/gdiplus/GdiplusFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {
namespace {

constexpr ARGB White = 0xFFFFFFFF, Red = 0xFFFF0000, Blue = 0xFF0000FF;

/// The set pixels of the canvas as rows of '#' (not white) and '.' (white).
std::vector<std::string> Picture(GdiplusTest &test, int width, int height,
                                 ARGB (GdiplusTest::*pixel)(int, int)) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += (test.*pixel)(x, y) == White ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

class GdipDrawing : public GdiplusTest {
protected:
    std::vector<std::string> Rows(int width, int height) {
        return Picture(*this, width, height, &GdipDrawing::Pixel);
    }
};

TEST_F(GdipDrawing, AliasedRectanglesCoverExactlyTheirPixels) {
    MakeCanvas(8, 6);
    for (int mode : {SmoothingModeDefault, SmoothingModeHighSpeed, SmoothingModeNone}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(Ok, GdipGraphicsClear(graphics, White));
        ASSERT_EQ(Ok, GdipSetSmoothingMode(graphics, mode));
        FillRect(Red, 1, 1, 4, 3);
        FillRect(Red, 5.6f, 4.4f, 1, 1); // centres at whole coordinates: pixel (6, 5)
        EXPECT_EQ((std::vector<std::string>{"........", ".####...", ".####...", ".####...",
                                            "........", "......#."}),
                  Rows(8, 6));
    }
}

TEST_F(GdipDrawing, AntiAliasedEdgesOnWholeCoordinatesCoverHalfAPixel) {
    MakeCanvas(8, 8);
    ASSERT_EQ(Ok, GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias));
    FillRect(0xFF000000, 2, 2, 4, 4);
    EXPECT_EQ(0xFF000000u, Pixel(3, 3));
    EXPECT_LE(ColorDistance(0xFF808080, Pixel(2, 4)), 2); // half-covered edge
    EXPECT_EQ(White, Pixel(1, 4));
}

TEST_F(GdipDrawing, SeveralSurfacesDrawOnOneImage) {
    MakeCanvas(4, 1);
    GpGraphics *second = nullptr;
    ASSERT_EQ(Ok, GdipGetImageGraphicsContext(canvas, &second));
    GpBrush *blue = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(Blue, &blue));
    FillRect(Red, 0, 0, 1, 1);
    EXPECT_EQ(Ok, GdipFillRectangle(second, blue, 1, 0, 1, 1));
    FillRect(Red, 2, 0, 1, 1);
    EXPECT_EQ(Ok, GdipBitmapSetPixel(canvas, 3, 0, Blue)); // pixels set between the drawings
    EXPECT_EQ((std::vector<ARGB>{Red, Blue, Red, Blue}),
              (std::vector<ARGB>{Pixel(0, 0), Pixel(1, 0), Pixel(2, 0), Pixel(3, 0)}));
    // Each surface paints only during its calls, so one freed leaves the other drawing.
    EXPECT_EQ(Ok, GdipDeleteGraphics(second));
    FillRect(Blue, 0, 0, 1, 1);
    EXPECT_EQ(Blue, Pixel(0, 0));
    GdipDeleteBrush(blue);
}

TEST_F(GdipDrawing, SmoothingModesReadBackAsAliasedOrAntiAliased) {
    MakeCanvas(1, 1);
    int mode = -1;
    ASSERT_EQ(Ok, GdipGetSmoothingMode(graphics, &mode));
    EXPECT_EQ(SmoothingModeNone, mode) << "new surface";
    const struct {
        int set, read;
    } cases[] = {
        {SmoothingModeDefault, SmoothingModeNone},
        {SmoothingModeHighSpeed, SmoothingModeNone},
        {SmoothingModeHighQuality, SmoothingModeAntiAlias},
        {SmoothingModeNone, SmoothingModeNone},
        {SmoothingModeAntiAlias, SmoothingModeAntiAlias},
        {SmoothingModeAntiAlias8x8, SmoothingModeAntiAlias8x8},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(Ok, GdipSetSmoothingMode(graphics, c.set));
        ASSERT_EQ(Ok, GdipGetSmoothingMode(graphics, &mode));
        EXPECT_EQ(c.read, mode) << c.set;
    }
    EXPECT_EQ(InvalidParameter, GdipSetSmoothingMode(graphics, SmoothingModeInvalid));
    ASSERT_EQ(Ok, GdipGetSmoothingMode(graphics, &mode));
    EXPECT_EQ(SmoothingModeAntiAlias8x8, mode) << "kept";
}

TEST_F(GdipDrawing, OnePixelAliasedLinesAndHairlines) {
    MakeCanvas(8, 7);
    GpPen *pen = nullptr;
    ASSERT_EQ(Ok, GdipCreatePen1(Red, 1, UnitWorld, &pen));
    ASSERT_EQ(Ok, GdipDrawLine(graphics, pen, 1, 1, 6, 1));
    GpPen *hairline = nullptr;
    ASSERT_EQ(Ok, GdipCreatePen1(Red, 0.1f, UnitWorld, &hairline));
    ASSERT_EQ(Ok, GdipDrawLine(graphics, hairline, 1, 3, 6, 3));
    // A negative width is taken, and is below one pixel like any other.
    GpPen *negative = nullptr;
    ASSERT_EQ(Ok, GdipCreatePen1(Red, -2, UnitWorld, &negative));
    ASSERT_EQ(Ok, GdipDrawLine(graphics, negative, 1, 5, 6, 5));
    EXPECT_EQ((std::vector<std::string>{"........", ".#####..", "........", ".#####..", "........",
                                        ".#####..", "........"}),
              Rows(8, 7));
    GdipDeletePen(negative);
    GpBrush *brush = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(Red, &brush));
    EXPECT_EQ(Ok, GdipCreatePen2(brush, -0.5f, UnitPixel, &negative));
    EXPECT_EQ(InvalidParameter, GdipCreatePen1(Red, NAN, UnitWorld, &negative));
    EXPECT_EQ(InvalidParameter, GdipCreatePen1(Red, 1, UnitDisplay, &negative));
    GdipDeleteBrush(brush);
    GdipDeletePen(negative);
    GdipDeletePen(pen);
    GdipDeletePen(hairline);
}

TEST_F(GdipDrawing, DashesScaleWithThePenWidth) {
    MakeCanvas(24, 4);
    GpPen *pen = nullptr;
    ASSERT_EQ(Ok, GdipCreatePen1(Red, 2, UnitWorld, &pen));
    ASSERT_EQ(Ok, GdipSetPenDashStyle(pen, DashStyleDash));
    ASSERT_EQ(Ok, GdipDrawLine(graphics, pen, 0, 1.5f, 24, 1.5f));
    // Dash 3 widths on, 1 off: 6 pixels drawn, 2 left.
    EXPECT_EQ("######..######..######..", Rows(24, 4)[1]);
    GdipDeletePen(pen);
}

// A line runs up to a joint and turns back down by a narrowing angle. The miter's length is
// the pen width over sin(angle / 2); up to 10 widths its tip is sharp, half that length above
// the joint; a longer one, the full turn included, is cut off 5 widths above the joint.
TEST_F(GdipDrawing, MiterJoinsAreSharpUpToTheLimitAndCutOffThere) {
    const struct {
        double ratio; // miter length over pen width; 0: the line turns right back
        int reach;    // rows drawn above the joint's row
    } cases[] = {{5, 5}, {9, 9}, {20, 10}, {0, 10}};
    const float width = 2, jointX = 20.5f, jointY = 30.5f;
    MakeCanvas(40, 50);
    ASSERT_EQ(Ok, GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias)); // keeps thin tips
    GpPen *pen = nullptr;
    ASSERT_EQ(Ok, GdipCreatePen1(Red, width, UnitWorld, &pen));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ratio);
        ASSERT_EQ(Ok, GdipGraphicsClear(graphics, White));
        const double half = c.ratio == 0 ? 0 : std::asin(1 / c.ratio); // half the angle
        GpPath *path = nullptr;
        ASSERT_EQ(Ok, GdipCreatePath(FillModeAlternate, &path));
        ASSERT_EQ(Ok, GdipAddPathLine(path, jointX, 48, jointX, jointY));
        ASSERT_EQ(Ok, GdipAddPathLine(path, jointX, jointY, jointX + float(18 * std::sin(2 * half)),
                                      jointY + float(18 * std::cos(2 * half))));
        ASSERT_EQ(Ok, GdipDrawPath(graphics, pen, path));
        GdipDeletePath(path);
        const std::vector<std::string> rows = Rows(40, 50);
        const auto top = std::find_if(rows.begin(), rows.end(), [](const std::string &row) {
            return row.find('#') != std::string::npos;
        });
        EXPECT_NEAR(c.reach, 30 - (top - rows.begin()), 1);
    }
    GdipDeletePen(pen);
}

TEST_F(GdipDrawing, ClipRectMinusPathAndEveryCombineMode) {
    MakeCanvas(10, 1);
    struct Case {
        CombineMode mode;
        const char *expected;
    };
    // Existing clip covers x 2..5, the new rectangle x 4..7.
    const Case cases[] = {
        {CombineModeReplace, "....####.."}, {CombineModeIntersect, "....##...."},
        {CombineModeUnion, "..######.."},   {CombineModeXor, "..##..##.."},
        {CombineModeExclude, "..##......"}, {CombineModeComplement, "......##.."}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(Ok, GdipResetClip(graphics));
        ASSERT_EQ(Ok, GdipGraphicsClear(graphics, White));
        ASSERT_EQ(Ok, GdipSetClipRect(graphics, 2, 0, 4, 1, CombineModeReplace));
        ASSERT_EQ(Ok, GdipSetClipRect(graphics, 4, 0, 4, 1, c.mode));
        FillRect(Blue, 0, 0, 10, 1);
        EXPECT_EQ(c.expected, Rows(10, 1)[0]);
    }
}

TEST_F(GdipDrawing, RegionOfRectMinusPathClips) {
    MakeCanvas(10, 10);
    const GpRectF whole{0, 0, 10, 10};
    GpRegion *region = nullptr;
    ASSERT_EQ(Ok, GdipCreateRegionRect(&whole, &region));
    GpPath *hole = nullptr;
    ASSERT_EQ(Ok, GdipCreatePath(FillModeAlternate, &hole));
    ASSERT_EQ(Ok, GdipAddPathRectangle(hole, 3, 3, 4, 4));
    ASSERT_EQ(Ok, GdipCombineRegionPath(region, hole, CombineModeExclude));
    ASSERT_EQ(Ok, GdipSetClipRegion(graphics, region, CombineModeReplace));
    FillRect(Blue, 0, 0, 10, 10);
    EXPECT_EQ(Blue, Pixel(2, 2));
    EXPECT_EQ(White, Pixel(3, 3));
    EXPECT_EQ(White, Pixel(6, 6));
    EXPECT_EQ(Blue, Pixel(7, 7));
    BOOL inside = 1;
    ASSERT_EQ(Ok, GdipIsVisibleRegionPoint(region, 5, 5, nullptr, &inside));
    EXPECT_FALSE(inside);
    GdipDeletePath(hole);
    GdipDeleteRegion(region);
}

// A rectangle with whole corners on the device is clipped to without rasterising it; the pixels
// must be those of the same outline given with one more point, which is rasterised.
TEST_F(GdipDrawing, WholeRectangleClipsAsItsRasterisedOutline) {
    struct Case {
        float m11, m22, dx, dy;    // world transform
        float x, y, width, height; // the rectangle in world units
    };
    const Case cases[] = {{1, 1, 0, 0, 2, 1, 5, 3},  {2, 2, 1, 0, 1, 1, 2, 1.5f},
                          {-1, 1, 9, 0, 2, 2, 3, 4}, {1, 1, 0, 0, -3, -2, 6, 4},
                          {1, 1, 0, 0, 3, 2, 4, 0},  {0.5f, 1, 0, 0, 1, 1, 3, 2}};
    MakeCanvas(10, 8);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.m11 << " " << c.dx << " " << c.x << " " << c.width);
        GpMatrix *matrix = nullptr;
        ASSERT_EQ(Ok, GdipCreateMatrix2(c.m11, 0, 0, c.m22, c.dx, c.dy, &matrix));
        const auto clipped = [&](int points) {
            const GpPointF outline[] = {{c.x, c.y},
                                        {c.x + c.width, c.y},
                                        {c.x + c.width, c.y + c.height},
                                        {c.x, c.y + c.height},
                                        {c.x, c.y + c.height / 2}};
            GpPath *path = nullptr;
            EXPECT_EQ(Ok, GdipCreatePath(FillModeAlternate, &path));
            EXPECT_EQ(Ok, GdipAddPathPolygon(path, outline, points));
            EXPECT_EQ(Ok, GdipResetWorldTransform(graphics));
            EXPECT_EQ(Ok, GdipResetClip(graphics));
            EXPECT_EQ(Ok, GdipGraphicsClear(graphics, White));
            EXPECT_EQ(Ok, GdipSetWorldTransform(graphics, matrix));
            EXPECT_EQ(Ok, GdipSetClipPath(graphics, path, CombineModeReplace));
            EXPECT_EQ(Ok, GdipResetWorldTransform(graphics));
            FillRect(Blue, 0, 0, 10, 8);
            GdipDeletePath(path);
            return Rows(10, 8);
        };
        EXPECT_EQ(clipped(5), clipped(4));
        GdipDeleteMatrix(matrix);
    }
}

TEST_F(GdipDrawing, WorldTransformMovesShapes) {
    MakeCanvas(6, 6);
    GpMatrix *matrix = nullptr;
    ASSERT_EQ(Ok, GdipCreateMatrix2(2, 0, 0, 2, 1, 1, &matrix));
    ASSERT_EQ(Ok, GdipSetWorldTransform(graphics, matrix));
    FillRect(Red, 0, 0, 1, 1);
    EXPECT_EQ(
        (std::vector<std::string>{"......", ".##...", ".##...", "......", "......", "......"}),
        Rows(6, 6));
    GdipDeleteMatrix(matrix);
}

// Every draw and fill entry given a shape of no size, too few points or no figure answers as the
// shape rules say and leaves the whole canvas untouched.
TEST_F(GdipDrawing, DegenerateGeometryDrawsNothing) {
    MakeCanvas(6, 6);
    GpPen *pen = nullptr;
    ASSERT_EQ(Ok, GdipCreatePen1(Red, 1, UnitWorld, &pen));
    GpBrush *brush = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(Red, &brush));
    GpPath *empty = nullptr;
    ASSERT_EQ(Ok, GdipCreatePath(FillModeWinding, &empty));
    const GpPointF two[] = {{0, 0}, {5, 5}};
    const GpPoint twoI[] = {{0, 0}, {5, 5}};
    const struct {
        const char *call;
        std::function<Status()> draw;
        Status status;
    } cases[] = {
        {"DrawRectangle no width", [&] { return GdipDrawRectangle(graphics, pen, 2, 1, 0, 4); },
         Ok},
        {"DrawRectangle no height", [&] { return GdipDrawRectangle(graphics, pen, 1, 2, 4, 0); },
         Ok},
        {"DrawRectangle negative", [&] { return GdipDrawRectangle(graphics, pen, 5, 5, -3, -3); },
         Ok},
        {"FillRectangle", [&] { return GdipFillRectangle(graphics, brush, 2, 2, -3, 0); }, Ok},
        {"FillRectangle no width", [&] { return GdipFillRectangle(graphics, brush, 2, 1, 0, 4); },
         Ok},
        {"FillRectangle NaN", [&] { return GdipFillRectangle(graphics, brush, NAN, 0, 1, 1); },
         InvalidParameter},
        {"DrawEllipse no width", [&] { return GdipDrawEllipse(graphics, pen, 2, 1, 0, 4); }, Ok},
        {"DrawEllipse no height", [&] { return GdipDrawEllipse(graphics, pen, 1, 2, 4, 0); }, Ok},
        {"DrawEllipseI negative", [&] { return GdipDrawEllipseI(graphics, pen, 5, 5, -4, -4); },
         Ok},
        {"FillEllipse", [&] { return GdipFillEllipse(graphics, brush, 2, 2, 0, 0); }, Ok},
        {"FillEllipseI negative", [&] { return GdipFillEllipseI(graphics, brush, 5, 5, -4, -4); },
         Ok},
        {"DrawArc negative", [&] { return GdipDrawArc(graphics, pen, 1, 1, -2, -2, 0, 90); },
         InvalidParameter},
        {"DrawArc no height", [&] { return GdipDrawArc(graphics, pen, 1, 1, 4, 0, 0, 90); },
         InvalidParameter},
        {"FillPolygon two points",
         [&] { return GdipFillPolygon(graphics, brush, two, 2, FillModeAlternate); },
         InvalidParameter},
        {"FillPolygonI two points",
         [&] { return GdipFillPolygonI(graphics, brush, twoI, 2, FillModeWinding); },
         InvalidParameter},
        {"FillPath empty", [&] { return GdipFillPath(graphics, brush, empty); }, Ok},
        {"DrawPath empty", [&] { return GdipDrawPath(graphics, pen, empty); }, Ok},
    };
    const std::vector<std::string> blank(6, "......");
    for (const auto &c : cases) {
        ASSERT_EQ(Ok, GdipGraphicsClear(graphics, White));
        EXPECT_EQ(c.status, c.draw()) << c.call;
        EXPECT_EQ(blank, Rows(6, 6)) << c.call;
    }
    GdipDeletePath(empty);
    GdipDeleteBrush(brush);
    GdipDeletePen(pen);
}

TEST_F(GdipDrawing, GammaCorrectedCompositingBlendsInLinearLight) {
    // Half-transparent white over black: mixed in linear light, half the light is 186.
    const struct {
        int quality;
        int grey;
    } cases[] = {{CompositingQualityDefault, 128},
                 {CompositingQualityHighSpeed, 128},
                 {CompositingQualityAssumeLinear, 128},
                 {CompositingQualityGammaCorrected, 186},
                 {CompositingQualityHighQuality, 186}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quality);
        MakeCanvas(6, 6, 0xFF000000);
        ASSERT_EQ(Ok, GdipSetCompositingQuality(graphics, c.quality));
        ASSERT_EQ(Ok, GdipSetClipRect(graphics, 0, 0, 6, 3, CombineModeReplace));
        FillRect(0x80FFFFFF, 1, 1, 4, 4);
        FillRect(Red, 0, 0, 1, 1); // opaque stays exact
        const ARGB grey = 0xFF000000u | ARGB(c.grey) * 0x010101u;
        EXPECT_LE(ColorDistance(grey, Pixel(2, 2)), 1);
        EXPECT_EQ(Red, Pixel(0, 0));
        EXPECT_EQ(0xFF000000u, Pixel(5, 5)); // outside the shape
        EXPECT_EQ(0xFF000000u, Pixel(2, 3)); // outside the clip
        // Clearing replaces in every quality; over nothing a colour keeps its own value.
        ASSERT_EQ(Ok, GdipResetClip(graphics));
        ASSERT_EQ(Ok, GdipGraphicsClear(graphics, 0x00000000));
        FillRect(0x80FFFFFF, 1, 1, 4, 4);
        EXPECT_LE(ColorDistance(0x80FFFFFF, Pixel(2, 2)), 1);
        GdipDeleteGraphics(graphics);
        GdipDisposeImage(canvas);
        graphics = nullptr;
        canvas = nullptr;
    }
}

TEST_F(GdipDrawing, LargeShapesBlendInLinearLightWithinTheClip) {
    // A 50% hatch of half-transparent white covers every other pixel of 1500 x 1500: over a
    // million runs, which once made a clip region of as many rectangles and ended the process.
    // The covered pixels take half the light of white, the rest and the clipped-off rows stay.
    constexpr int side = 1500;
    constexpr ARGB black = 0xFF000000, grey = 0xFFBABABA;
    const struct {
        int quality, clippedRows; // 0: no clip
    } cases[] = {{CompositingQualityGammaCorrected, 0},
                 {CompositingQualityHighQuality, 0},
                 {CompositingQualityGammaCorrected, 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.quality << ", " << c.clippedRows << " rows clipped");
        MakeCanvas(side, side, black);
        ASSERT_EQ(Ok, GdipSetCompositingQuality(graphics, c.quality));
        if (c.clippedRows > 0) {
            ASSERT_EQ(Ok, GdipSetClipRect(graphics, 0, 0, side, float(side - c.clippedRows),
                                          CombineModeReplace));
        }
        GpBrush *hatch = nullptr;
        ASSERT_EQ(Ok, GdipCreateHatchBrush(HatchStyle50Percent, 0x80FFFFFF, 0, &hatch));
        ASSERT_EQ(Ok, GdipFillRectangle(graphics, hatch, 0, 0, side, side));
        GdipDeleteBrush(hatch);
        // Checkered from the device origin: lit where x + y has the parity of the first pixel.
        const bool litFirst = Pixel(0, 0) != black;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const ARGB p = Pixel(x, y);
                const bool lit = y < side - c.clippedRows && ((x + y) % 2 == 0) == litFirst;
                ASSERT_LE(ColorDistance(lit ? grey : black, p), lit ? 1 : 0) << x << ", " << y;
            }
        GdipDeleteGraphics(graphics);
        GdipDisposeImage(canvas);
        graphics = nullptr;
        canvas = nullptr;
    }
}

} // namespace
} // namespace platform
