#include "tests/controls/trackbar/TrackBarFixture.h"

#include "platform/rtl/Object.h"

#include <sstream>

namespace controltest {

using controls::TAdvSmoothTrackBar;
using controls::TAdvSmoothTrackBarValueChanged;

void TrackBarEvents::Add(const std::string &what, platform::TObject *sender, double value) {
    std::ostringstream line;
    line << what << " " << value << " @" << static_cast<TAdvSmoothTrackBar *>(sender)->Position();
    log.push_back(line.str());
}

std::vector<std::string> TrackBarEvents::Take() {
    return std::exchange(log, {});
}

void TrackBarTest::SetUp() {
    FormTest::SetUp();
    bar = platform::Create<TAdvSmoothTrackBar>(form);
    bar->SetDirection(controls::dHorizontal);
    bar->SetBounds(303, 340, 280, 35);
    bar->SetStep(1);
    bar->SetPosition(50);
    bar->SetShowTickMarks(false);
    bar->SetShowProgress(false);
    bar->Fill()->SetColor(platform::clBlack);
    bar->Fill()->SetColorTo(0x333333);
    bar->Fill()->SetBorderColor(platform::clSilver);
    bar->SetTabStop(false);
    bar->SetParent(form);
    Pump();
    bar->OnPositionChanging = TAdvSmoothTrackBarValueChanged(&events, &TrackBarEvents::Changing);
    bar->OnPositionChanged = TAdvSmoothTrackBarValueChanged(&events, &TrackBarEvents::Changed);
}

} // namespace controltest
