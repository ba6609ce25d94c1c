#include "graphics/led/LedDigits.h"
#include "tests/graphics/support/Surface.h"

#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>
#include <string>

namespace graphics {
namespace {

constexpr ARGB kWhite = 0xFFFFFFFF;

// A display of red segments on white in a 120 x 60 rectangle at the origin.
struct Display {
    explicit Display(const std::string &format, double value, TColor off = clNone,
                     TAdvGradientType kind = gtSolid)
        : surface(120, 60) {
        DrawLed(&surface.Graphics, TGPRectF{0, 0, 120, 60}, vtNormal, format, "", value, 0, off,
                255, platform::clRed, platform::clBlue, 255, 255, kind, 0,
                platform::HatchStyleHorizontal, nullptr);
    }
    // The pixel at grid point (a, b) of the cell of width `cell` starting at `x0`.
    ARGB At(float x0, float cell, float a, float b) {
        return surface.Pixel(int32_t(x0 + cell * a / 12), int32_t(60 * b / 15));
    }
    test::Surface surface;
};

// Near the middle of each segment, in the table's order: top, upper right, lower right,
// bottom, lower left, upper left, middle.
constexpr float kSegmentCentres[7][2] = {{6.3f, 1.5f}, {9.2f, 4}, {8.4f, 9.8f}, {5, 12.6f},
                                         {2, 10},      {2.7f, 4}, {5.7f, 7}};

TEST(LedDigits, MinusAndDigitsTakeEqualCellsAndLightTheirSegments) {
    Display d("0", -18);
    const float cell = 120.0f / 3;
    // Minus: the middle only.
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(d.At(0, cell, kSegmentCentres[s][0], kSegmentCentres[s][1]) != kWhite, s == 6)
            << "minus segment " << s;
    // "1": the two right segments; "8": all seven, in the third cell.
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(d.At(cell, cell, kSegmentCentres[s][0], kSegmentCentres[s][1]) != kWhite,
                  s == 1 || s == 2)
            << "one, segment " << s;
        EXPECT_NE(d.At(2 * cell, cell, kSegmentCentres[s][0], kSegmentCentres[s][1]), kWhite)
            << "eight, segment " << s;
    }
}

TEST(LedDigits, ANegativeValueThatRoundsToZeroKeepsItsMinus) {
    Display d("0", -0.2);
    const float cell = 120.0f / 2; // "-0": two cells
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(d.At(0, cell, kSegmentCentres[s][0], kSegmentCentres[s][1]) != kWhite, s == 6)
            << "minus segment " << s;
        EXPECT_EQ(d.At(cell, cell, kSegmentCentres[s][0], kSegmentCentres[s][1]) != kWhite, s != 6)
            << "zero segment " << s;
    }
}

TEST(LedDigits, SegmentsScaleWithTheCellWidth) {
    // The top segment spans grid 2.8..10 of its cell: with two cells it is 3/2 as wide as with
    // three.
    auto litWidth = [](Display &d, int y, int cell) {
        int first = -1, last = -1;
        for (int x = 0; x < cell; ++x)
            if (d.surface.Pixel(x, y) != kWhite)
                last = x, first = first < 0 ? x : first;
        return last - first + 1;
    };
    Display two("0", 88), three("0", 888);
    const int y = 60 * 1.5 / 15;
    const int wide = litWidth(two, y, 60), narrow = litWidth(three, y, 40);
    EXPECT_NEAR(double(wide) / narrow, 1.5, 0.15) << wide << " vs " << narrow;
    EXPECT_NEAR(wide, 60 * (10 - 2.8) / 12, 2.5);
}

TEST(LedDigits, DecimalCommaShowsAsAPointBetweenTwoCells) {
    platform::SetDecimalSeparator(',');
    Display d("0.0", 1.5);
    platform::SetDecimalSeparator('.');
    const float cell = 60; // two cells: the point takes none
    // The point's square starts at grid (10, 12) one cell to the left of the second cell.
    const float corner = cell - cell + cell * 10 / 12, size = cell / 7;
    EXPECT_NE(d.surface.Pixel(int32_t(corner + size / 2), int32_t(60 * 12 / 15 + size / 2)),
              kWhite);
    // "5" in the second cell: top lit, upper right not.
    EXPECT_NE(d.At(cell, cell, kSegmentCentres[0][0], kSegmentCentres[0][1]), kWhite);
    EXPECT_EQ(d.At(cell, cell, kSegmentCentres[1][0], kSegmentCentres[1][1]), kWhite);
}

TEST(LedDigits, OffColourPaintsUnlitSegments) {
    Display d("0", 1, clGray);
    const float cell = 120;
    EXPECT_EQ(d.At(0, cell, kSegmentCentres[0][0], kSegmentCentres[0][1]) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(d.At(0, cell, kSegmentCentres[1][0], kSegmentCentres[1][1]), 0xFFFF0000u);
}

TEST(LedDigits, NothingIsDrawnWithoutABrushOrADigit) {
    struct Case {
        const char *format;
        double value;
        TAdvGradientType kind;
    } cases[] = {
        {"0", 5, gtNone},     // no brush: not even the off segments
        {"0", 5, gtTexture},  // no picture
        {"'.:'", 5, gtSolid}, // dots only: no cell width
        {"0", 5, TAdvGradientType(99)},
    };
    for (const Case &c : cases) {
        Display d(c.format, c.value, clGray, c.kind);
        EXPECT_EQ(d.surface.Pixels(), test::Surface(120, 60).Pixels()) << c.format << c.kind;
    }
}

} // namespace
} // namespace graphics
