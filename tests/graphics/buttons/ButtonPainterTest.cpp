#include "graphics/buttons/FacePaths.h"
#include "graphics/buttons/GDIPButton.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/status/ColorFunctions.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPPath.h"
#include "tests/graphics/support/Surface.h"

#include "platform/gdi/Font.h"
#include "platform/gdiplus/TextLayout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace graphics {
namespace {

using namespace platform;

struct Face {
    TColor Color = 0x00C08040, ColorDown = clNone;
    bool Down = false, Shadow = false, Bevel = false, WordWrap = false;
    std::string Caption;
};

Face Pressed(TColor color, TColor colorDown) {
    Face face;
    face.Color = color;
    face.ColorDown = colorDown;
    face.Down = true;
    return face;
}

std::vector<ARGB> Painted(TGDIPButton &button, const Face &f) {
    test::Surface surface(120, 50);
    button.Draw(&surface.Graphics, f.Caption, 10, 10, 100, 30, 0, 0, f.Color, f.ColorDown, clWhite,
                f.Shadow, f.Down, f.Bevel, false, false, rtBoth, nullptr, 0, 0, f.WordWrap);
    return surface.Pixels();
}

// The topmost row holding a pixel of the caption colour.
int32_t FirstCaptionRow(const std::vector<ARGB> &pixels) {
    for (size_t i = 0; i < pixels.size(); ++i)
        if (pixels[i] == 0xFF000000u)
            return int32_t(i / 120);
    return -1;
}

TEST(ButtonPainter, APressedFaceWithoutItsOwnColourIsDarkenedFromTheResolvedColour) {
    TGDIPButton button;
    const std::pair<TColor, TColor> cases[] = {{0x00FF0000, 0x00CC0000}, {0x000080FF, 0x000066CC}};
    for (const auto &[color, darker] : cases) {
        EXPECT_EQ(Painted(button, Pressed(color, clNone)), Painted(button, Pressed(color, darker)))
            << color;
    }
    // A system colour darkens from its RGB value, not from its index byte.
    double h, s, v, r, g, b;
    const uint32_t face = GetSysColor(COLOR_BTNFACE);
    RGBtoHSV(GetRValue(face), GetGValue(face), GetBValue(face), h, s, v);
    HSVtoRGB(h, s, v * 0.8, r, g, b);
    const TColor darker = TColor(RGB(uint8_t(Round(r)), uint8_t(Round(g)), uint8_t(Round(b))));
    EXPECT_EQ(Painted(button, Pressed(clBtnFace, clNone)),
              Painted(button, Pressed(clBtnFace, darker)));
}

TEST(ButtonPainter, FaceShadowAndBevelPaintWhereExpected) {
    TGDIPButton button;
    test::Surface surface(120, 50);
    button.Draw(&surface.Graphics, "", 10, 10, 100, 30, 0, 0, 0x00C08040, clNone, clWhite, false,
                false, false, false, false, rtBoth, nullptr, 0, 0, false);
    EXPECT_NE(surface.Pixel(60, 15), 0xFFFFFFFFu) << "upper face";
    EXPECT_NE(surface.Pixel(60, 35), 0xFFFFFFFFu) << "lower face";
    EXPECT_EQ(surface.Pixel(60, 45), 0xFFFFFFFFu);

    const std::vector<ARGB> plain = Painted(button, Face{});
    Face shadowed;
    shadowed.Shadow = true;
    const std::vector<ARGB> withShadow = Painted(button, shadowed);
    EXPECT_NE(withShadow[size_t(25 * 120 + 107)], plain[size_t(25 * 120 + 107)])
        << "face is 6 narrower";
    Face bevelled;
    bevelled.Bevel = true;
    EXPECT_NE(Painted(button, bevelled), plain);
}

TEST(ButtonPainter, PressedCaptionMovesDownByShiftDown) {
    TGDIPButton button;
    button.Font()->SetName("Arial");
    button.Font()->SetSize(12);
    button.Font()->SetColor(clBlack);
    Face down = Pressed(0x00F0F0F0, 0x00F0F0F0);
    down.Caption = "Open";
    Face up = down;
    up.Down = false;
    const int32_t upRow = FirstCaptionRow(Painted(button, up));
    ASSERT_GE(upRow, 0);
    EXPECT_EQ(FirstCaptionRow(Painted(button, down)), upRow + 1);
}

TEST(ButtonPainter, CaptionStartsAtTheInsetOrIsCentredInTheFullWidthWhenWrapping) {
    TGDIPButton button;
    button.Font()->SetName("Arial");
    button.Font()->SetSize(10);
    button.Font()->SetColor(clBlack);
    // The leftmost and rightmost columns holding a caption pixel.
    const auto columns = [&](bool wrap) {
        Face face;
        face.Color = 0x00F0F0F0;
        face.Caption = "Go";
        face.WordWrap = wrap;
        const std::vector<ARGB> pixels = Painted(button, face);
        int32_t first = 120, last = -1;
        for (size_t i = 0; i < pixels.size(); ++i)
            if (GetRed(pixels[i]) < 80) {
                first = std::min(first, int32_t(i % 120));
                last = std::max(last, int32_t(i % 120));
            }
        return std::pair{first, last};
    };
    const auto [left, leftEnd] = columns(false);
    EXPECT_GE(left, 10 + 4);
    // The text box starts at the inset; the glyphs after the format's own padding.
    EXPECT_LE(left, 10 + 4 + 4) << "the caption box starts at the left inset";
    const auto [first, last] = columns(true);
    EXPECT_NEAR(first - 10, 110 - 1 - last, 3) << "a wrapping caption is centred";
    EXPECT_EQ(last - first, leftEnd - left);
}

TEST(ButtonPainter, AHugeCaptionLaysOutOnlyTheLinesThatShow) {
    // The caption's lines are centred in the face, so the middle ones of all show: once every
    // line of a stored caption of a million characters was laid out, seconds per paint.
    TGDIPButton button;
    button.Font()->SetName("Arial");
    button.Font()->SetColor(clBlack);
    Face face;
    face.Color = 0x00F0F0F0;
    while (face.Caption.size() < 1'000'000)
        face.Caption += "lorem ipsum dolor ";
    for (const bool wrap : {false, true}) {
        face.WordWrap = wrap;
        const size_t before = gdiplus::LayoutWorkDone().lines;
        const std::vector<ARGB> pixels = Painted(button, face);
        EXPECT_LE(gdiplus::LayoutWorkDone().lines - before, 16u) << wrap;
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](ARGB pixel) {
            return GetRed(pixel) < 80;
        })) << "the caption shows on the face";
    }
}

TEST(ButtonPainter, FacePathsAreEmptyWithoutBulgeAndReachTwiceTheHeight) {
    std::unique_ptr<TGPGraphicsPath> upper(CreateUpperFacePath(TRect{0, 0, 100, 2}, 8, 0));
    std::unique_ptr<TGPGraphicsPath> lower(CreateLowerFacePath(TRect{0, 0, 100, 15}, 8, 5));
    test::Surface surface(120, 40);
    TGPSolidBrush black(0xFF000000);
    surface.Graphics.FillPath(&black, upper.get());
    EXPECT_EQ(surface.Pixel(50, 1), 0xFFFFFFFFu);
    surface.Graphics.FillPath(&black, lower.get());
    EXPECT_EQ(surface.Pixel(50, 28), 0xFF000000u);
    EXPECT_EQ(surface.Pixel(50, 12), 0xFFFFFFFFu) << "above the curve's lowest point";
    EXPECT_EQ(surface.Pixel(50, 17), 0xFF000000u);
}

class Events : public TObject {
public:
    void Change(TObject *) { Log += "change "; }
    void FontChange(TObject *) { Log += "font "; }
    std::string Log;
};

TEST(ButtonPainter, UpdatesHaveNoLowerBoundAndFontChangesAlwaysReport) {
    TGDIPButton button;
    Events events;
    button.OnChange = TNotifyEvent(&events, &Events::Change);
    button.OnFontChange = TNotifyEvent(&events, &Events::FontChange);
    button.SetSpacing(4);
    button.EndUpdate();
    button.SetSpacing(5);
    button.BeginUpdate();
    button.SetSpacing(6);
    button.BeginUpdate();
    button.Font()->SetSize(20);
    button.EndUpdate();
    button.Font()->SetSize(21);
    EXPECT_EQ(events.Log, "change change font change font ");
}

} // namespace
} // namespace graphics
