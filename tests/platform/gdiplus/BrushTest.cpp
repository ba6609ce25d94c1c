// Brushes paint what they describe: linear gradients in every mode, path gradients by band,
// hatch patterns bit for bit, textures and pens keeping copies of what they were made from.

#include "tests/platform/gdiplus/GdiplusFixture.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr ARGB Black = 0xFF000000, White = 0xFFFFFFFF;

/// A grey level as an opaque colour.
ARGB Grey(int level) {
    return 0xFF000000u | uint32_t(level) * 0x010101u;
}

class GdipBrushes : public GdiplusTest {
protected:
    /// Fills the whole canvas with the brush and frees it.
    void FillCanvas(GpBrush *brush, int width, int height) {
        ASSERT_NE(nullptr, brush);
        EXPECT_EQ(Ok, GdipFillRectangle(graphics, brush, 0, 0, float(width), float(height)));
        GdipDeleteBrush(brush);
    }

    /// A path gradient from a black outline to the white centre at `centre`, in a wrap mode.
    GpBrush *ShadedGradient(GpPath *path, GpPointF centre, WrapMode wrap, BOOL gamma = 0) {
        GpBrush *brush = nullptr;
        EXPECT_EQ(Ok, GdipCreatePathGradientFromPath(path, &brush));
        ARGB black = Black;
        int one = 1;
        EXPECT_EQ(Ok, GdipSetPathGradientSurroundColorsWithCount(brush, &black, &one));
        EXPECT_EQ(Ok, GdipSetPathGradientCenterPoint(brush, &centre));
        EXPECT_EQ(Ok, GdipSetPathGradientWrapMode(brush, wrap));
        EXPECT_EQ(Ok, GdipSetPathGradientGammaCorrection(brush, gamma));
        return brush;
    }
};

TEST_F(GdipBrushes, LinearGradientModesOverARectangle) {
    struct Case {
        LinearGradientMode mode;
        int x, y; // a pixel where t = 0.25 on a 200x100 rectangle
    };
    const Case cases[] = {{LinearGradientModeHorizontal, 50, 70},
                          {LinearGradientModeVertical, 150, 25},
                          {LinearGradientModeForwardDiagonal, 40, 30},
                          {LinearGradientModeBackwardDiagonal, 160, 30}};
    MakeCanvas(200, 100);
    const GpRectF rect{0, 0, 200, 100};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        GpBrush *brush = nullptr;
        ASSERT_EQ(Ok,
                  GdipCreateLineBrushFromRect(&rect, Black, White, c.mode, WrapModeTile, &brush));
        FillCanvas(brush, 200, 100);
        EXPECT_LE(ColorDistance(Grey(64), Pixel(c.x, c.y)), 3);
    }
}

TEST_F(GdipBrushes, LinearGradientRepeatsBeyondItsExtentAndHonoursAnAngle) {
    MakeCanvas(100, 40);
    const GpPointF from{0, 0}, to{40, 0};
    GpBrush *brush = nullptr;
    ASSERT_EQ(Ok, GdipCreateLineBrush(&from, &to, Black, White, WrapModeTile, &brush));
    FillCanvas(brush, 100, 40);
    EXPECT_LE(ColorDistance(Grey(64), Pixel(50, 20)), 3); // t = 1.25 repeats as 0.25
    const GpRectF rect{0, 0, 100, 40};
    ASSERT_EQ(
        Ok, GdipCreateLineBrushFromRectWithAngle(&rect, Black, White, 90, 0, WrapModeTile, &brush));
    FillCanvas(brush, 100, 40);
    EXPECT_LE(ColorDistance(Grey(128), Pixel(70, 20)), 3);
}

// Every line-brush creator refuses clamping and nothing else, a value outside the enumeration
// included.
TEST_F(GdipBrushes, LineBrushCreatorsRefuseClampingAlone) {
    const GpPointF from{0, 0}, to{100, 0};
    const GpPoint fromI{0, 0}, toI{100, 0};
    const GpRectF rect{0, 0, 100, 10};
    const GpRect backwardI{100, 10, -100, -10};
    const struct {
        const char *name;
        std::function<Status(WrapMode, GpBrush **)> make;
    } creators[] = {
        {"points",
         [&](WrapMode w, GpBrush **b) {
             return GdipCreateLineBrush(&from, &to, Black, White, w, b);
         }},
        {"whole-unit points",
         [&](WrapMode w, GpBrush **b) {
             return GdipCreateLineBrushI(&fromI, &toI, Black, White, w, b);
         }},
        {"rectangle and mode",
         [&](WrapMode w, GpBrush **b) {
             return GdipCreateLineBrushFromRect(&rect, Black, White, LinearGradientModeVertical, w,
                                                b);
         }},
        {"whole-unit rectangle and mode",
         [&](WrapMode w, GpBrush **b) {
             return GdipCreateLineBrushFromRectI(&backwardI, Black, White,
                                                 LinearGradientModeHorizontal, w, b);
         }},
        {"rectangle and angle",
         [&](WrapMode w, GpBrush **b) {
             return GdipCreateLineBrushFromRectWithAngle(&rect, Black, White, 0, 0, w, b);
         }},
        {"whole-unit rectangle and angle",
         [&](WrapMode w, GpBrush **b) {
             return GdipCreateLineBrushFromRectWithAngleI(&backwardI, Black, White, 0, 1, w, b);
         }},
    };
    const struct {
        int wrap;
        Status status;
    } wraps[] = {{WrapModeTile, Ok},
                 {WrapModeTileFlipX, Ok},
                 {WrapModeTileFlipY, Ok},
                 {WrapModeTileFlipXY, Ok},
                 {WrapModeClamp, InvalidParameter},
                 {-1, Ok},
                 {5, Ok},
                 {0x7FFFFFFF, Ok}};
    for (const auto &creator : creators)
        for (const auto &w : wraps) {
            GpBrush *brush = nullptr;
            EXPECT_EQ(w.status, creator.make(WrapMode(w.wrap), &brush))
                << creator.name << ", wrap " << w.wrap;
            EXPECT_EQ(w.status == Ok, brush != nullptr) << creator.name << ", wrap " << w.wrap;
            GdipDeleteBrush(brush);
        }
}

TEST_F(GdipBrushes, LinearGradientFromARectangleTakesNegativeSizes) {
    MakeCanvas(100, 10);
    const GpRectF backward{100, 10, -100, -10};
    GpBrush *brush = nullptr;
    // Given from its far corner, the rectangle spans the same ground.
    ASSERT_EQ(Ok, GdipCreateLineBrushFromRectWithAngle(&backward, Black, White, 0, 0, WrapModeTile,
                                                       &brush));
    FillCanvas(brush, 100, 10);
    EXPECT_LE(ColorDistance(Grey(64), Pixel(25, 5)), 3);
}

TEST_F(GdipBrushes, GradientsWithoutExtentAnswerOutOfMemory) {
    const GpPointF at{3, 4};
    const GpPoint atI{3, 4};
    const GpRectF flat{0, 0, 0, 10}, thin{0, 0, 10, 0};
    const GpRect flatI{0, 0, 0, 10};
    GpPath *empty = nullptr, *dot = nullptr;
    ASSERT_EQ(Ok, GdipCreatePath(FillModeAlternate, &empty));
    ASSERT_EQ(Ok, GdipCreatePath(FillModeAlternate, &dot));
    const GpPoint one{1, 1};
    ASSERT_EQ(Ok, GdipAddPathLine2I(dot, &one, 1));
    const struct {
        const char *name;
        std::function<Status(GpBrush **)> make;
    } cases[] = {
        {"line of one point",
         [&](GpBrush **b) { return GdipCreateLineBrush(&at, &at, Black, White, WrapModeTile, b); }},
        {"whole-unit line of one point",
         [&](GpBrush **b) {
             return GdipCreateLineBrushI(&atI, &atI, Black, White, WrapModeTile, b);
         }},
        {"rectangle of no width",
         [&](GpBrush **b) {
             return GdipCreateLineBrushFromRect(&flat, Black, White, LinearGradientModeHorizontal,
                                                WrapModeTile, b);
         }},
        {"whole-unit rectangle of no width",
         [&](GpBrush **b) {
             return GdipCreateLineBrushFromRectI(&flatI, Black, White, LinearGradientModeVertical,
                                                 WrapModeTile, b);
         }},
        {"angled rectangle of no height",
         [&](GpBrush **b) {
             return GdipCreateLineBrushFromRectWithAngle(&thin, Black, White, 30, 0, WrapModeTile,
                                                         b);
         }},
        {"whole-unit angled rectangle of no width",
         [&](GpBrush **b) {
             return GdipCreateLineBrushFromRectWithAngleI(&flatI, Black, White, 30, 1, WrapModeTile,
                                                          b);
         }},
        {"outline of no points",
         [&](GpBrush **b) { return GdipCreatePathGradientFromPath(empty, b); }},
        {"outline of one point",
         [&](GpBrush **b) { return GdipCreatePathGradientFromPath(dot, b); }},
    };
    for (const auto &c : cases) {
        GpBrush *brush = nullptr;
        EXPECT_EQ(OutOfMemory, c.make(&brush)) << c.name;
        EXPECT_EQ(nullptr, brush) << c.name;
    }
    GdipDeletePath(empty);
    GdipDeletePath(dot);
}

TEST_F(GdipBrushes, LinearPresetBlendAndGammaCorrection) {
    MakeCanvas(100, 10);
    const GpRectF rect{0, 0, 100, 10};
    GpBrush *brush = nullptr;
    ASSERT_EQ(Ok, GdipCreateLineBrushFromRect(&rect, Black, White, LinearGradientModeHorizontal,
                                              WrapModeTile, &brush));
    const ARGB colors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    const float positions[] = {0, 0.5f, 1};
    ASSERT_EQ(Ok, GdipSetLinePresetBlend(brush, colors, positions, 3));
    const float unordered[] = {0, 0.7f, 0.5f};
    EXPECT_EQ(InvalidParameter, GdipSetLinePresetBlend(brush, colors, unordered, 3));
    FillCanvas(brush, 100, 10);
    EXPECT_LE(ColorDistance(0xFF00FF00, Pixel(50, 5)), 3);
    EXPECT_LE(ColorDistance(0xFF808000, Pixel(25, 5)), 3);
    EXPECT_LE(ColorDistance(0xFF008080, Pixel(75, 5)), 3);

    ASSERT_EQ(Ok, GdipCreateLineBrushFromRect(&rect, Black, White, LinearGradientModeHorizontal,
                                              WrapModeTile, &brush));
    ASSERT_EQ(Ok, GdipSetLineGammaCorrection(brush, 1));
    FillCanvas(brush, 100, 10);
    EXPECT_LE(ColorDistance(Grey(186), Pixel(50, 5)), 4); // mid-way in linear light

    // Ramps are remembered between fills; each keeps its own colours.
    const struct { ARGB to, middle; } ramps[] = {{0xFFFF0000, 0xFFBA0000}, {White, Grey(186)}};
    for (const auto &ramp : ramps) {
        ASSERT_EQ(Ok,
                  GdipCreateLineBrushFromRect(&rect, Black, ramp.to, LinearGradientModeHorizontal,
                                              WrapModeTile, &brush));
        ASSERT_EQ(Ok, GdipSetLineGammaCorrection(brush, 1));
        FillCanvas(brush, 100, 10);
        EXPECT_LE(ColorDistance(ramp.middle, Pixel(50, 5)), 4);
    }
}

TEST_F(GdipBrushes, PathGradientBandsAndCentreColour) {
    MakeCanvas(120, 120, 0xFF0000FF);
    GpPath *path = nullptr;
    ASSERT_EQ(Ok, GdipCreatePath(FillModeAlternate, &path));
    ASSERT_EQ(Ok, GdipAddPathRectangle(path, 10, 10, 100, 100));
    GpBrush *brush = nullptr;
    ASSERT_EQ(Ok, GdipCreatePathGradientFromPath(path, &brush));
    GpPointF center{};
    ASSERT_EQ(Ok, GdipGetPathGradientCenterPoint(brush, &center));
    EXPECT_FLOAT_EQ(60, center.X);
    EXPECT_FLOAT_EQ(60, center.Y);
    int points = 0;
    ASSERT_EQ(Ok, GdipGetPathGradientPointCount(brush, &points));
    EXPECT_EQ(4, points);
    ASSERT_EQ(Ok, GdipSetPathGradientCenterColor(brush, White));
    ARGB surround = Black;
    int count = 1;
    ASSERT_EQ(Ok, GdipSetPathGradientSurroundColorsWithCount(brush, &surround, &count));
    // The whole canvas is filled, yet nothing lands outside the brush's path.
    FillCanvas(brush, 120, 120);
    EXPECT_EQ(White, Pixel(60, 60));
    EXPECT_LE(ColorDistance(Grey(128), Pixel(60, 35)), 2); // half-way from edge to centre
    EXPECT_LE(ColorDistance(Grey(51), Pixel(20, 60)), 2);  // a fifth of the way
    EXPECT_LE(ColorDistance(Grey(128), Pixel(85, 85)), 2); // the same band on the diagonal
    EXPECT_EQ(0xFF0000FFu, Pixel(5, 5));
    EXPECT_EQ(0xFF0000FFu, Pixel(115, 60));
    GdipDeletePath(path);
}

TEST_F(GdipBrushes, PathGradientSurroundColoursComeOnePerOutlinePoint) {
    GpPath *path = nullptr;
    ASSERT_EQ(Ok, GdipCreatePath(FillModeAlternate, &path));
    ASSERT_EQ(Ok, GdipAddPathRectangle(path, 0, 0, 10, 10));
    GpBrush *brush = nullptr;
    ASSERT_EQ(Ok, GdipCreatePathGradientFromPath(path, &brush));
    GdipDeletePath(path);
    int count = 0;
    ASSERT_EQ(Ok, GdipGetPathGradientSurroundColorCount(brush, &count));
    EXPECT_EQ(4, count);

    const ARGB Red = 0xFFFF0000, Green = 0xFF00FF00;
    struct Case {
        const char *name;
        std::vector<ARGB> set;
        std::vector<ARGB> read;
        int reported;
    };
    const Case cases[] = {
        {"new gradient", {}, {White, White, White, White}, 1},
        {"two colours", {Red, Green}, {Red, Green, Green, Green}, 2},
        {"all alike", {Red, Red, Red}, {Red, Red, Red, Red}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.set.empty()) {
            count = int(c.set.size());
            ASSERT_EQ(Ok, GdipSetPathGradientSurroundColorsWithCount(brush, c.set.data(), &count));
        }
        std::vector<ARGB> colors(5, 0);
        count = 3;
        EXPECT_EQ(InvalidParameter,
                  GdipGetPathGradientSurroundColorsWithCount(brush, colors.data(), &count));
        count = 5;
        ASSERT_EQ(Ok, GdipGetPathGradientSurroundColorsWithCount(brush, colors.data(), &count));
        EXPECT_EQ(c.reported, count);
        colors.resize(4);
        EXPECT_EQ(c.read, colors);
    }
    GdipDeleteBrush(brush);
}

TEST_F(GdipBrushes, PathGradientWrapsAndCorrectsGamma) {
    GpPath *path = nullptr;
    ASSERT_EQ(Ok, GdipCreatePath(FillModeAlternate, &path));
    ASSERT_EQ(Ok, GdipAddPathRectangle(path, 0, 0, 20, 20));
    const ARGB Blue = 0xFF0000FF;
    MakeCanvas(60, 40, Blue);
    auto gradient = [&](WrapMode wrap, BOOL gamma) {
        GdipGraphicsClear(graphics, Blue);
        // Off the middle, so mirrored tiles differ from plain ones.
        FillCanvas(ShadedGradient(path, {4, 10}, wrap, gamma), 60, 40);
    };
    gradient(WrapModeClamp, 0);
    const ARGB half = Pixel(2, 10); // half-way from the edge to the white centre
    EXPECT_LE(ColorDistance(Grey(128), half), 3);
    EXPECT_EQ(Blue, Pixel(25, 5)); // clamped: nothing beyond the outline
    gradient(WrapModeClamp, 1);
    EXPECT_LE(ColorDistance(Grey(186), Pixel(2, 10)), 4); // mixed in linear light

    gradient(WrapModeTile, 0);
    EXPECT_EQ(half, Pixel(22, 10));
    EXPECT_EQ(Pixel(3, 7), Pixel(43, 27));
    EXPECT_NE(Pixel(3, 7), Pixel(36, 7));
    gradient(WrapModeTileFlipX, 0);
    EXPECT_EQ(Pixel(3, 7), Pixel(36, 7)); // mirrored: 3 from the left, 3 from the right
    EXPECT_EQ(Pixel(3, 7), Pixel(43, 27));
    gradient(WrapModeTileFlipY, 0);
    EXPECT_EQ(Pixel(3, 7), Pixel(3, 32));
    GdipDeletePath(path);
}

TEST_F(GdipBrushes, WrappedPathGradientTilesTurnWithTheWorld) {
    // A 50 x 50 outline turned by the 3-4-5 angle: its world axes run along (0.8, 0.6) and
    // (-0.6, 0.8), so whole world points of these cases land on whole device pixels.
    GpPath *path = nullptr;
    ASSERT_EQ(Ok, GdipCreatePath(FillModeAlternate, &path));
    ASSERT_EQ(Ok, GdipAddPathRectangle(path, 0, 0, 50, 50));
    GpMatrix *turn = nullptr;
    ASSERT_EQ(Ok, GdipCreateMatrix2(0.8f, 0.6f, -0.6f, 0.8f, 60, 10, &turn));
    const auto device = [](GpPointF p) {
        return std::pair{int(std::lround(0.8 * p.X - 0.6 * p.Y + 60)),
                         int(std::lround(0.6 * p.X + 0.8 * p.Y + 10))};
    };
    const struct {
        WrapMode wrap;
        GpPointF a, b; // the same place in two tiles
    } cases[] = {
        {WrapModeTile, {2, 1}, {52, 1}},      // the next tile along the turned x axis
        {WrapModeTile, {2, 1}, {2, 51}},      // and along the turned y axis
        {WrapModeTileFlipX, {2, 1}, {97, 1}}, // mirrored: 2 from the left, 2 from the right
        {WrapModeTileFlipX, {2, 1}, {102, 1}},
    };
    MakeCanvas(180, 130);
    ASSERT_EQ(Ok, GdipSetWorldTransform(graphics, turn));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wrap);
        GpBrush *brush = ShadedGradient(path, {12, 20}, c.wrap);
        EXPECT_EQ(Ok, GdipFillRectangle(graphics, brush, -200, -200, 400, 400));
        GdipDeleteBrush(brush);
        const auto [ax, ay] = device(c.a);
        const auto [bx, by] = device(c.b);
        EXPECT_LE(ColorDistance(Pixel(ax, ay), Pixel(bx, by)), 2)
            << ax << "," << ay << " against " << bx << "," << by;
    }
    GdipDeleteMatrix(turn);
    GdipDeletePath(path);
}

TEST_F(GdipBrushes, PathGradientPresetBlendReplacesTheColours) {
    MakeCanvas(120, 120);
    GpPath *path = nullptr;
    ASSERT_EQ(Ok, GdipCreatePath(FillModeAlternate, &path));
    ASSERT_EQ(Ok, GdipAddPathEllipse(path, 10, 10, 100, 100));
    GpBrush *brush = nullptr;
    ASSERT_EQ(Ok, GdipCreatePathGradientFromPath(path, &brush));
    const ARGB colors[] = {Black, Grey(200), Grey(200)};
    const float positions[] = {0, 0.5f, 1};
    ASSERT_EQ(Ok, GdipSetPathGradientPresetBlend(brush, colors, positions, 3));
    FillCanvas(brush, 120, 120);
    EXPECT_EQ(Grey(200), Pixel(60, 60));
    EXPECT_EQ(Grey(200), Pixel(60, 40));                  // inside the half nearest the centre
    EXPECT_LE(ColorDistance(Grey(96), Pixel(60, 22)), 3); // t = 0.24 of 0.5
    GdipDeletePath(path);
}

TEST_F(GdipBrushes, HatchPatternsAreExactAndAnchoredAtTheDeviceOrigin) {
    struct Case {
        HatchStyle style;
        const char *rows[8];
    };
    const Case cases[] = {
        {HatchStyleHorizontal,
         {"########", "........", "........", "........", "........", "........", "........",
          "........"}},
        {HatchStyleCross,
         {"########", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......",
          "#......."}},
        {HatchStyle50Percent,
         {"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.",
          ".#.#.#.#"}},
        {HatchStyleSolidDiamond,
         {"...#....", "..###...", ".#####..", "#######.", ".#####..", "..###...", "...#....",
          "........"}},
        {HatchStyle10Percent,
         {"#.......", "........", "....#...", "........", "#.......", "........", "....#...",
          "........"}},
        {HatchStyle60Percent,
         {"###.###.", ".#.#.#.#", "#.###.##", ".#.#.#.#", "###.###.", ".#.#.#.#", "#.###.##",
          ".#.#.#.#"}},
        {HatchStyleWideUpwardDiagonal,
         {"#.....##", ".....###", "....###.", "...###..", "..###...", ".###....", "###.....",
          "##.....#"}},
        {HatchStyleNarrowVertical,
         {".#.#.#.#", ".#.#.#.#", ".#.#.#.#", ".#.#.#.#", ".#.#.#.#", ".#.#.#.#", ".#.#.#.#",
          ".#.#.#.#"}},
        {HatchStyleDashedUpwardDiagonal,
         {"........", "........", "...#...#", "..#...#.", ".#...#..", "#...#...", "........",
          "........"}},
        {HatchStyleWave,
         {"........", "...##...", "..#..#.#", "##......", "........", "...##...", "..#..#.#",
          "##......"}},
        {HatchStyleOutlinedDiamond,
         {"#.....#.", ".#...#..", "..#.#...", "...#....", "..#.#...", ".#...#..", "#.....#.",
          ".......#"}},
    };
    MakeCanvas(24, 24);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        GpBrush *brush = nullptr;
        ASSERT_EQ(Ok, GdipCreateHatchBrush(c.style, Black, White, &brush));
        // Offset shape: the pattern still lines up with the device origin.
        EXPECT_EQ(Ok, GdipFillRectangle(graphics, brush, 3, 5, 19, 17));
        for (int y = 5; y < 22; ++y)
            for (int x = 3; x < 22; ++x)
                ASSERT_EQ(c.rows[y % 8][x % 8] == '#' ? Black : White, Pixel(x, y))
                    << x << "," << y;
        HatchStyle style{};
        ASSERT_EQ(Ok, GdipGetHatchStyle(brush, &style));
        EXPECT_EQ(c.style, style);
        GdipDeleteBrush(brush);
    }
    GpBrush *brush = nullptr;
    EXPECT_EQ(InvalidParameter, GdipCreateHatchBrush(HatchStyleTotal, Black, White, &brush));
}

TEST_F(GdipBrushes, DiagonalHatchesBlendTheirEdges) {
    // 'b' lies on the line, 'a' beside it: both between the colours, 'b' nearer the fore.
    const char *rows[8] = {"ba.....a", "aba.....", ".aba....", "..aba...",
                           "...aba..", "....aba.", ".....aba", "a.....ab"};
    MakeCanvas(16, 16);
    GpBrush *brush = nullptr;
    ASSERT_EQ(Ok, GdipCreateHatchBrush(HatchStyleForwardDiagonal, Black, White, &brush));
    FillCanvas(brush, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int level = int(Pixel(x, y) & 0xFF);
            switch (rows[y % 8][x % 8]) {
            case 'b':
                ASSERT_LT(level, 64) << x << "," << y;
                ASSERT_GT(level, 0) << x << "," << y;
                break;
            case 'a':
                ASSERT_LT(level, 255) << x << "," << y;
                ASSERT_GT(level, 128) << x << "," << y;
                break;
            default:
                ASSERT_EQ(255, level) << x << "," << y;
            }
        }
}

TEST_F(GdipBrushes, TextureKeepsItsOwnCopyAndTilesFromTheWorldOrigin) {
    MakeCanvas(8, 8);
    GpBitmap *tile = nullptr;
    ASSERT_EQ(Ok, GdipCreateBitmapFromScan0(2, 2, 0, PixelFormat32bppARGB, nullptr, &tile));
    ASSERT_EQ(Ok, GdipBitmapSetPixel(tile, 0, 0, Black));
    ASSERT_EQ(Ok, GdipBitmapSetPixel(tile, 1, 0, White));
    ASSERT_EQ(Ok, GdipBitmapSetPixel(tile, 0, 1, White));
    ASSERT_EQ(Ok, GdipBitmapSetPixel(tile, 1, 1, Black));
    GpBrush *texture = nullptr;
    ASSERT_EQ(Ok, GdipCreateTexture(tile, WrapModeTile, &texture));
    ASSERT_EQ(Ok, GdipDisposeImage(tile));
    EXPECT_EQ(Ok, GdipFillRectangle(graphics, texture, 1, 1, 6, 6));
    EXPECT_EQ(Black, Pixel(2, 2));
    EXPECT_EQ(White, Pixel(3, 2));
    EXPECT_EQ(Black, Pixel(5, 5));
    EXPECT_EQ(White, Pixel(0, 0)); // outside the filled shape
    GdipDeleteBrush(texture);
}

TEST_F(GdipBrushes, PensCopyTheirBrushAndHandOutClones) {
    MakeCanvas(4, 4);
    GpBrush *brush = nullptr;
    ASSERT_EQ(Ok, GdipCreateHatchBrush(HatchStyleCross, Black, White, &brush));
    GpPen *pen = nullptr;
    ASSERT_EQ(Ok, GdipCreatePen2(brush, 1, UnitWorld, &pen));
    ASSERT_EQ(Ok, GdipDeleteBrush(brush));
    int type = -1;
    ASSERT_EQ(Ok, GdipGetPenFillType(pen, &type));
    EXPECT_EQ(PenTypeHatchFill, type);
    GpBrush *fill = nullptr, *again = nullptr;
    ASSERT_EQ(Ok, GdipGetPenBrushFill(pen, &fill));
    ASSERT_EQ(Ok, GdipGetPenBrushFill(pen, &again));
    EXPECT_NE(fill, again);
    ASSERT_EQ(Ok, GdipDeleteBrush(fill));
    ARGB fore = 0;
    EXPECT_EQ(Ok, GdipGetHatchForegroundColor(again, &fore));
    EXPECT_EQ(Black, fore);
    EXPECT_EQ(Ok, GdipDrawLine(graphics, pen, 0, 0, 4, 0)); // the pen's own copy still draws
    EXPECT_EQ(Black, Pixel(0, 0));
    GdipDeleteBrush(again);
    GdipDeletePen(pen);

    GpPen *solid = nullptr;
    ASSERT_EQ(Ok, GdipCreatePen1(Black, 1, UnitWorld, &solid));
    ASSERT_EQ(Ok, GdipGetPenFillType(solid, &type));
    EXPECT_EQ(PenTypeSolidColor, type);
    GdipDeletePen(solid);
}

} // namespace
} // namespace platform
