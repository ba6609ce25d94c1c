// Where the spinner's columns and bands lie, and which column a point hits.
#include "tests/controls/spinner/SpinnerFixture.h"
#include "tests/support/Owned.h"

namespace controltest {
namespace {

using graphics::TGPRectF;
using platform::Rect;

TEST(SpinnerDefaults, ANewSpinnerAndColumnHoldTheirConstructorValues) {
    Owned<controls::TAdvSmoothSpinner> spinner = MakeOwned<controls::TAdvSmoothSpinner>(nullptr);
    EXPECT_EQ(200, spinner->Width());
    EXPECT_EQ(128, spinner->Height());
    EXPECT_TRUE(spinner->TabStop());
    EXPECT_EQ(4, spinner->AnimationFactor());
    EXPECT_EQ(30, spinner->SelectedHeight());
    EXPECT_FALSE(spinner->ReadOnly());
    EXPECT_FALSE(spinner->SmoothScrolling());
    EXPECT_EQ(nullptr, spinner->PictureContainer());
    EXPECT_EQ(nullptr, spinner->Images());
    EXPECT_EQ(0, spinner->Columns()->Count());
    EXPECT_EQ(0, spinner->FocusedColumn());
    EXPECT_EQ(-1, spinner->HoveredColumn());
    EXPECT_EQ("1.1.0.1", spinner->GetVersion());
    EXPECT_EQ("TAdvSmoothSpinner", spinner->GetThemeID());
    const controls::TAdvSmoothSpinnerColumnAppearance &look = *spinner->ColumnAppearance();
    EXPECT_TRUE(look.AutoSize());
    EXPECT_TRUE(look.AllowHovering());
    EXPECT_EQ(5, look.Spacing());
    EXPECT_EQ(25, look.TextSpacing());
    EXPECT_EQ(30, look.ImageWidth());
    EXPECT_EQ(30, look.ImageHeight());

    const controls::TAdvSmoothSpinnerColumn &c = *spinner->Columns()->Add();
    EXPECT_TRUE(c.Visible());
    EXPECT_TRUE(c.Enabled());
    EXPECT_EQ("", c.Hint());
    EXPECT_EQ(20, c.Width());
    EXPECT_EQ(0.0, c.RangeFrom());
    EXPECT_EQ(20.0, c.RangeTo());
    EXPECT_NEAR(platform::Now(), c.DateRangeFrom(), 1.0 / 24);
    EXPECT_EQ(c.DateRangeFrom() + 20, c.DateRangeTo());
    EXPECT_EQ(1.0, c.Step());
    EXPECT_EQ(controls::stNumber, c.StepType());
    EXPECT_EQ(0.0, c.GetSelectedValue());
    EXPECT_EQ("%g", c.ValueFormat());
    EXPECT_EQ("dd/mm/yy", c.DateTimeValueFormat());
    EXPECT_EQ(controls::rtNumber, c.RangeType());
    EXPECT_FALSE(c.OnlyDate());
    EXPECT_EQ(0, c.CustomItems()->Count());
    EXPECT_FALSE(c.Cyclic());
    EXPECT_EQ(platform::taCenter, c.TextAlign());
    const controls::TAdvSmoothSpinnerCustomItem &item = *c.CustomItems()->Add();
    EXPECT_EQ("", item.Text());
    EXPECT_EQ(0.0, item.Value());
    EXPECT_EQ(-1, item.ImageIndex());
    EXPECT_EQ("", item.PictureName());
}

TEST_F(SpinnerTest, TheWaveSpinnerPlacesItsColumnAndBand) {
    EXPECT_EQ(Rect(2, 2, 182, 68), spinner->InsideRect());
    EXPECT_EQ((TGPRectF{7, 2, 170, 66}), Column().GetColumnRect());
    EXPECT_EQ(Rect(2, 18, 180, 48), spinner->GetSelectedRect());
}

TEST_F(SpinnerTest, VisibleColumnsShareTheWidthAndHiddenOnesTakeNone) {
    auto *second = spinner->Columns()->Add();
    auto *third = spinner->Columns()->Add();
    second->SetVisible(false);
    // 180 less three spacings of 5, in two; hit tests round to whole pixels, halves to even.
    EXPECT_EQ((TGPRectF{7, 2, 82.5f, 66}), Column().GetColumnRect());
    EXPECT_EQ((TGPRectF{94.5f, 2, 82.5f, 66}), third->GetColumnRect());
    struct Case {
        int x, y, column;
    };
    const Case cases[] = {{7, 2, 0},    {88, 67, 0},   {89, 30, -1}, {94, 30, 2},
                          {175, 30, 2}, {176, 30, -1}, {6, 30, -1},  {50, 68, -1}};
    for (const Case &t : cases)
        EXPECT_EQ(t.column, spinner->XYToColumn(t.x, t.y)) << t.x << "," << t.y;
    third->SetEnabled(false);
    EXPECT_EQ(-1, spinner->XYToColumn(94, 30));
    // Fixed widths add up in collection order, hidden columns included.
    spinner->ColumnAppearance()->SetAutoSize(false);
    EXPECT_EQ((TGPRectF{2 + 20 + 5, 2, 20, 66}), third->GetColumnRect());
}

} // namespace
} // namespace controltest
