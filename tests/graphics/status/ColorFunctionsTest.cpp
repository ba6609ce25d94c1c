#include "graphics/status/ColorFunctions.h"

#include <cmath>
#include <gtest/gtest.h>

namespace graphics {
namespace {

struct HSVCase {
    double R, G, B, H, S, V;
};

TEST(ColorFunctions, RGBtoHSVAndBackForPrimariesAndMixes) {
    const HSVCase cases[] = {{255, 0, 0, 0, 1, 255},       {0, 0, 255, 240, 1, 255},
                             {0, 255, 0, 120, 1, 255},     {255, 255, 0, 60, 1, 255},
                             {255, 0, 255, 300, 1, 255},   {0, 128, 128, 180, 1, 128},
                             {200, 100, 50, 20, 0.75, 200}};
    for (const HSVCase &c : cases) {
        double h, s, v;
        RGBtoHSV(c.R, c.G, c.B, h, s, v);
        EXPECT_DOUBLE_EQ(h, c.H) << c.R << "," << c.G << "," << c.B;
        EXPECT_DOUBLE_EQ(s, c.S);
        EXPECT_DOUBLE_EQ(v, c.V);
        double r, g, b;
        HSVtoRGB(h, s, v, r, g, b);
        EXPECT_NEAR(r, c.R, 1e-9);
        EXPECT_NEAR(g, c.G, 1e-9);
        EXPECT_NEAR(b, c.B, 1e-9);
    }
}

TEST(ColorFunctions, GreyHasNoHueAndRoundTrips) {
    double h, s, v;
    RGBtoHSV(128, 128, 128, h, s, v);
    EXPECT_TRUE(std::isnan(h));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(v, 128);
    double r, g, b;
    HSVtoRGB(h, s, v, r, g, b);
    EXPECT_EQ(r, 128);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 128);
}

TEST(ColorFunctions, HueOf360IsRed) {
    double r, g, b;
    HSVtoRGB(360, 1, 255, r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
}

TEST(ColorFunctions, GreyWithAHueRaises) {
    double r, g, b;
    try {
        HSVtoRGB(0, 0, 10, r, g, b);
        FAIL() << "no exception";
    } catch (const EColorError &e) {
        EXPECT_EQ(e.Message(), "HSVtoRGB: S = 0 and H has a value");
    }
}

TEST(ColorFunctions, HueWithoutASectorGivesTheGreyOfV) {
    for (double hue : {-60.0, 400.0, std::nan("")}) {
        double r = -1, g = -2, b = -3;
        HSVtoRGB(hue, 0.5, 90, r, g, b);
        EXPECT_EQ(r, 90) << hue;
        EXPECT_EQ(g, 90);
        EXPECT_EQ(b, 90);
    }
}

TEST(ColorFunctions, HueJustBelowZeroTruncatesIntoTheFirstSector) {
    // -30 / 60 truncates to sector 0 with f = -0.5: t = V * (1 - S * 1.5).
    double r = 0, g = 0, b = 0;
    HSVtoRGB(-30, 0.5, 100, r, g, b);
    EXPECT_EQ(r, 100);
    EXPECT_EQ(g, 25);
    EXPECT_EQ(b, 50);
}

} // namespace
} // namespace graphics
