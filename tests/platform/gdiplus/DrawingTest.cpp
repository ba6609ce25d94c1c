// Fills and strokes land on the pixels expected: aliased shapes exact, pixel centres at whole
// coordinates, clipping by every combine mode.

#include "tests/platform/gdiplus/GdiplusFixture.h"

#include <cmath>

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

TEST_F(GdipDrawing, OnePixelAliasedLinesAndHairlines) {
    MakeCanvas(8, 5);
    GpPen *pen = nullptr;
    ASSERT_EQ(Ok, GdipCreatePen1(Red, 1, UnitWorld, &pen));
    ASSERT_EQ(Ok, GdipDrawLine(graphics, pen, 1, 1, 6, 1));
    GpPen *hairline = nullptr;
    ASSERT_EQ(Ok, GdipCreatePen1(Red, 0.1f, UnitWorld, &hairline));
    ASSERT_EQ(Ok, GdipDrawLine(graphics, hairline, 1, 3, 6, 3));
    EXPECT_EQ(
        (std::vector<std::string>{"........", ".#####..", "........", ".#####..", "........"}),
        Rows(8, 5));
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

TEST_F(GdipDrawing, DegenerateGeometryDrawsNothingAndDoesNotFail) {
    MakeCanvas(6, 6);
    GpPen *pen = nullptr;
    ASSERT_EQ(Ok, GdipCreatePen1(Red, 1, UnitWorld, &pen));
    GpBrush *brush = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(Red, &brush));
    EXPECT_EQ(Ok, GdipFillRectangle(graphics, brush, 2, 2, -3, 0));
    EXPECT_EQ(Ok, GdipFillEllipse(graphics, brush, 2, 2, 0, 0));
    EXPECT_EQ(Ok, GdipDrawArc(graphics, pen, 1, 1, -2, -2, 0, 90));
    EXPECT_EQ(InvalidParameter, GdipFillRectangle(graphics, brush, NAN, 0, 1, 1));
    GpPath *empty = nullptr;
    ASSERT_EQ(Ok, GdipCreatePath(FillModeWinding, &empty));
    EXPECT_EQ(Ok, GdipFillPath(graphics, brush, empty));
    EXPECT_EQ(Ok, GdipDrawPath(graphics, pen, empty));
    EXPECT_EQ(White, Pixel(2, 2));
    GdipDeletePath(empty);
    GdipDeleteBrush(brush);
    GdipDeletePen(pen);
}

} // namespace
} // namespace platform
