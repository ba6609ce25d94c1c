// The 1 ms easing of the spinner's drums, driven tick by tick.
#include "tests/controls/spinner/SpinnerFixture.h"

#include "platform/ui/Timer.h"

namespace controltest {
namespace {

using Log = std::vector<std::string>;

TEST_F(SpinnerTest, AnAnimatedRollEasesOutAndReportsOnArrival) {
    Column().ScrollToValue(2, true, 4);
    EXPECT_EQ(Log{}, events.Take()) << "nothing before arrival";
    // Divisor 4 x 4 = 16: each tick moves a sixteenth of the rest, at least a pixel.
    std::vector<int64_t> positions;
    for (int i = 0; i < 3; ++i) {
        Tick();
        positions.push_back(Column().CurrentScPos());
    }
    EXPECT_EQ((std::vector<int64_t>{4, 8, 11}), positions);
    const int ticks = Settle();
    EXPECT_LT(ticks, 60);
    EXPECT_EQ(60, Column().CurrentScPos());
    EXPECT_EQ(Log{"0/2/2"}, events.Take());
    Tick();
    EXPECT_EQ(Log{}, events.Take()) << "an idle tick reports nothing";
}

TEST_F(SpinnerTest, TheTimerRunsOnlyWhileADrumIsAskedToMove) {
    platform::TTimer *timer = nullptr;
    for (int i = 0; i < spinner->ComponentCount(); ++i)
        if (auto *found = dynamic_cast<platform::TTimer *>(spinner->Components(i)))
            timer = found;
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->Enabled()) << "idle after loading";
    Column().ScrollToValue(2, true, 4);
    EXPECT_TRUE(timer->Enabled());
    Settle();
    EXPECT_FALSE(timer->Enabled()) << "stopped by the arrival tick";
    Column().ScrollToValue(0, false, 4);
    EXPECT_FALSE(timer->Enabled()) << "a jump needs no ticks";
    // A hidden drum keeps its request, and the timer with it, until shown and arrived.
    Column().Next(true);
    Column().SetVisible(false);
    Tick();
    EXPECT_TRUE(timer->Enabled());
    Column().SetVisible(true);
    Settle();
    EXPECT_FALSE(timer->Enabled());
    EXPECT_EQ(30, Column().CurrentScPos());
    Move(spinner, 90, 35);
    Wheel(90, 35, true);
    EXPECT_TRUE(timer->Enabled()) << "a wheel notch";
}

TEST_F(SpinnerTest, ACyclicDrumWrapsPastItsEndsWhileRolling) {
    Column().SetCyclic(true);
    Column().SetSelectedValue(2);
    Column().Next(true);
    Tick();
    // Past the last row the drum moved back by a full turn of three rows.
    EXPECT_EQ(0, Column().ScPosTo());
    EXPECT_EQ(62 - 90, Column().CurrentScPos());
    Settle();
    EXPECT_EQ(0, Column().CurrentScPos());
    EXPECT_EQ(Log{"0/0/0"}, events.Take());
    Column().Previous(true);
    Settle();
    EXPECT_EQ(60, Column().CurrentScPos());
    EXPECT_EQ(Log{"0/2/2"}, events.Take());
}

TEST_F(SpinnerTest, HiddenOrDisabledColumnsDoNotAnimate) {
    Column().ScrollToValue(2, true, 4);
    Column().SetEnabled(false);
    Tick();
    EXPECT_EQ(0, Column().CurrentScPos());
    Column().SetEnabled(true);
    Column().SetVisible(false);
    Tick();
    EXPECT_EQ(0, Column().CurrentScPos());
    Column().SetVisible(true);
    Settle();
    EXPECT_EQ(60, Column().CurrentScPos());
}

} // namespace
} // namespace controltest
