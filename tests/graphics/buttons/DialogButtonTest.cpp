#include "graphics/buttons/GDIPDialogButton.h"
#include "graphics/helpers/MakeColor.h"
#include "tests/graphics/support/Surface.h"

#include "platform/gdi/Font.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

using namespace platform;

std::vector<ARGB> Painted(TGDIPDialogButton &button, bool down, bool border) {
    test::Surface surface(120, 50);
    button.Draw(&surface.Graphics, "", 10, 10, 100, 30, clNavy, clRed, 2, 255, 255, border, down,
                nullptr, false);
    return surface.Pixels();
}

TEST(DialogButton, FaceGlossAndBorderRing) {
    TGDIPDialogButton button;
    const std::vector<ARGB> plain = Painted(button, false, false);
    auto at = [](const std::vector<ARGB> &p, int x, int y) { return p[size_t(y * 120 + x)]; };
    EXPECT_EQ(at(plain, 60, 35), MakeColor(255, clNavy)) << "lower half: the face colour";
    EXPECT_GT(GetRed(at(plain, 60, 14)), 0) << "gloss over the upper half";
    EXPECT_EQ(at(plain, 60, 45), 0xFFFFFFFFu);
    EXPECT_EQ(Painted(button, true, false), plain) << "pressing leaves the face as it is";
    const std::vector<ARGB> ringed = Painted(button, false, true);
    EXPECT_EQ(at(ringed, 60, 38), 0xFFFF0000u) << "ring along the bottom edge";
    EXPECT_EQ(at(ringed, 60, 35), MakeColor(255, clNavy));
}

TEST(DialogButton, CaptionIsCentredAndMovesWhenPressed) {
    TGDIPDialogButton button;
    button.Font()->SetName("Arial");
    button.Font()->SetSize(10);
    button.Font()->SetColor(clWhite);
    auto firstWhiteRow = [&](bool down) {
        test::Surface surface(120, 50);
        button.Draw(&surface.Graphics, "OK", 10, 10, 100, 30, clNavy, clNone, 0, 255, 255, false,
                    down, nullptr, false);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 120; ++x)
                if (GetRed(surface.Pixel(x, y)) > 200 && y > 12 && y < 38 && x > 12 && x < 108)
                    return y;
        return -1;
    };
    const int up = firstWhiteRow(false);
    ASSERT_GT(up, 12);
    EXPECT_EQ(firstWhiteRow(true), up + 1);
}

} // namespace
} // namespace graphics
