#include "tests/controls/gauge/GaugeFixture.h"

#include "platform/ui/KeyMessages.h"
#include "platform/ui/MouseMessages.h"

namespace gaugetest {

using namespace controls;
using namespace platform;

class GaugeInputTest : public GaugeTest {
protected:
    void SetUp() override {
        GaugeTest::SetUp();
        gauge->SetAnimation(false);
        gauge->SetValue(50);
    }
    void Key(WPARAM key) { gauge->Perform(WM_KEYDOWN, key, 0); }
    void Click(int x, int y) {
        gauge->Perform(WM_LBUTTONDOWN, 0, MAKELPARAM(x, y));
        gauge->Perform(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
};

TEST_F(GaugeInputTest, KeysStepFromTheShownValue) {
    struct Case {
        WPARAM key;
        double expected;
    } cases[] = {{VK_PRIOR, 60}, {VK_NEXT, 40}, {VK_END, 100}, {VK_HOME, 0}, {VK_UP, 51},
                 {VK_RIGHT, 51}, {VK_LEFT, 49}, {VK_DOWN, 49}, {'A', 50}};
    for (const Case &c : cases) {
        gauge->SetValue(50);
        Key(c.key);
        EXPECT_EQ(gauge->Value(), c.expected) << c.key;
    }
    EXPECT_EQ(gauge->Perform(WM_GETDLGCODE, 0, 0), 5);
}

TEST_F(GaugeInputTest, PageUpDuringAnAnimationStartsFromTheIntermediateValue) {
    gauge->SetAnimation(true);
    gauge->SetAnimationFactor(2);
    gauge->SetValue(100);
    Tick(); // shows 75
    Key(VK_PRIOR);
    EXPECT_EQ(gauge->ValueTarget(), 85);
}

TEST_F(GaugeInputTest, WithoutTabStopKeysAndClicksChangeNothing) {
    gauge->SetTabStop(false);
    Key(VK_END);
    Click(100, 40);
    EXPECT_EQ(gauge->Value(), 50);
    EXPECT_EQ(gauge->Perform(WM_GETDLGCODE, 0, 0), 0);
}

TEST_F(GaugeInputTest, AClickPicksTheScaleStepUnderThePointer) {
    // Default scale over the top: 50 points straight up from the centre (100, 100).
    Click(100, 40);
    EXPECT_EQ(gauge->Value(), 50);
    // Right of straight up, one sub-division (2.5) further on.
    const TArrayOfPointF tip = gauge->CalcPosition(77.5, 100, 100);
    Click(int(100 + (tip[0].X - 100) / 2), int(100 + (tip[0].Y - 100) / 2));
    EXPECT_EQ(gauge->Value(), 77.5);
    // Below the centre the dial has no scale.
    Click(100, 170);
    EXPECT_EQ(gauge->Value(), 77.5);
}

} // namespace gaugetest
