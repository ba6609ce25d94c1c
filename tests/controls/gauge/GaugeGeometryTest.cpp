#include "tests/controls/gauge/GaugeFixture.h"

#include <cmath>

namespace gaugetest {

using namespace controls;

namespace {

int Count(const TAdvSmoothGauge &gauge, TCalibrationValueType type) {
    int n = 0;
    for (const TCalibrationValue &record : gauge.CalibrationValues())
        n += record.ValueType == type;
    return n;
}

double AngleOf(const TCalibrationValue &record, double cx, double cy) {
    return std::atan2(record.y - cy, record.x - cx);
}

} // namespace

// The application's gauge: 280 x 280, one sub-division, arc width 0.02, band at 95 of width 10.
class AppGaugeGeometry : public GaugeTest {
protected:
    void SetUp() override {
        GaugeTest::SetUp();
        gauge->SetBounds(0, 0, 280, 280);
        gauge->SetSubDivisionCount(1);
        gauge->Arc()->SetWidth(0.02);
        gauge->Arc()->Threshold()->SetCenter(95);
        gauge->Arc()->Threshold()->SetSpan(10);
    }
};

TEST_F(AppGaugeGeometry, TickTableMatchesTheWorkedValues) {
    EXPECT_EQ(gauge->ImageRect().X, 5);
    EXPECT_EQ(gauge->ImageRect().Width, 270);
    EXPECT_EQ(Count(*gauge, cvLarge), 11);
    EXPECT_EQ(Count(*gauge, cvSmall), 20);
    const auto &table = gauge->CalibrationValues();
    EXPECT_EQ(table[31].ValueType, cvNone);
    const TCalibrationValue &first = table[0];
    EXPECT_NEAR(std::hypot(first.x - 140, first.y - 140), 118.5, 1e-9);
    EXPECT_NEAR(std::hypot(first.x1 - 140, first.y1 - 140), 104.5, 1e-9);
    EXPECT_NEAR(std::hypot(table[1].x1 - 140, table[1].y1 - 140), 112.9, 1e-9);
    EXPECT_NEAR(std::hypot(first.tx - 140, first.ty + 11.2 - 140), 90.5, 1e-9);
    for (int i = 0; i <= 10; ++i)
        EXPECT_NEAR(table[3 * i].rv, 10 * i, 1e-9) << i;
}

TEST_F(AppGaugeGeometry, ThresholdBandMatchesTheWorkedValues) {
    const graphics::TGPRectF &rg = gauge->ThresholdRect();
    EXPECT_EQ(rg.X, 11);
    EXPECT_EQ(rg.Width, 258);
    EXPECT_DOUBLE_EQ(gauge->ThresholdStart(), 378);
    EXPECT_DOUBLE_EQ(gauge->ThresholdSweep(), 27);
}

TEST_F(AppGaugeGeometry, BandIsCutAtTheEndsOfTheScale) {
    struct Case {
        double center;
        int span;
        double start, sweep;
    } cases[] = {{0, 10, 135, 27}, {100, 10, 391.5, 13.5}, {50, 0, 270, 0}};
    for (const Case &c : cases) {
        gauge->Arc()->Threshold()->SetCenter(c.center);
        gauge->Arc()->Threshold()->SetSpan(c.span);
        EXPECT_DOUBLE_EQ(gauge->ThresholdStart(), c.start) << c.center;
        EXPECT_DOUBLE_EQ(gauge->ThresholdSweep(), c.sweep) << c.center;
    }
}

TEST_F(AppGaugeGeometry, NeedlePolygon) {
    struct Case {
        double value, degrees;
    } cases[] = {{0, 135}, {50, 270}, {100, 405}};
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(gauge->GetAngle(c.value), c.degrees);
        const TArrayOfPointF p = gauge->CalcPosition(c.value);
        ASSERT_EQ(p.size(), 5u);
        const double a = TAdvSmoothGauge::GetRadian(c.degrees);
        EXPECT_NEAR(p[0].X, 140 + 106.4 * std::cos(a), 1e-3);
        EXPECT_NEAR(p[0].Y, 140 + 106.4 * std::sin(a), 1e-3);
        EXPECT_NEAR(std::hypot(p[1].X - 140, p[1].Y - 140), 25.2, 1e-3);
        EXPECT_EQ(p[2].X, 140);
        EXPECT_NEAR(std::atan2(p[3].Y - 140, p[3].X - 140),
                    std::remainder(a - TAdvSmoothGauge::GetRadian(20), 2 * M_PI), 1e-5);
    }
}

TEST_F(GaugeTest, TickTableSizes) {
    // Defaults: 10 divisions of 4 small ticks; the last small tick of a division lies under
    // the next large one.
    EXPECT_EQ(Count(*gauge, cvLarge), 11);
    EXPECT_EQ(Count(*gauge, cvSmall), 40);
    const auto &table = gauge->CalibrationValues();
    EXPECT_NEAR(AngleOf(table[4], 100, 100), AngleOf(table[5], 100, 100), 1e-9);
    gauge->SetDivisionCount(24);
    gauge->SetSubDivisionCount(10);
    EXPECT_EQ(Count(*gauge, cvLarge) + Count(*gauge, cvSmall), 289);
    EXPECT_EQ(table[288].ValueType, cvLarge);
    EXPECT_EQ(table[289].ValueType, cvNone);
}

TEST_F(GaugeTest, AWideRangeMapsWithoutOverflow) {
    // The ends' difference does not fit in 32 bits.
    gauge->SetMinValue(-2000000000);
    gauge->SetMaxValue(2000000000);
    gauge->SetBounds(0, 0, 280, 280);
    EXPECT_DOUBLE_EQ(gauge->GetAngle(0), 270);
    EXPECT_NEAR(gauge->CalcPosition(0)[0].Y, 140 - 106.4, 1e-3);
    EXPECT_NEAR(gauge->CalibrationValues()[25].rv, 0, 1e-3); // the middle large tick
    gauge->Arc()->Threshold()->SetCenter(0);
    EXPECT_DOUBLE_EQ(gauge->ThresholdStart(), 270 - 270 * 25 / 200.0);
}

TEST_F(GaugeTest, ArcAnglesMoveTheScale) {
    const double before = gauge->CalibrationValues()[0].x;
    gauge->Arc()->SetStartAngle(90);
    EXPECT_NE(gauge->CalibrationValues()[0].x, before);
    EXPECT_NEAR(gauge->CalibrationValues()[0].x, 100, 1e-9); // straight down
}

} // namespace gaugetest
