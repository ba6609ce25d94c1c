// The track bar read from a stored layout by class name, and its colour presets.
#include "controls/trackbar/AdvSmoothTrackBar.h"

#include "platform/rtl/Object.h"
#include "platform/rtl/Reader.h"

#include <gtest/gtest.h>

namespace controltest {
namespace {

using controls::TAdvSmoothTrackBar;
using namespace platform;

TEST(TrackBarLoading, TheStoredLevelSliderKeepsExactlyItsValues) {
    auto *bar = static_cast<TAdvSmoothTrackBar *>(ReadComponentText(
        "object tbVol: TAdvSmoothTrackBar\n"
        "  Left = 303\n  Top = 340\n  Width = 280\n  Height = 35\n"
        "  Direction = dHorizontal\n  Maximum = 100.0\n  Step = 1.0\n  Position = 50.0\n"
        "  SnapMargin = 10.0\n  ShowTickMarks = False\n  ShowProgress = False\n"
        "  ValueFormat = '%g db'\n  PositionToolTipFormat = '%.2f'\n"
        "  Fill.Color = clBlack\n  Fill.ColorTo = 3355443\n  Fill.BorderColor = clSilver\n"
        "  ThumbFill.Color = clGray\n  ThumbFill.GradientType = gtForwardDiagonal\n"
        "  ThumbFill.Rounding = 10\n  TabStop = False\n  TabOrder = 2\nend\n",
        nullptr));
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(controls::dHorizontal, bar->Direction());
    EXPECT_EQ(280, bar->Width());
    EXPECT_EQ(50, bar->Position());
    EXPECT_EQ(1, bar->Step());
    EXPECT_FALSE(bar->TabStop());
    EXPECT_EQ(clSilver, bar->Fill()->BorderColor());
    // No designer preset: the progress keeps the fill's own defaults.
    graphics::TGDIPFill defaults;
    EXPECT_EQ(defaults.Color(), bar->ProgressFill()->Color());
    EXPECT_EQ(clGray, bar->ThumbFill()->Color());
    Free(bar);
}

TEST(TrackBarStyles, PresetsColourTrackProgressAndThumb) {
    auto *bar = Create<TAdvSmoothTrackBar>(nullptr);
    bar->SetComponentStyle(graphics::tsOffice2007Luna);
    EXPECT_EQ(TColor(0xFFD2AF), bar->Fill()->ColorTo());
    EXPECT_EQ(TColor(0xFFD1AD), bar->ProgressFill()->ColorMirror());
    EXPECT_EQ(graphics::gtVertical, bar->ProgressFill()->GradientMirrorType());
    EXPECT_EQ(0, bar->ThumbFill()->OpacityTo());
    bar->SetComponentStyle(graphics::tsWindows7);
    EXPECT_EQ(TColor(0xCEA27D), bar->Fill()->BorderColor());
    EXPECT_EQ(clNone, bar->ProgressFill()->ColorMirror());
    // Custom leaves track and progress alone.
    bar->SetComponentStyle(graphics::tsCustom);
    EXPECT_EQ(TColor(0xCEA27D), bar->Fill()->BorderColor());
    Free(bar);
}

} // namespace
} // namespace controltest
