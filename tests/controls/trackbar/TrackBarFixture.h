// The application's level slider on a form, and a log of the value events it raises.
#pragma once

#include "controls/trackbar/AdvSmoothTrackBar.h"
#include "tests/controls/support/FormFixture.h"

#include <string>
#include <vector>

namespace controltest {

/// Records each value event as "changing 51 @50" (the value passed, then Position).
struct TrackBarEvents : platform::TObject {
    std::vector<std::string> log;
    void Changing(platform::TObject *sender, double value) { Add("changing", sender, value); }
    void Changed(platform::TObject *sender, double value) { Add("changed", sender, value); }
    void Add(const std::string &what, platform::TObject *sender, double value);
    /// The log so far; clears it.
    std::vector<std::string> Take();
};

/// A horizontal slider as the main window stores its level slider: 280 by 35, 0 to 100 in
/// steps of 1 at 50, a silver border, not a tab stop.
class TrackBarTest : public FormTest {
protected:
    void SetUp() override;

    controls::TAdvSmoothTrackBar *bar = nullptr;
    TrackBarEvents events;
};

} // namespace controltest
