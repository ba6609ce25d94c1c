#include "tests/controls/spinner/SpinnerFixture.h"

#include "tests/controls/spinner/WaveSpinnerLayout.h"

#include "platform/rtl/Reader.h"
#include "platform/ui/Timer.h"

#include <sstream>

namespace controltest {

using controls::TAdvSmoothSpinner;

uint32_t SpinnerTest::now = 1000;

void SpinnerEvents::Changed(platform::TObject *, int32_t column, int32_t index, double value,
                            controls::TAdvSmoothSpinnerRangeType type) {
    lastType = type;
    std::ostringstream line;
    line << column << "/" << index << "/" << value;
    log.push_back(line.str());
}

std::vector<std::string> SpinnerEvents::Take() {
    return std::exchange(log, {});
}

TAdvSmoothSpinner *ReadWaveSpinner(platform::TComponent *owner) {
    return static_cast<TAdvSmoothSpinner *>(platform::ReadComponentText(kWaveSpinnerLayout, owner));
}

void SpinnerTest::SetUp() {
    FormTest::SetUp();
    now = 1000;
    previousTicks_ = platform::SetTickCountSource(&SpinnerTest::FakeTicks);
    spinner = ReadWaveSpinner(form);
    spinner->SetParent(form);
    for (int i = 0; i < spinner->ComponentCount(); ++i)
        if (auto *timer = dynamic_cast<platform::TTimer *>(spinner->Components(i)))
            timer->SetInterval(kNeverTicks);
    Pump();
    spinner->OnSelectedValueChanged =
        controls::TAdvSmoothSpinnerSelectedValueChangedEvent(&events, &SpinnerEvents::Changed);
}

void SpinnerTest::TearDown() {
    FormTest::TearDown();
    platform::SetTickCountSource(previousTicks_);
}

int SpinnerTest::Settle(int limit) {
    int ticks = 0;
    auto animating = [this] {
        for (int i = 0; i < spinner->Columns()->Count(); ++i)
            if (spinner->Columns()->Items(i)->Animating())
                return true;
        return false;
    };
    while (ticks < limit && animating()) {
        Tick();
        ++ticks;
    }
    return ticks;
}

void SpinnerTest::Wheel(int x, int y, bool down) {
    const int delta = down ? -platform::WHEEL_DELTA : platform::WHEEL_DELTA;
    spinner->Perform(platform::WM_MOUSEWHEEL, platform::WPARAM(uint32_t(delta) << 16),
                     platform::MAKELPARAM(x, y));
}

} // namespace controltest
