#include "graphics/capacity/CapacityColors.h"
#include "graphics/capacity/BitmapReflection.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPImage.h"

#include "platform/gdi/Canvas.h"
#include "platform/graphics/Bitmap.h"
#include "tests/support/Owned.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

using platform::RGB;

TEST(CapacityColors, DarkenAndBlendRoundHalvesToEven) {
    struct Case {
        TColor got, expected;
    } cases[] = {
        {DarkenColor(RGB(200, 100, 50), 25), RGB(150, 75, 38)}, // 37.5 -> 38
        {DarkenColor(RGB(200, 100, 50), 0), RGB(200, 100, 50)},
        {DarkenColor(RGB(200, 100, 50), 100), RGB(0, 0, 0)},
        {DarkenColor(platform::clBtnFace, 0), platform::ColorToRGB(platform::clBtnFace)},
        {BlendColor(RGB(10, 20, 30), RGB(200, 200, 200), 100), RGB(10, 20, 30)},
        {BlendColor(RGB(10, 20, 30), RGB(200, 200, 200), 0), RGB(200, 200, 200)},
        {BlendColor(RGB(0, 100, 255), RGB(25, 0, 255), 50), RGB(12, 50, 255)}, // 12.5 -> 12
        {BlendColor(RGB(0, 0, 0), RGB(255, 255, 255), 90), RGB(26, 26, 26)},   // 25.5 -> 26
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.expected) << std::hex << c.got;
}

// A 3 x 8 bitmap, red in its top row and blue below.
Owned<platform::TBitmap> TwoColourBitmap() {
    auto bitmap = MakeOwned<platform::TBitmap>();
    bitmap->SetSize(3, 8);
    TGPGraphics g(bitmap->Canvas()->Handle());
    const TGPSolidBrush red(0xFFFF0000), blue(0xFF0000FF);
    g.FillRectangle(&blue, 0, 0, 3, 8);
    g.FillRectangle(&red, 0, 0, 3, 1);
    return bitmap;
}

TEST(CapacityColors, AReflectionIsFlippedAndFadesOverItsRamp) {
    auto bitmap = TwoColourBitmap();
    const auto reflection = CreateReflection(*bitmap, 150, 0, 4);
    ASSERT_TRUE(reflection);
    ASSERT_EQ(reflection->GetHeight(), 8u);
    const uint8_t alphas[] = {150, 112, 75, 38, 0, 0, 0, 0}; // Round((4 - i) / 4 * 150)
    for (int32_t row = 0; row < 8; ++row) {
        ARGB pixel = 0;
        reflection->GetPixel(1, row, pixel);
        EXPECT_EQ(GetAlpha(pixel), alphas[row]) << row;
        if (alphas[row]) {
            EXPECT_EQ(pixel & 0xFFFFFF, 0x0000FFu) << "the blue rows come first " << row;
        }
    }
    // The first reflected row of a ramp as long as the bitmap is the red top row.
    ARGB last = 0;
    CreateReflection(*bitmap, 255, 255, 8)->GetPixel(0, 7, last);
    EXPECT_EQ(last, 0xFFFF0000u);
}

TEST(CapacityColors, NoReflectionWithoutRampRowsOrPixels) {
    auto bitmap = TwoColourBitmap();
    EXPECT_FALSE(CreateReflection(*bitmap, 150, 0, 0));
    EXPECT_FALSE(CreateReflection(*bitmap, 150, 0, -3));
    auto empty = MakeOwned<platform::TBitmap>();
    EXPECT_FALSE(CreateReflection(*empty, 150, 0, 4));
}

} // namespace
} // namespace graphics
