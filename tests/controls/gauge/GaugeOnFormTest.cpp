#include "tests/controls/support/FormFixture.h"

#include "controls/gauge/AdvSmoothGauge.h"

#include <chrono>
#include <thread>

namespace controltest {

using namespace controls;
using namespace platform;

// The timer the gauge owns drives the needle while the form shows and repaints it.
TEST_F(FormTest, GaugeGlidesOnItsOwnTimerWhileShown) {
    auto *gauge = Create<TAdvSmoothGauge>(form);
    gauge->SetBounds(10, 10, 280, 280);
    gauge->SetParent(form);
    Pump();
    gauge->SetAnimationFactor(2);
    gauge->SetValue(100);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (gauge->Value() != 100 && std::chrono::steady_clock::now() < deadline) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(gauge->Value(), 100);
    gauge->Repaint();
}

} // namespace controltest
