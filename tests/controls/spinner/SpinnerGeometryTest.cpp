// Where the spinner's columns and bands lie, and which column a point hits.
#include "tests/controls/spinner/SpinnerFixture.h"

namespace controltest {
namespace {

using graphics::TGPRectF;
using platform::Rect;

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
