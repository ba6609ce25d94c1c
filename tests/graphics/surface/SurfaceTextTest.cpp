#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPFont.h"
#include "tests/graphics/support/Surface.h"
#include "tests/support/Owned.h"

#include "platform/gdi/Font.h"

#include <gtest/gtest.h>
#include <memory>

namespace graphics {
namespace {

using namespace platform;

TFont *NewFont(const std::string &name, int32_t size) {
    auto *font = Create<TFont>();
    font->SetName(name);
    font->SetSize(size);
    return font;
}

using FontPtr = Owned<TFont>;

TGPRectF Measure(TGPGraphics &g, const std::u16string &text, const TFont &font) {
    std::unique_ptr<TGPFont> gpFont(g.MakeFont(font));
    TGPRectF box;
    g.MeasureString(text, -1, gpFont.get(), TGPRectF{0, 0, 10000, 10000}, box);
    return box;
}

TEST(SurfaceText, MakeFontFallsBackToArialOfTheSameSizeAndStyle) {
    test::Surface surface(10, 10);
    FontPtr missing(NewFont("No Such Family At All", 12));
    FontPtr arial(NewFont("Arial", 12));
    missing->SetStyle({fsBold});
    arial->SetStyle({fsBold});
    std::unique_ptr<TGPFont> made(surface.Graphics.MakeFont(*missing));
    EXPECT_EQ(made->LastStatus(), Ok);
    const TGPRectF a = Measure(surface.Graphics, u"Sonvexa 528", *missing);
    const TGPRectF b = Measure(surface.Graphics, u"Sonvexa 528", *arial);
    EXPECT_GT(a.Width, 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(surface.Graphics.TextWidth(u"Sonvexa 528", *missing), Round(b.Width));
    EXPECT_EQ(surface.Graphics.TextHeight(u"Sonvexa 528", *missing), Round(b.Height));
}

TEST(SurfaceText, DrawTextMeasuresWithPaddingAndATrailingSpaceAsAnI) {
    struct Case {
        int32_t Size, Pad;
    };
    for (const Case c : {Case{8, 2}, Case{10, 3}, Case{14, 6}}) {
        test::Surface surface(200, 60);
        FontPtr font(NewFont("Arial", c.Size));
        const std::vector<ARGB> before = surface.Pixels();
        TRect rect{5, 7, 50, 40};
        const int32_t height =
            surface.Graphics.DrawText(u"ab ", 3, rect, *font, DT_CALCRECT, clNone);
        const TGPRectF box = Measure(surface.Graphics, u"abi", *font);
        EXPECT_EQ(rect.Right, 5 + Round(box.Width - c.Pad)) << c.Size;
        EXPECT_EQ(rect.Bottom, 7 + Round(box.Height));
        EXPECT_EQ(height, Round(box.Height));
        EXPECT_EQ(surface.Pixels(), before) << "measuring drew";
    }
}

TEST(SurfaceText, DrawTextFillsTheBackgroundAndDrawsInTheFontColour) {
    test::Surface surface(200, 60);
    FontPtr font(NewFont("Arial", 20));
    font->SetColor(clBlack);
    TRect rect{10, 10, 10, 10};
    surface.Graphics.DrawText(u"HH", 2, rect, *font, 0, clBlue);
    // The background starts one pixel right of the left edge; the glyphs are drawn over it.
    EXPECT_EQ(surface.Pixel(10, 20), 0xFFFFFFFFu);
    int dark = 0, blue = 0;
    for (int x = 11; x < rect.Right; ++x) {
        dark += surface.Pixel(x, (rect.Top + rect.Bottom) / 2) == 0xFF000000u;
        blue += surface.Pixel(x, (rect.Top + rect.Bottom) / 2) == ColorToARGB(clBlue);
    }
    EXPECT_GT(dark, 0);
    EXPECT_GT(blue, 0);
}

TEST(SurfaceText, CallerLengthsStayWithinTheString) {
    test::Surface surface(100, 40);
    FontPtr font(NewFont("Arial", 10));
    std::unique_ptr<TGPFont> gpFont(surface.Graphics.MakeFont(*font));
    TGPRectF whole, beyond;
    surface.Graphics.MeasureString(u"abc", 3, gpFont.get(), TGPRectF{0, 0, 100, 40}, whole);
    EXPECT_EQ(
        surface.Graphics.MeasureString(u"abc", 1000, gpFont.get(), TGPRectF{0, 0, 100, 40}, beyond),
        Ok);
    EXPECT_EQ(whole, beyond);
    TGPSolidBrush brush(0xFF000000);
    EXPECT_EQ(surface.Graphics.DrawString(u"abc", 1000, gpFont.get(), TGPPointF{0, 0}, &brush), Ok);
}

TEST(SurfaceState, FailedSurfaceReportsSmoothingMinusOneAndNilImageIsOk) {
    TGPGraphics failed(static_cast<HDC>(nullptr));
    EXPECT_EQ(failed.GetSmoothingMode(), -1);
    EXPECT_NE(failed.GetLastStatus(), Ok);
    TGPGraphics none(static_cast<const TGPImage *>(nullptr));
    EXPECT_EQ(none.Native(), nullptr);
    EXPECT_EQ(none.GetLastStatus(), Ok);
}

} // namespace
} // namespace graphics
