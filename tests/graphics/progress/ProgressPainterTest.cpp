#include "graphics/fill/GDIPFill.h"
#include "graphics/progress/GDIPProgress.h"
#include "graphics/wrappers/GPBrushes.h"
#include "tests/graphics/support/Surface.h"

#include "platform/gdi/Font.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace graphics {
namespace {

bool Near(const TGPRectF &a, const TGPRectF &b) {
    return std::abs(a.X - b.X) < 1e-4 && std::abs(a.Y - b.Y) < 1e-4 &&
           std::abs(a.Width - b.Width) < 1e-4 && std::abs(a.Height - b.Height) < 1e-4;
}

TEST(ProgressPainter, ProgressRectangleFollowsThePositionWithinTheBorders) {
    const TRect r{0, 0, 201, 21};
    struct Case {
        int32_t backBorder, progressBorder;
        double min, max, pos;
        TGPRectF expected;
    } cases[] = {
        {0, 0, 0, 100, 25, {0, 0, 50, 20}},
        {0, 0, 0, 100, 150, {0, 0, 200, 20}}, // capped at the full width
        {0, 0, 5, 5, 5, {0, 0, 0, 20}},       // empty range: no width
        {0, 2, 0, 100, 50, {1, 1, 99, 18}},   // the progress border is kept inside
        {3, 0, 0, 100, 100, {2, 2, 196, 16}}, // the background border shrinks by (3+1) div 2
        {1, 0, 0, 100, 100, {1, 1, 198, 18}},
    };
    for (const Case &c : cases) {
        TGDIPProgress progress;
        if (c.backBorder) {
            progress.BackGroundFill()->SetBorderColor(clBlack);
            progress.BackGroundFill()->SetBorderWidth(c.backBorder);
        }
        if (c.progressBorder) {
            progress.ProgressFill()->SetBorderColor(clBlack);
            progress.ProgressFill()->SetBorderWidth(c.progressBorder);
        }
        const TGPRectF got = progress.CalculateProgressRectangle(r, c.min, c.max, c.pos);
        EXPECT_TRUE(Near(got, c.expected)) << got.X << "," << got.Y << " " << got.Width << "x"
                                           << got.Height << " for pos " << c.pos;
    }
}

// A painter with flat fills and no decoration, so pixels show the geometry.
struct FlatProgress : TGDIPProgress {
    FlatProgress() {
        BackGroundFill()->SetColor(0x00C0C0C0);
        BackGroundFill()->SetGradientType(gtSolid);
        ProgressFill()->SetColor(0x000000FF);
        ProgressFill()->SetGradientType(gtSolid);
        SetShadows(false);
        SetOverlays(false);
    }
};

TEST(ProgressPainter, PaintsTheProgressUpToItsPositionAndNothingBelowTheMinimum) {
    for (const double position : {40.0, -5.0}) {
        FlatProgress progress;
        test::Surface surface(210, 30);
        progress.Draw(&surface.Graphics, TRect{0, 0, 201, 21}, 0, 100, position);
        const bool drawn = position > 0;
        EXPECT_EQ(surface.Pixel(20, 10), drawn ? 0xFFFF0000u : 0xFFC0C0C0u) << position;
        EXPECT_EQ(surface.Pixel(78, 10), drawn ? 0xFFFF0000u : 0xFFC0C0C0u) << position;
        EXPECT_EQ(surface.Pixel(82, 10), 0xFFC0C0C0u) << position;
    }
}

TEST(ProgressPainter, GlowRisesToItsCentreAndStaysOnTheProgress) {
    struct GlowingProgress : FlatProgress {
        using TGDIPProgress::DrawGlow;
    } progress;
    test::Surface surface(210, 30);
    const TRect r{0, 0, 201, 21};
    progress.Draw(&surface.Graphics, r, 0, 100, 50); // red progress over x 0..100
    progress.DrawGlow(&surface.Graphics, r, 0, 100, 50, 90);
    const auto green = [&](int x) { return int(surface.Pixel(x, 10) >> 8 & 0xFF); };
    EXPECT_LT(green(61), 15);                       // the band starts clear
    EXPECT_NEAR(green(75), 60, 12);                 // half way up
    EXPECT_NEAR(green(89), 118, 10);                // white of alpha 120 over red
    EXPECT_NEAR(green(96), 96, 12);                 // falling again in the second band
    EXPECT_EQ(surface.Pixel(110, 10), 0xFFC0C0C0u); // clipped to the progress
    // The clip is gone afterwards.
    const TGPSolidBrush black(0xFF000000);
    surface.Graphics.FillRectangle(&black, TGPRectF{150, 0, 10, 10});
    EXPECT_EQ(surface.Pixel(155, 5), 0xFF000000u);
}

TEST(ProgressPainter, TransparentPaintsOnlyTheProgress) {
    FlatProgress progress;
    progress.SetTransparent(true);
    progress.SetOverlays(true);
    test::Surface surface(210, 30);
    progress.Draw(&surface.Graphics, TRect{0, 0, 201, 21}, 0, 100, 40);
    EXPECT_EQ(surface.Pixel(20, 10), 0xFFFF0000u);
    EXPECT_EQ(surface.Pixel(150, 10), 0xFFFFFFFFu);
}

TEST(ProgressPainter, ValueTextIsFormattedFromTheClampedPosition) {
    struct Case {
        TGDIPProgressValueType type;
        const char *format;
        double min, max, pos;
        std::string expected;
    } cases[] = {
        {vtPercentage, "%.0f%%", 0, 200, 50, "25%"},
        {vtPercentage, "%.0f%%", 5, 5, 5, "5%"}, // empty range shows max
        {vtAbsolute, "%.1f", 10, 20, 3, "10.0"}, // below min: the value for min
        {vtAbsolute, "%d items", 0, 10, 5, ""},  // a format that cannot take the value
    };
    for (const Case &c : cases) {
        FlatProgress progress;
        progress.SetValueVisible(true);
        progress.SetValueType(c.type);
        progress.SetValueFormat(c.format);
        progress.Font()->SetName("Arial");
        std::string seen = "not called";
        progress.OnDrawValue = [&](platform::TObject *, const std::string &, std::string &text) {
            seen = text;
        };
        test::Surface surface(210, 30);
        progress.Draw(&surface.Graphics, TRect{0, 0, 201, 21}, c.min, c.max, c.pos);
        EXPECT_EQ(seen, c.expected) << c.format;
    }
}

} // namespace
} // namespace graphics
