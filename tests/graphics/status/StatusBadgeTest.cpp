#include "graphics/fill/GDIPFill.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/status/ColorFunctions.h"
#include "graphics/status/GDIPStatus.h"
#include "graphics/wrappers/GPFont.h"
#include "tests/graphics/support/ChangeCount.h"
#include "tests/graphics/support/Surface.h"

#include "platform/gdi/Font.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

using namespace platform;

TEST(StatusBadge, ANarrowCaptionGivesASquareBadgeAndAnEmptyOneKeepsTheSize) {
    test::Surface surface(10, 10);
    TGDIPStatus badge;
    badge.Font()->SetName("Arial");
    badge.Font()->SetSize(8);
    badge.CalculateSize(&surface.Graphics, "8");
    EXPECT_GT(badge.GetHeight(), 4);
    EXPECT_EQ(badge.GetWidth(), badge.GetHeight());
    const int32_t height = badge.GetHeight();
    badge.SetSpacing(3);
    badge.CalculateSize(&surface.Graphics, "");
    EXPECT_EQ(badge.GetHeight(), height);
    EXPECT_EQ(badge.GetWidth(), height);
    badge.CalculateSize(&surface.Graphics, "8");
    EXPECT_EQ(badge.GetWidth(), height + 6);
}

TEST(StatusBadge, DrawRoundsByHalfTheHeightWithoutReporting) {
    test::Surface surface(80, 40);
    TGDIPStatus badge;
    badge.Fill()->SetGradientType(gtSolid);
    badge.Fill()->SetColor(clRed);
    badge.SetGlow(false);
    badge.Font()->SetColor(clWhite);
    test::ChangeCount fillChanges, badgeChanges;
    badge.Fill()->OnChange = fillChanges.Bind();
    badge.OnChange = badgeChanges.Bind();
    badge.Draw(&surface.Graphics, 10, 10, 40, 17, false, "3");
    EXPECT_EQ(badge.Fill()->Rounding(), 8); // Round(8.5), halves to even
    EXPECT_EQ(fillChanges.Count, 0);
    EXPECT_EQ(badgeChanges.Count, 0);
    EXPECT_EQ(surface.Pixel(14, 18), 0xFFFF0000u);
    EXPECT_EQ(surface.Pixel(10, 10), 0xFFFFFFFFu) << "rounded corner";

    // A border shrinks the badge by its width.
    badge.Fill()->SetBorderColor(clBlack);
    badge.Fill()->SetBorderWidth(2);
    badge.Draw(&surface.Graphics, 10, 10, 40, 18, false, "");
    EXPECT_EQ(badge.Fill()->Rounding(), 8);
}

TEST(StatusBadge, GlossLightensTheUpperHalf) {
    test::Surface plain(80, 40), glossy(80, 40);
    for (auto [surface, glow] : {std::pair{&plain, false}, std::pair{&glossy, true}}) {
        TGDIPStatus badge;
        badge.Fill()->SetGradientType(gtSolid);
        badge.Fill()->SetColor(clNavy);
        badge.SetGlow(glow);
        badge.Draw(&surface->Graphics, 10, 10, 60, 20, false, "");
    }
    EXPECT_GT(GetRed(glossy.Pixel(40, 13)), GetRed(plain.Pixel(40, 13)));
    EXPECT_EQ(glossy.Pixel(40, 26), plain.Pixel(40, 26));
}

TEST(ColorFunctions, ShiftColorClampsEachChannel) {
    EXPECT_EQ(ShiftColor(0x00102030, -40), 0x00000008);
    EXPECT_EQ(ShiftColor(0x00102030, 240), 0x00FFFFFF);
    const uint32_t face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(ShiftColor(clBtnFace, 0), TColor(face));
}

} // namespace
} // namespace graphics
