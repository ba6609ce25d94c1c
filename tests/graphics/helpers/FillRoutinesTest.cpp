#include "graphics/drawing/ArrowGDIP.h"
#include "graphics/drawing/FillGDIP.h"
#include "graphics/drawing/ShadowGDIP.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPPath.h"
#include "tests/graphics/support/Surface.h"

#include <array>
#include <gtest/gtest.h>

namespace graphics {
namespace {

using namespace platform;

TGDIPFillParameters Params(test::Surface &surface, TAdvGradientType kind) {
    TGDIPFillParameters p;
    p.Graphics = &surface.Graphics;
    p.R = TGPRectF{10, 10, 100, 20};
    p.GT = kind;
    p.ColorFrom = clBlack;
    p.ColorTo = clWhite;
    return p;
}

TEST(FillGDIP, LinearKindsSpreadOverTheRectangleGrownByOne) {
    const std::pair<TAdvGradientType, LinearGradientMode> kinds[] = {
        {gtVertical, LinearGradientModeVertical},
        {gtHorizontal, LinearGradientModeHorizontal},
        {gtForwardDiagonal, LinearGradientModeForwardDiagonal},
        {gtBackwardDiagonal, LinearGradientModeBackwardDiagonal}};
    for (const auto &[kind, mode] : kinds) {
        test::Surface filled(120, 40), expected(120, 40);
        FillGDIP(Params(filled, kind));
        TGPLinearGradientBrush brush(TGPRectF{9, 9, 102, 22}, 0xFF000000, 0xFFFFFFFF, mode);
        brush.SetGammaCorrection(true);
        expected.Graphics.FillRectangle(&brush, TGPRectF{10, 10, 100, 20});
        EXPECT_EQ(filled.Pixels(), expected.Pixels()) << kind;
    }
    test::Surface vertical(120, 40);
    FillGDIP(Params(vertical, gtVertical));
    EXPECT_NE(vertical.Pixel(50, 10), 0xFF000000u) << "first row is not the pure start colour";
    EXPECT_NE(vertical.Pixel(50, 29), 0xFFFFFFFFu);
}

TEST(FillGDIP, AngleIsScalableAndMirrorDrawsTheStartColourOnTop) {
    test::Surface filled(120, 40), expected(120, 40);
    TGDIPFillParameters p = Params(filled, gtAngle);
    p.Angle = 30;
    FillGDIP(p);
    TGPLinearGradientBrush brush(TGPRectF{9, 9, 102, 22}, 0xFF000000, 0xFFFFFFFF, 30.0f, true);
    brush.SetGammaCorrection(true);
    expected.Graphics.FillRectangle(&brush, TGPRectF{10, 10, 100, 20});
    EXPECT_EQ(filled.Pixels(), expected.Pixels());

    test::Surface mirrored(120, 40);
    p = Params(mirrored, gtVertical);
    p.ColorFrom = clRed;
    p.Mirror = true;
    FillGDIP(p);
    EXPECT_EQ(mirrored.Pixel(60, 10), 0xFFFF0000u);
    EXPECT_NE(mirrored.Pixel(60, 11), 0xFFFF0000u);
}

TEST(FillGDIP, SolidHatchNoneAndOutline) {
    test::Surface solid(120, 40, 0);
    TGDIPFillParameters p = Params(solid, gtSolid);
    p.ColorFrom = clRed;
    p.OpacityFrom = 300; // only the low byte: 44
    FillGDIP(p);
    EXPECT_EQ(solid.Pixel(50, 20), 0x2CFF0000u);

    test::Surface hatch(120, 40);
    p = Params(hatch, gtHatch);
    p.HatchStyle = HatchStyleHorizontal;
    FillGDIP(p);
    test::Surface hatchExpected(120, 40);
    TGPHatchBrush hatchBrush(HatchStyleHorizontal, 0xFF000000, 0xFFFFFFFF);
    hatchExpected.Graphics.FillRectangle(&hatchBrush, p.R);
    EXPECT_EQ(hatch.Pixels(), hatchExpected.Pixels());

    for (TAdvGradientType nothing : {gtNone, gtRadial, gtPath, TAdvGradientType(99)}) {
        test::Surface outlined(120, 40);
        p = Params(outlined, nothing);
        p.BorderColor = clBlue;
        FillGDIP(p);
        EXPECT_EQ(outlined.Pixel(50, 20), 0xFFFFFFFFu) << nothing;
        EXPECT_EQ(outlined.Pixel(50, 10), 0xFF0000FFu) << nothing;
    }
}

TEST(FillGDIP, PathIsFilledAndOutlinedInPlaceOfTheRectangle) {
    test::Surface surface(120, 40);
    TGPGraphicsPath path;
    path.AddRectangle(TGPRectF{20, 12, 10, 10});
    TGDIPFillParameters p = Params(surface, gtSolid);
    p.Path = &path;
    p.Fillpath = true;
    p.ColorFrom = clRed;
    FillGDIP(p);
    EXPECT_EQ(surface.Pixel(25, 17), 0xFFFF0000u);
    EXPECT_EQ(surface.Pixel(50, 20), 0xFFFFFFFFu);
}

TEST(ShadowGDIP, GreyInsideFadingAtTheEdge) {
    test::Surface surface(100, 100);
    ShadowGDIP(&surface.Graphics, TGPRectF{0, 0, 100, 100});
    const ARGB centre = surface.Pixel(50, 50);
    EXPECT_EQ(centre, surface.Pixel(50, 40)); // the inner nine tenths are one colour
    EXPECT_LT(GetRed(centre), 0xFF);
    EXPECT_GT(GetRed(surface.Pixel(50, 1)), GetRed(centre));
}

TEST(ArrowGDIP, EqualPointsDrawNothingAndLongArrowsDoNotOverflow) {
    test::Surface surface(64, 64);
    const std::vector<ARGB> before = surface.Pixels();
    ArrowGDIP(&surface.Graphics, TPoint{20, 20}, TPoint{20, 20}, 10, clRed, 1, 1);
    EXPECT_EQ(surface.Pixels(), before);

    ArrowGDIP(&surface.Graphics, TPoint{0, 30}, TPoint{40, 30}, 20, clRed, 1, 1);
    EXPECT_EQ(surface.Pixel(30, 30), 0xFFFF0000u); // between base and tip
    EXPECT_EQ(surface.Pixel(10, 30), 0xFFFFFFFFu); // behind the base

    // Squares above 2^31: a point far away on the same line gives the same head.
    test::Surface far(64, 64);
    ArrowGDIP(&far.Graphics, TPoint{-100000, 30}, TPoint{40, 30}, 20, clRed, 1, 1);
    EXPECT_EQ(far.Pixels(), surface.Pixels());
}

TEST(ArrowGDIP, VerticesFollowBothFactorsWithTruncatingDivisions) {
    // The head ArrowGDIP paints equals the polygon of the expected vertices, filled the same way.
    struct Case {
        TPoint from, to;
        int32_t size;
        double factorX, factorY;
        std::array<TGPPointF, 4> vertices; // tip, one side, base centre, other side
    };
    const Case cases[] = {
        // d 50, Lx 30, Ly 10: base (12, 32), half widths 12 and 3.
        {{0, 0}, {30, 40}, 20, 1.5, 0.5, {{{30, 40}, {24, 29}, {12, 32}, {0, 35}}}},
        // Backwards: d 48, Lx 30, Ly 15; -900/48 and -555/48 truncate to -18 and -11.
        {{40, 40}, {10, 3}, 20, 1.5, 0.75, {{{10, 3}, {17, 18}, {28, 14}, {39, 10}}}},
        // Lx = round(12.5) = 12, Ly = round(2.5) = 2: halves go to even.
        {{0, 30}, {40, 30}, 5, 2.5, 0.5, {{{40, 30}, {28, 29}, {28, 30}, {28, 31}}}},
    };
    for (const Case &c : cases) {
        test::Surface arrow(64, 64), expected(64, 64);
        ArrowGDIP(&arrow.Graphics, c.from, c.to, c.size, clRed, c.factorX, c.factorY);
        TGPGraphicsPath path(platform::FillModeAlternate);
        path.AddPolygon(c.vertices.data(), 4);
        TGPSolidBrush red(0xFFFF0000);
        expected.Graphics.FillPath(&red, &path);
        EXPECT_EQ(arrow.Pixels(), expected.Pixels()) << c.to.X << "," << c.to.Y;
    }
}

} // namespace
} // namespace graphics
