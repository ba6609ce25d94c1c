#include "graphics/paths/RoundRectangle.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPPath.h"
#include "tests/graphics/support/Surface.h"

#include <gtest/gtest.h>
#include <memory>

namespace graphics {
namespace {

// Fills the outline of (10, 10, 100, 40) aliased in black and tells which probes it covers.
std::vector<bool> Covered(int32_t radius, TFillRoundingType type,
                          const std::vector<TPoint> &probes) {
    test::Surface surface(120, 60);
    std::unique_ptr<TGPGraphicsPath> path(
        CreateRoundRectangle(TGPRectF{10, 10, 100, 40}, radius, type));
    TGPSolidBrush black(0xFF000000);
    surface.Graphics.FillPath(&black, path.get());
    std::vector<bool> covered;
    for (TPoint p : probes)
        covered.push_back(surface.Pixel(p.X, p.Y) == 0xFF000000u);
    return covered;
}

TEST(RoundRectangle, EachTypeRoundsItsCornersOnly) {
    // The four corner pixels, then the middle.
    const std::vector<TPoint> probes = {{11, 11}, {108, 11}, {108, 48}, {11, 48}, {60, 30}};
    const std::pair<TFillRoundingType, std::vector<bool>> cases[] = {
        {rtNone, {true, true, true, true, true}},     {rtTop, {false, false, true, true, true}},
        {rtBottom, {true, true, false, false, true}}, {rtBoth, {false, false, false, false, true}},
        {rtLeft, {false, true, true, false, true}},   {rtRight, {true, false, false, true, true}}};
    for (const auto &[type, expected] : cases)
        EXPECT_EQ(Covered(10, type, probes), expected) << int(type);
}

TEST(RoundRectangle, DegenerateRadiiAndTypesNeverFail) {
    const std::vector<TPoint> probes = {{11, 11}, {60, 30}};
    EXPECT_EQ(Covered(0, rtBoth, probes), (std::vector<bool>{true, true}));
    for (int32_t radius : {-1, -30, 80, 1000}) {
        std::unique_ptr<TGPGraphicsPath> path(
            CreateRoundRectangle(TGPRectF{10, 10, 100, 40}, radius, rtBoth));
        EXPECT_EQ(path->Native() != nullptr, true) << radius;
        Covered(radius, rtBoth, probes); // draws something or nothing, but never fails
    }
    EXPECT_EQ(Covered(10, TFillRoundingType(6), probes), (std::vector<bool>{false, false}));
}

} // namespace
} // namespace graphics
