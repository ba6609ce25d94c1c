#include "tests/controls/gauge/GaugeFixture.h"

#include <cmath>
#include <limits>

namespace gaugetest {

using namespace controls;

TEST_F(GaugeTest, WritesAreClampedToTheRange) {
    struct Case {
        double written, expected;
    } cases[] = {{150, 100}, {-5, 0}, {37.5, 37.5}, {100, 100}};
    for (bool animation : {true, false}) {
        gauge->SetAnimation(animation);
        for (const Case &c : cases) {
            gauge->SetValue(c.written);
            EXPECT_EQ(gauge->ValueTarget(), c.expected) << c.written;
            if (!animation) {
                EXPECT_EQ(gauge->Value(), c.expected) << c.written;
            }
        }
    }
}

TEST_F(GaugeTest, WithoutAnimationEveryWriteReportsTheValue) {
    gauge->SetAnimation(false);
    gauge->SetValue(30);
    gauge->SetValue(30);
    EXPECT_EQ(recorder.values, (std::vector<double>{30, 30}));
}

TEST_F(GaugeTest, TheTimerRunsOnlyWhileTheShownValueHasAWayToGo) {
    platform::TTimer *timer = AnimationTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->Enabled()) << "idle from construction";
    const auto settle = [&] {
        int ticks = 0;
        for (; timer->Enabled() && ticks < 1000; ++ticks)
            Tick();
        return ticks;
    };
    gauge->SetValue(40);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_GT(settle(), 1);
    EXPECT_EQ(gauge->Value(), 40);
    gauge->SetValue(40);
    EXPECT_FALSE(timer->Enabled()) << "a write that needs no move";
    // A range that pulls the target in starts a glide as a write does.
    gauge->SetMaxValue(30);
    EXPECT_TRUE(timer->Enabled());
    settle();
    EXPECT_EQ(gauge->Value(), 30);
    // Animation off freezes the needle half-way and the timer with it; on again, it goes on.
    gauge->SetValue(0);
    Tick();
    gauge->SetAnimation(false);
    EXPECT_FALSE(timer->Enabled());
    const double frozen = gauge->Value();
    EXPECT_GT(frozen, 0);
    gauge->SetAnimation(true);
    EXPECT_TRUE(timer->Enabled());
    settle();
    EXPECT_EQ(gauge->Value(), 0);
}

TEST_F(GaugeTest, AnimationCoversAFactorOfTheRemainingWayPerTick) {
    gauge->SetAnimation(false);
    gauge->SetValue(50);
    gauge->SetAnimation(true);
    gauge->SetAnimationFactor(8);
    gauge->SetValue(100);
    recorder.values.clear();
    EXPECT_EQ(gauge->Value(), 50); // the write only sets the target
    Tick(3);
    EXPECT_EQ(recorder.values, (std::vector<double>{56.25, 61.71875, 66.50390625}));
    Tick(200);
    EXPECT_EQ(gauge->Value(), 100);
    ASSERT_FALSE(recorder.values.empty());
    // The last reported step lies within reach but short of the target: the snap is silent.
    EXPECT_NE(recorder.values.back(), 100);
    EXPECT_NEAR(recorder.values.back(), 100, 0.002);
    const size_t reported = recorder.values.size();
    const int changes = recorder.changes;
    Tick(5); // idle ticks neither report nor repaint
    EXPECT_EQ(recorder.values.size(), reported);
    EXPECT_EQ(recorder.changes, changes);
}

TEST_F(GaugeTest, AnimationStepEdgeCases) {
    struct Case {
        int factor;
        double from, to;
        double afterOneTick;
    } cases[] = {
        {1, 0, 40, 40},          // lands at once
        {5, 10, 10.004, 10.001}, // the least step is 0.001
        {0, 0, 40, 40},          // below 1 counts as 1 instead of dividing by zero
        {-3, 0, 40, 40},
    };
    for (const Case &c : cases) {
        gauge->SetAnimation(false);
        gauge->SetValue(c.from);
        gauge->SetAnimation(true);
        gauge->SetAnimationFactor(c.factor);
        gauge->SetValue(c.to);
        Tick();
        EXPECT_DOUBLE_EQ(gauge->Value(), c.afterOneTick) << c.factor;
        EXPECT_EQ(gauge->AnimationFactor(), c.factor); // kept as written
    }
}

TEST_F(GaugeTest, NaNWritesAreIgnored) {
    gauge->SetAnimation(false);
    gauge->SetValue(20);
    recorder.values.clear();
    gauge->SetValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(gauge->Value(), 20);
    EXPECT_EQ(gauge->ValueTarget(), 20);
    EXPECT_TRUE(recorder.values.empty());
}

TEST_F(GaugeTest, RangeWritersRefuseAnEmptyRangeAndPullTheValue) {
    gauge->SetMaxValue(0);
    EXPECT_EQ(gauge->MaximumValue(), 100);
    gauge->SetMinValue(100);
    EXPECT_EQ(gauge->MinimumValue(), 0);

    gauge->SetAnimation(false);
    gauge->SetValue(70);
    recorder.values.clear();
    gauge->SetMaxValue(40);
    EXPECT_EQ(gauge->Value(), 40);
    EXPECT_EQ(recorder.values, (std::vector<double>{40}));

    gauge->SetAnimation(true);
    gauge->SetMinValue(-50);
    gauge->SetMaxValue(100);
    gauge->SetValue(90);
    gauge->SetMaxValue(60); // with animation the needle glides down
    EXPECT_EQ(gauge->ValueTarget(), 60);
    EXPECT_EQ(gauge->Value(), 40);
}

TEST_F(GaugeTest, RangeWritersMoveTheThresholdCentre) {
    gauge->Arc()->Threshold()->SetCenter(95);
    gauge->SetMaxValue(80);
    EXPECT_EQ(gauge->Arc()->Threshold()->Center(), 80);
    gauge->SetMinValue(85 - 100); // below the centre: unchanged
    EXPECT_EQ(gauge->Arc()->Threshold()->Center(), 80);
    gauge->SetMinValue(70);
    EXPECT_EQ(gauge->Arc()->Threshold()->Center(), 80);
    gauge->Arc()->Threshold()->SetCenter(72);
    gauge->SetMinValue(75);
    EXPECT_EQ(gauge->Arc()->Threshold()->Center(), 75);
}

} // namespace gaugetest
