#include "graphics/helpers/Geometry.h"
#include "tests/graphics/support/Surface.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

TEST(SurfaceImages, DrawImageRectRoundsToWholePixelsHalvesToEven) {
    TGPBitmap red(1, 1);
    red.SetPixel(0, 0, 0xFFFF0000);
    test::Surface surface(40, 40);
    surface.Graphics.DrawImageRect(&red, TGPRectF{0.5f, 1.5f, 10.5f, 20.5f});
    // (0, 2, 10, 20): columns 0..9, rows 2..21.
    const std::pair<TPoint, bool> probes[] = {{{0, 2}, true},    {{9, 21}, true},  {{0, 1}, false},
                                              {{10, 10}, false}, {{5, 22}, false}, {{4, 12}, true}};
    for (const auto &[p, inside] : probes)
        EXPECT_EQ(surface.Pixel(p.X, p.Y) == 0xFFFF0000u, inside) << p.X << "," << p.Y;
}

} // namespace
} // namespace graphics
