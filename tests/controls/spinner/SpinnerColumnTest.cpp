// The spinner column's ranges, steps and dates, its writers and ScrollToValue with the events
// it raises.
#include "tests/controls/spinner/SpinnerFixture.h"

#include "platform/rtl/DateTime.h"

#include <cmath>
#include <limits>

namespace controltest {
namespace {

using controls::TAdvSmoothSpinnerColumn;
using platform::EncodeDate;
using Log = std::vector<std::string>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(SpinnerTest, NumberRangesCountTheirStepsToTheNearestEven) {
    TAdvSmoothSpinnerColumn &c = Column();
    c.SetRangeType(controls::rtNumber);
    struct Case {
        double from, to, step;
        controls::TAdvSmoothSpinnerStepType type;
        double expectedStep;
        int64_t rows;
    };
    const Case cases[] = {
        {0, 20, 0.5, controls::stNumber, 0.5, 40},
        {0, 20, 1e-8, controls::stNumber, 1e-8, 2000000000},
        {-5, 5, 3, controls::stNumber, 3, 3}, // 3.33 rounds down
        {0, 1, 6, controls::stHour, 0.25, 4}, // a day in quarters
        {0, 1, 30, controls::stMinute, 30.0 / 1440, 48},
        {0, 1, 90, controls::stSecond, 90.0 / 86400, 960},
        {0, 10, 2, controls::stDay, 2, 5},
        {3, 3, 1, controls::stNumber, 1, 0},
    };
    for (const Case &t : cases) {
        c.SetRangeFrom(t.from);
        c.SetRangeTo(t.to);
        c.SetStep(t.step);
        c.SetStepType(t.type);
        EXPECT_DOUBLE_EQ(t.expectedStep, c.GetStep()) << t.step;
        EXPECT_EQ(t.rows, c.GetRangeCount()) << t.from << ".." << t.to << " by " << t.step;
    }
    c.SetStepType(controls::stNumber);
    c.SetStep(0.5);
    EXPECT_EQ(14, c.StepsFromTo(0, 7.25)) << "14.5 goes to the even 14";
    EXPECT_EQ(16, c.StepsFromTo(0, 7.75)) << "15.5 goes to the even 16";
}

TEST_F(SpinnerTest, CalendarStepsAddWholeMonthsAndYearsOneAtATime) {
    TAdvSmoothSpinnerColumn &c = Column();
    c.SetRangeType(controls::rtDateTime);
    struct Case {
        controls::TAdvSmoothSpinnerStepType type;
        platform::TDateTime start;
        int64_t steps;
        platform::TDateTime expected;
    };
    const Case cases[] = {
        {controls::stMonth, EncodeDate(2025, 1, 31), 1, EncodeDate(2025, 2, 28)},
        // One month at a time: the day clipped in February stays clipped.
        {controls::stMonth, EncodeDate(2025, 1, 31), 2, EncodeDate(2025, 3, 28)},
        {controls::stMonth, EncodeDate(2025, 3, 31), -1, EncodeDate(2025, 2, 28)},
        {controls::stMonth, EncodeDate(2025, 1, 31), 13, EncodeDate(2026, 2, 28)},
        {controls::stMonth, EncodeDate(2025, 5, 30), -4, EncodeDate(2025, 1, 28)},
        {controls::stYear, EncodeDate(2024, 3, 31), 7, EncodeDate(2031, 3, 31)},
        {controls::stYear, EncodeDate(2024, 2, 29), 1, EncodeDate(2025, 2, 28)},
        {controls::stDay, EncodeDate(2025, 1, 31), 3, EncodeDate(2025, 2, 3)},
        // The calendar ends in 9999: steps beyond it stay on its last reachable date.
        {controls::stYear, EncodeDate(9998, 6, 1), 5, EncodeDate(9999, 6, 1)},
    };
    for (const Case &t : cases) {
        c.SetStepType(t.type);
        EXPECT_EQ(t.expected, c.IncSteps(t.start, t.steps)) << int(t.type) << " " << t.steps;
    }
    c.SetStepType(controls::stMonth);
    EXPECT_EQ(4, c.StepsFromTo(EncodeDate(2025, 1, 31), EncodeDate(2025, 5, 1)));
    EXPECT_EQ(0, c.StepsFromTo(EncodeDate(2025, 5, 1), EncodeDate(2025, 1, 31)));
    // From year 1 to year 9999 on the 28th: Nov 28 9999 is still before Dec 1.
    EXPECT_EQ(119987, c.StepsFromTo(EncodeDate(1, 1, 31), EncodeDate(9999, 12, 1)));
    // A bound far outside the calendar counts the steps up to its end.
    EXPECT_EQ(12 * (9999 - 2025) + 11, c.StepsFromTo(EncodeDate(2025, 1, 1), 1e12));
}

TEST_F(SpinnerTest, DateRangesFollowTheirWritersAndDropTheTimeForOnlyDate) {
    TAdvSmoothSpinnerColumn &c = Column();
    c.SetRangeType(controls::rtDateTime);
    const platform::TDateTime from = EncodeDate(2025, 3, 1) + 0.75;
    c.SetDateRangeFrom(from);
    c.SetDateRangeTo(from + 10);
    c.SetStepType(controls::stDay);
    EXPECT_EQ(from, c.GetRangeFrom());
    EXPECT_EQ(10, c.GetRangeCount());
    c.SetOnlyDate(true);
    EXPECT_EQ(EncodeDate(2025, 3, 1), c.GetRangeFrom());
    EXPECT_EQ(EncodeDate(2025, 3, 11), c.GetRangeTo());
    // An animated roll keeps the selection in the date range, not in the numeric 0 to 20.
    c.ScrollToValue(EncodeDate(2025, 3, 6), true, 4);
    EXPECT_EQ(EncodeDate(2025, 3, 6), c.GetSelectedValue());
    EXPECT_EQ(150, c.ScPosTo());
}

TEST_F(SpinnerTest, ScrollToValueRollsAtOnceClampsAndReportsTheRow) {
    TAdvSmoothSpinnerColumn &c = Column();
    struct Case {
        double value;
        int64_t position;
        Log reported;
    };
    const Case cases[] = {
        {2.0, 60, {"0/2/2"}}, {2.0, 60, {}}, // the same value again does nothing
        {1.0, 30, {"0/1/1"}}, {5.0, 60, {"0/2/2"}}, {-3.0, 0, {"0/0/0"}}, {kNaN, 0, {}},
    };
    for (const Case &t : cases) {
        c.ScrollToValue(t.value, false, 4);
        EXPECT_EQ(t.position, c.CurrentScPos()) << t.value;
        EXPECT_EQ(t.position, c.ScPosTo()) << t.value;
        EXPECT_EQ(t.reported, events.Take()) << t.value;
    }
    EXPECT_EQ(controls::rtCustom, events.lastType);
    c.SetEnabled(false);
    c.ScrollToValue(1.0, false, 4);
    EXPECT_EQ(Log{}, events.Take()) << "a disabled column does not roll";
}

TEST_F(SpinnerTest, NextAndPreviousWrapOnlyOnACyclicDrum) {
    TAdvSmoothSpinnerColumn &c = Column();
    c.Previous(false); // at the first row: nothing before it, reported unchanged
    c.Next(false);
    c.Next(false);
    c.Next(false);
    EXPECT_EQ((Log{"0/0/0", "0/1/1", "0/2/2", "0/2/2"}), events.Take());
    c.SetCyclic(true);
    c.Next(false);
    c.Previous(false);
    EXPECT_EQ((Log{"0/0/0", "0/2/2"}), events.Take());
    EXPECT_EQ(60, c.CurrentScPos());
}

TEST_F(SpinnerTest, ACustomColumnWithStepTwoReportsDistancesNotItemIndices) {
    TAdvSmoothSpinnerColumn &c = Column();
    c.SetStep(2);
    EXPECT_EQ(1, c.GetRangeCount());
    c.ScrollToValue(2.0, false, 4);
    EXPECT_EQ(30, c.CurrentScPos());
    EXPECT_EQ(Log{"0/2/2"}, events.Take());
    EXPECT_EQ(2, c.GetSelectedCustomIndex());
}

TEST_F(SpinnerTest, SelectionWritersStoreWithoutReporting) {
    TAdvSmoothSpinnerColumn &c = Column();
    c.SetSelectedValue(2);
    EXPECT_EQ(60, c.CurrentScPos());
    c.SetSelectedValue(3); // outside the items
    c.SetSelectedValue(kNaN);
    EXPECT_EQ(2, c.GetSelectedValue());
    c.SetSelectedCustomIndex(1);
    EXPECT_EQ(1, c.GetSelectedValue());
    EXPECT_EQ(60, c.CurrentScPos()) << "the drum shows the old row until it rolls";
    EXPECT_EQ(Log{}, events.Take());
    // A new row height puts the drum back on the selection.
    spinner->ColumnAppearance()->SetTextSpacing(40);
    EXPECT_EQ(40, c.CurrentScPos());
    spinner->ColumnAppearance()->SetTextSpacing(-5);
    EXPECT_EQ(1, spinner->ColumnAppearance()->TextSpacing());
}

TEST_F(SpinnerTest, WritersRefuseNaNAndStepsOfZeroOrLess) {
    TAdvSmoothSpinnerColumn &c = Column();
    for (double bad : {kNaN, 0.0, -1.0})
        c.SetStep(bad);
    EXPECT_EQ(1, c.Step());
    c.SetRangeFrom(kNaN);
    c.SetRangeTo(kNaN);
    c.SetDateRangeFrom(kNaN);
    c.SetDateRangeTo(kNaN);
    EXPECT_EQ(0, c.RangeFrom());
    EXPECT_EQ(20, c.RangeTo());
    EXPECT_FALSE(std::isnan(c.DateRangeFrom()));
    EXPECT_FALSE(std::isnan(c.DateRangeTo()));
}

TEST_F(SpinnerTest, AnEmptyCustomListSelectsTheFirstValue) {
    TAdvSmoothSpinnerColumn &c = Column();
    c.CustomItems()->Clear();
    EXPECT_EQ(-1, c.GetRangeTo());
    EXPECT_EQ(0, c.GetRangeCount());
    EXPECT_EQ(0, c.GetSelectedValue());
    c.ScrollToValue(1, false, 4);
    EXPECT_EQ(0, c.CurrentScPos());
}

TEST_F(SpinnerTest, AFineStepOverALongRangeScrollsBeyond32Bits) {
    TAdvSmoothSpinnerColumn &c = Column();
    c.SetRangeType(controls::rtNumber);
    c.SetStep(1e-8);
    c.ScrollToValue(20, false, 4);
    EXPECT_EQ(int64_t(2000000000) * 30, c.CurrentScPos());
    EXPECT_EQ(Log{"0/20/20"}, events.Take());
}

} // namespace
} // namespace controltest
