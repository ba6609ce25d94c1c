// The track bar's geometry, snapping, dragging, page clicks, keys and writers, with the events
// each raises.
#include "tests/controls/trackbar/TrackBarFixture.h"
#include "tests/support/Owned.h"

#include "platform/gdi/Font.h"

#include <cmath>
#include <limits>

namespace controltest {
namespace {

using controls::TAdvSmoothTrackBar;
using platform::Rect;
using Log = std::vector<std::string>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(TrackBarDefaults, ANewSliderHoldsItsConstructorValues) {
    Owned<TAdvSmoothTrackBar> bar = MakeOwned<TAdvSmoothTrackBar>(nullptr);
    EXPECT_EQ(controls::dVertical, bar->Direction());
    EXPECT_EQ(90, bar->Width());
    EXPECT_EQ(250, bar->Height());
    EXPECT_TRUE(bar->TabStop());
    EXPECT_EQ(40, bar->ThumbSize());
    EXPECT_EQ(0.0, bar->Minimum());
    EXPECT_EQ(100.0, bar->Maximum());
    EXPECT_EQ(20.0, bar->Step());
    EXPECT_EQ(0.0, bar->Position());
    EXPECT_FALSE(bar->PositionToolTip);
    EXPECT_EQ("%.2f", bar->PositionToolTipFormat);
    EXPECT_EQ("%g db", bar->ValueFormat());
    EXPECT_TRUE(bar->ShowValues());
    EXPECT_TRUE(bar->ShowTickMarks());
    EXPECT_EQ(15, bar->TickMarkSize());
    EXPECT_EQ(platform::TColor(0), bar->TickMarkColor());
    EXPECT_TRUE(bar->SnapToTickMarks());
    EXPECT_EQ(10.0, bar->SnapMargin());
    EXPECT_TRUE(bar->GlowAnimation());
    EXPECT_TRUE(bar->ShowProgress());
    EXPECT_EQ(-60.0, bar->GlowPos());
    EXPECT_EQ("1.2.2.0", bar->GetVersion());
    EXPECT_EQ(0x01020200u, bar->GetVersionNr());
    EXPECT_EQ("TAdvSmoothTrackBar", bar->GetThemeID());
}

TEST_F(TrackBarTest, TheLevelSliderPlacesScaleAndThumb) {
    EXPECT_EQ(Rect(1, 1, 278, 33), bar->InsideRect());
    EXPECT_EQ(21, bar->GetNumRect().X);
    EXPECT_EQ(238, bar->GetNumRect().Width);
    EXPECT_EQ((graphics::TGPRectF{120, 8, 40, 19}), bar->GetSliderRect());
    EXPECT_EQ("1.2.2.0", bar->GetVersion());
    EXPECT_EQ("1.2.2.0", bar->Version());
}

TEST_F(TrackBarTest, SwitchingDirectionKeepsLengthAndThickness) {
    bar->SetDirection(controls::dVertical);
    EXPECT_EQ(35, bar->Width());
    EXPECT_EQ(280, bar->Height());
    // Values grow upward: the thumb's centre sits half the scale above its bottom.
    const graphics::TGPRectF thumb = bar->GetSliderRect();
    EXPECT_EQ(21 + 238 - 119 - 20, thumb.Y);
}

TEST_F(TrackBarTest, DraggedValuesSnapToTheStepGridWithinTheMargin) {
    struct Case {
        double step, margin, raw, expected;
    };
    // Ties go to the even multiple; the grid counts from 0.
    const Case cases[] = {{20, 10, 44, 40}, {20, 10, 30, 40}, {20, 10, 50, 40}, {20, 10, 70, 80},
                          {20, 5, 46, 46},  {20, 5, 37, 40},  {1, 10, 49.6, 50}};
    for (const Case &c : cases) {
        bar->SetStep(c.step);
        bar->SetSnapMargin(c.margin);
        // The scale is 238 pixels long for 0 to 100.
        EXPECT_NEAR(c.expected, bar->GetPosition(c.raw * 2.38), 1e-9)
            << c.raw << " step " << c.step << " margin " << c.margin;
    }
    EXPECT_EQ(100, bar->GetPosition(1000));
    EXPECT_EQ(0, bar->GetPosition(-50));
}

TEST_F(TrackBarTest, DegenerateRangesAndScalesGiveTheStart) {
    bar->SetMaximum(0); // Position follows to 0
    EXPECT_EQ(0, bar->GetPosition());
    EXPECT_EQ(0, bar->GetPosition(100.0));
    bar->SetMaximum(100);
    // Shorter than its thumb: no scale to map onto.
    bar->SetWidth(30);
    EXPECT_EQ(0, bar->GetPosition(10.0));
    bar->SetMinimum(5);
    EXPECT_EQ(5, bar->GetPosition(10.0));
}

TEST_F(TrackBarTest, DraggingTheThumbReportsEachNewWholeValueThenTheEnd) {
    Press(bar, 140, 17);
    for (int x : {141, 142, 142, 150, 5000})
        Move(bar, x, 17);
    Release(bar, 5000, 17);
    // Offsets count from half a thumb, not from the scale's start: x 141 is 121 pixels, 50.8,
    // snapped to 51; x 142 (51.3) is 51 again; x 150 is 55.
    EXPECT_EQ((Log{"changing 51 @51", "changing 55 @55", "changing 100 @100", "changed 100 @100"}),
              events.Take());
}

TEST_F(TrackBarTest, APressAndReleaseOnTheThumbReportsTheUnchangedValueOnce) {
    Press(bar, 140, 17);
    Release(bar, 140, 17);
    EXPECT_EQ((Log{"changed 50 @50"}), events.Take());
}

TEST_F(TrackBarTest, ClicksBesideTheThumbStepOnceWithinTheRange) {
    Press(bar, 30, 17);
    Release(bar, 30, 17);
    Press(bar, 250, 17);
    Release(bar, 250, 17);
    Press(bar, 250, 17);
    Release(bar, 250, 17);
    EXPECT_EQ((Log{"changed 49 @49", "changed 50 @50", "changed 51 @51"}), events.Take());

    // Page steps are neither snapped nor clamped: both ends refuse a step past them.
    bar->SetPosition(0.5);
    events.Take();
    Press(bar, 1, 17);
    Release(bar, 1, 17);
    EXPECT_EQ(Log{}, events.Take());
    bar->SetPosition(99.5);
    events.Take();
    Press(bar, 279, 17);
    Release(bar, 279, 17);
    EXPECT_EQ(Log{}, events.Take());
}

TEST_F(TrackBarTest, AClickFocusesTheSliderEvenWithoutTabStop) {
    Press(bar, 30, 17);
    Release(bar, 30, 17);
    EXPECT_TRUE(bar->Focused());
    // Keys do nothing while it is not a tab stop.
    Key(bar, platform::VK_RIGHT);
    EXPECT_EQ(49, bar->Position());
}

TEST_F(TrackBarTest, KeysReportTheNewValueBeforeStoringIt) {
    bar->SetTabStop(true);
    EXPECT_EQ(platform::DLGC_WANTARROWS | platform::DLGC_WANTALLKEYS,
              bar->Perform(platform::WM_GETDLGCODE, 0, 0));
    Key(bar, platform::VK_RIGHT, 2);
    EXPECT_EQ((Log{"changing 51 @50", "changing 52 @51", "changed 52 @52"}), events.Take());
    struct Case {
        platform::WPARAM key;
        Log expected;
    };
    const Case cases[] = {
        {platform::VK_END, {"changing 100 @52", "changed 100 @100"}},
        {platform::VK_UP, {"changed 100 @100"}}, // at the end: only the key-up
        {platform::VK_DOWN, {"changing 99 @100", "changed 99 @99"}},
        {platform::VK_LEFT, {"changing 98 @99", "changed 98 @98"}},
        {platform::VK_HOME, {"changing 0 @98", "changed 0 @0"}},
        {platform::VK_SPACE, {}},
    };
    for (const Case &c : cases) {
        Key(bar, c.key);
        EXPECT_EQ(c.expected, events.Take()) << c.key;
    }
    // A release whose press went elsewhere keeps a Position written since the last key.
    bar->SetPosition(30);
    events.Take();
    bar->Perform(platform::WM_KEYUP, platform::VK_RIGHT, 0);
    EXPECT_EQ((Log{"changed 30 @30"}), events.Take());
}

TEST_F(TrackBarTest, WritersIgnoreValuesOutsideTheRangeAndNaN) {
    bar->SetPosition(150);
    bar->SetPosition(kNaN);
    bar->SetPosition(50);
    EXPECT_EQ(Log{}, events.Take());
    bar->SetPosition(60);
    EXPECT_EQ((Log{"changed 60 @60"}), events.Take());

    bar->SetMaximum(30);
    EXPECT_EQ(30, bar->Position());
    bar->SetMinimum(40); // not checked against Maximum
    EXPECT_EQ(40, bar->Position());
    bar->SetMinimum(kNaN);
    bar->SetMaximum(kNaN);
    bar->SetStep(kNaN);
    bar->SetSnapMargin(kNaN);
    bar->SetStep(0);
    bar->SetStep(-1);
    EXPECT_EQ(40, bar->Minimum());
    EXPECT_EQ(30, bar->Maximum());
    EXPECT_EQ(1, bar->Step());
    EXPECT_EQ(10, bar->SnapMargin());
    EXPECT_EQ(Log{}, events.Take());
}

TEST_F(TrackBarTest, AssignCopiesTheValueModelWithoutEvents) {
    auto *copy = platform::Create<TAdvSmoothTrackBar>(form);
    copy->OnPositionChanged = bar->OnPositionChanged;
    bar->SetPosition(70);
    events.Take();
    copy->Assign(bar);
    EXPECT_EQ(70, copy->Position());
    EXPECT_EQ(1, copy->Step());
    EXPECT_EQ(platform::clSilver, copy->Fill()->BorderColor());
    EXPECT_EQ(Log{}, events.Take());
    // Anything but a track bar is ignored.
    copy->Assign(bar->Fill());
    EXPECT_EQ(70, copy->Position());
}

} // namespace
} // namespace controltest
