// The application's waveform spinner on a form, a log of the selections it reports and a fake
// tick count.
#pragma once

#include "controls/spinner/AdvSmoothSpinner.h"
#include "tests/controls/support/FormFixture.h"

#include "platform/threads/Timing.h"

#include <cstdint>
#include <string>
#include <vector>

namespace controltest {

/// Records each selection report as "column/index/value" (the range type left out).
struct SpinnerEvents : platform::TObject {
    std::vector<std::string> log;
    controls::TAdvSmoothSpinnerRangeType lastType = controls::rtNumber;
    void Changed(platform::TObject *sender, int32_t column, int32_t index, double value,
                 controls::TAdvSmoothSpinnerRangeType type);
    /// The log so far; clears it.
    std::vector<std::string> Take();
};

/// The spinner as the main window stores spWave: 185 by 71, a border of 4, one custom column
/// of three waveforms, rows 30 pixels apart. The animation timer's period outlasts any test:
/// Tick drives it, and the tick count reads `now`.
class SpinnerTest : public FormTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// One animation tick.
    void Tick() { spinner->Animate(spinner); }
    /// Ticks until no column animates (at most `limit` ticks); the number of ticks taken.
    int Settle(int limit = 1000);
    /// The spinner's only column.
    controls::TAdvSmoothSpinnerColumn &Column() const { return *spinner->Columns()->Items(0); }
    /// Sends a wheel notch (down when `down`) at a client point.
    void Wheel(int x, int y, bool down);

    controls::TAdvSmoothSpinner *spinner = nullptr;
    SpinnerEvents events;
    static uint32_t now;

private:
    static uint32_t FakeTicks() { return now; }
    platform::TTickCountSource previousTicks_ = nullptr;
};

/// spWave read from its stored text, owned by `owner`.
controls::TAdvSmoothSpinner *ReadWaveSpinner(platform::TComponent *owner);

} // namespace controltest
