// Dragging, flicking, clicking the bands, the wheel and the keys on the waveform spinner, with
// the selections each reports. Time is the fixture's fake tick count.
#include "tests/controls/spinner/SpinnerFixture.h"

#include "platform/controls/Hint.h"
#include "platform/ui/ControlMessages.h"

namespace controltest {
namespace {

using platform::VK_DOWN;
using platform::VK_END;
using platform::VK_HOME;
using platform::VK_LEFT;
using platform::VK_NEXT;
using platform::VK_PRIOR;
using platform::VK_RIGHT;
using platform::VK_UP;
using Log = std::vector<std::string>;

constexpr int kX = 90; // inside the column, which spans x 7 to 176 and y 2 to 67

class SpinnerInputTest : public SpinnerTest {
protected:
    // Back to the first row, forgetting what that reported.
    void Home() {
        Key(spinner, VK_HOME);
        events.Take();
    }
    // A press at `fromY`, one move to each of `moves`, and a release at the last.
    void Drag(int fromY, const std::vector<int> &moves) {
        Press(spinner, kX, fromY);
        for (int y : moves)
            Move(spinner, kX, y);
        Release(spinner, kX, moves.empty() ? fromY : moves.back());
    }
};

TEST_F(SpinnerInputTest, DragStepsSnapToRowsAndReportEachStep) {
    struct Case {
        int from;
        std::vector<int> moves;
        int64_t position;
        Log reported;
    };
    const Case cases[] = {
        {40, {20}, 30, {"0/1/1"}},                          // 20 up: raised to the next row
        {50, {10}, 60, {"0/2/2"}},                          // 40 up in one move
        {40, {25, 55}, 0, {}},                              // 15 pixels or less: no step
        {60, {40, 20, 4}, 60, {"0/1/1", "0/2/2", "0/2/2"}}, // past the last row: 2 again
    };
    for (const Case &t : cases) {
        Home();
        Drag(t.from, t.moves);
        EXPECT_EQ(t.position, Column().CurrentScPos()) << t.from;
        EXPECT_EQ(t.reported, events.Take()) << t.from;
    }
    // Down again: the pointer moving down rolls toward the first row.
    Drag(10, {40});
    EXPECT_EQ(30, Column().CurrentScPos());
    EXPECT_EQ(Log{"0/1/1"}, events.Take());
}

TEST_F(SpinnerInputTest, AReleaseAfterATickReportsOnceMoreOnArrival) {
    Press(spinner, kX, 40);
    Move(spinner, kX, 20);
    now += 16;
    Release(spinner, kX, 20);
    EXPECT_EQ(Log{"0/1/1"}, events.Take());
    EXPECT_EQ(1, Settle());
    EXPECT_EQ(Log{"0/1/1"}, events.Take());
}

TEST_F(SpinnerInputTest, SmoothDragsFollowThePixelAndSettleOnARow) {
    spinner->SetSmoothScrolling(true);
    Press(spinner, kX, 40);
    Move(spinner, kX, 30);
    EXPECT_EQ(10, Column().CurrentScPos());
    EXPECT_EQ(30, Column().ScPosTo()) << "the row above, toward which it was pulled";
    now += 16;
    Release(spinner, kX, 30);
    EXPECT_EQ(Log{}, events.Take()) << "no report while dragging";
    Settle();
    EXPECT_EQ(30, Column().CurrentScPos());
    EXPECT_EQ(Log{"0/1/1"}, events.Take());
    // A cyclic drum is not held at its ends: pulled below the first row it wraps to the last.
    Column().SetCyclic(true);
    Home();
    Press(spinner, kX, 30);
    Move(spinner, kX, 40);
    EXPECT_EQ(-10, Column().CurrentScPos());
    now += 16;
    Release(spinner, kX, 40);
    Settle();
    EXPECT_EQ(60, Column().CurrentScPos());
    EXPECT_EQ(Log{"0/2/2"}, events.Take());
}

TEST_F(SpinnerInputTest, AQuickFlickEasesOnByTheReleaseSpeed) {
    Column().SetSelectedValue(2);
    Press(spinner, kX, 5);
    now += 100;
    Release(spinner, kX, 65);
    // 60 pixels in 100 ms: 0.6 px/ms, 36 pixels on and down to the row boundary below.
    Move(spinner, kX, 65);
    EXPECT_EQ(0, Column().ScPosTo());
    Tick(); // divisor 4 x 0.6: 60 / 2.4 = 25 pixels
    EXPECT_EQ(35, Column().CurrentScPos());
    Settle();
    EXPECT_EQ(0, Column().CurrentScPos());
    EXPECT_EQ(Log{"0/0/0"}, events.Take());
}

TEST_F(SpinnerInputTest, SlowOrInstantReleasesDoNotFlick) {
    for (uint32_t held : {0u, 501u}) {
        Column().SetSelectedValue(2);
        Press(spinner, kX, 5);
        now += held;
        Release(spinner, kX, 65);
        Move(spinner, kX, 65);
        EXPECT_EQ(60, Column().ScPosTo()) << held;
        Settle();
        events.Take();
    }
}

TEST_F(SpinnerInputTest, ClicksInTheBandsStepBackAndOn) {
    struct Case {
        int y;
        Log reported;
    };
    // The upper band starts at the column's top (2); the lower band is measured from the
    // control's top: 66 - 30 = 36, two pixels above the column's own lower band.
    const Case cases[] = {
        {10, {"0/0/0"}}, // at the first item: nothing before it, reported unchanged
        {36, {"0/1/1"}}, {50, {"0/2/2"}}, {65, {"0/2/2"}}, {66, {}}, {33, {}}, {31, {"0/1/1"}},
    };
    for (const Case &t : cases) {
        Press(spinner, kX, t.y);
        Release(spinner, kX, t.y);
        EXPECT_EQ(t.reported, events.Take()) << t.y;
    }
    // Moving more than 2 pixels between press and release is no click.
    Press(spinner, kX, 10);
    Release(spinner, kX, 13);
    EXPECT_EQ(Log{}, events.Take());
}

TEST_F(SpinnerInputTest, TheWheelRollsTheHoveredColumnOneRowPerNotch) {
    Wheel(kX, 30, true);
    EXPECT_FALSE(Column().Animating()) << "no column under the pointer yet";
    Move(spinner, kX, 30);
    ASSERT_EQ(0, spinner->HoveredColumn());
    Wheel(kX, 30, true);
    Tick(); // divisor 16: 30 / 16 rounds to 2 pixels
    EXPECT_EQ(2, Column().CurrentScPos());
    Settle();
    EXPECT_EQ(30, Column().CurrentScPos());
    EXPECT_EQ(Log{"0/1/1"}, events.Take());
    Wheel(kX, 30, false);
    Wheel(kX, 30, false);
    Settle();
    EXPECT_EQ(0, Column().CurrentScPos());
    EXPECT_EQ(Log{"0/0/0"}, events.Take());
    spinner->Perform(platform::CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(-1, spinner->HoveredColumn());
}

TEST_F(SpinnerInputTest, KeysStepPageAndJumpWithinTheRange) {
    struct Case {
        platform::WPARAM key;
        Log reported;
    };
    const Case cases[] = {
        {VK_DOWN, {"0/1/1"}},
        {VK_DOWN, {"0/2/2"}},
        {VK_DOWN, {}},
        {VK_UP, {"0/1/1"}},
        {VK_HOME, {"0/0/0"}},
        {VK_END, {"0/2/2"}},
        {VK_PRIOR, {"0/0/0"}},
        {VK_NEXT, {"0/2/2"}},
        {VK_LEFT, {}},
        {VK_RIGHT, {}},
        {'A', {}},
    };
    for (const Case &t : cases) {
        Key(spinner, t.key);
        EXPECT_EQ(t.reported, events.Take()) << t.key;
    }
    EXPECT_EQ(60, Column().CurrentScPos());
    Column().SetCyclic(true);
    Key(spinner, VK_DOWN);
    EXPECT_EQ(Log{"0/0/0"}, events.Take()) << "after the last comes the first";
    Key(spinner, VK_UP);
    EXPECT_EQ(Log{"0/2/2"}, events.Take()) << "before the first comes the last";
}

TEST_F(SpinnerInputTest, NothingReactsWhileReadOnlyOrWithoutColumns) {
    spinner->SetReadOnly(true);
    Key(spinner, VK_DOWN);
    Drag(50, {10});
    Press(spinner, kX, 50);
    Release(spinner, kX, 50);
    Move(spinner, kX, 30);
    Wheel(kX, 30, true);
    Settle();
    EXPECT_EQ(0, Column().CurrentScPos());
    EXPECT_EQ(Log{}, events.Take());
    EXPECT_EQ(0, spinner->Perform(platform::WM_GETDLGCODE, 0, 0));
    spinner->SetReadOnly(false);
    EXPECT_EQ(5, spinner->Perform(platform::WM_GETDLGCODE, 0, 0));
    spinner->Columns()->Clear();
    for (platform::WPARAM key : {VK_DOWN, VK_LEFT, VK_END})
        Key(spinner, key);
    Drag(50, {10});
    Wheel(kX, 30, true);
    EXPECT_EQ(Log{}, events.Take());
}

TEST_F(SpinnerInputTest, AReleaseDuringTheAnimationStopsTheDrumWhereItIs) {
    Column().ScrollToValue(2, true, 4);
    for (int i = 0; i < 5; ++i)
        Tick();
    const int64_t stopped = Column().CurrentScPos();
    ASSERT_GT(stopped, 0);
    ASSERT_LT(stopped, 60);
    Press(spinner, kX, 40);
    Release(spinner, kX, 40);
    EXPECT_EQ(stopped, Column().ScPosTo());
    Settle();
    EXPECT_EQ(stopped, Column().CurrentScPos());
    EXPECT_EQ(Log{"0/0/0"}, events.Take()) << "the row the drum stopped in";
}

TEST_F(SpinnerInputTest, HintsPreferTheColumnsOwnText) {
    struct Hints : platform::TObject {
        Log asked;
        void Hint(platform::TObject *, int32_t column, std::string text) {
            asked.push_back(std::to_string(column) + " " + text);
        }
    } hints;
    spinner->OnColumnHint = controls::TAdvSmoothSpinnerColumnHintEvent(&hints, &Hints::Hint);
    auto ask = [this](int x, int y) {
        platform::THintInfo info;
        info.HintControl = spinner;
        info.CursorPos = platform::Point(x, y);
        info.HintStr = spinner->Hint();
        info.ReshowTimeout = 100;
        spinner->Perform(platform::CM_HINTSHOW, 0, reinterpret_cast<platform::LPARAM>(&info));
        EXPECT_EQ(0, info.ReshowTimeout);
        return info.HintStr;
    };
    EXPECT_EQ("Set Background Sound", ask(kX, 30));
    Column().SetHint("Pick a waveform");
    EXPECT_EQ("Pick a waveform", ask(kX, 30));
    EXPECT_EQ("Set Background Sound", ask(3, 30)) << "left of the column";
    EXPECT_EQ((Log{"0 Set Background Sound", "0 Pick a waveform", "-1 Set Background Sound"}),
              hints.asked);
}

} // namespace
} // namespace controltest
