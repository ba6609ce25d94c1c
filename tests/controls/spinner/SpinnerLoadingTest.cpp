// The spinner read from the main window's stored text keeps exactly the stored values.
#include "tests/controls/spinner/SpinnerFixture.h"
#include "tests/support/Owned.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/Object.h"

namespace controltest {
namespace {

using namespace platform;

TEST(SpinnerLoading, TheStoredWaveSpinnerKeepsItsColumnAndColours) {
    Owned<controls::TAdvSmoothSpinner> spinner(ReadWaveSpinner(nullptr));
    ASSERT_NE(nullptr, spinner);
    EXPECT_EQ(185, spinner->Width());
    EXPECT_EQ("Set Background Sound", spinner->Hint());
    EXPECT_TRUE(spinner->ShowHint());
    EXPECT_TRUE(spinner->TabStop());
    EXPECT_EQ("1.1.0.1", spinner->GetVersion());
    ASSERT_EQ(1, spinner->Columns()->Count()) << "no designer columns";
    const controls::TAdvSmoothSpinnerColumn &column = *spinner->Columns()->Items(0);
    EXPECT_EQ(controls::rtCustom, column.RangeType());
    ASSERT_EQ(3, column.CustomItems()->Count());
    EXPECT_EQ("Square Wave", column.CustomItems()->Items(1)->Text());
    EXPECT_EQ("Arial", column.Font()->Name());
    EXPECT_EQ(-19, column.Font()->Height());
    EXPECT_EQ(0, column.GetSelectedValue());
    EXPECT_EQ(0, column.CurrentScPos());
    EXPECT_EQ(30, spinner->ColumnAppearance()->TextSpacing());
    EXPECT_EQ(TColor(0x4A4A4A), spinner->Fill()->BorderColor());
    EXPECT_EQ(200, spinner->TopLayerFill()->Opacity());
    // No designer preset: the disabled fill keeps the fill's own defaults.
    graphics::TGDIPFill defaults;
    EXPECT_EQ(defaults.Color(), spinner->ColumnAppearance()->DisabledFill()->Color());
}

} // namespace
} // namespace controltest
