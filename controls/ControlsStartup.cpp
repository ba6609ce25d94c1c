#include "controls/ControlsStartup.h"

#include "controls/gauge/GaugeClasses.h"
#include "controls/label/LabelClasses.h"
#include "controls/spinner/SpinnerClasses.h"
#include "controls/tabpager/TabPagerClasses.h"
#include "controls/trackbar/AdvSmoothTrackBar.h"

#include "platform/rtl/Class.h"
#include "platform/startup/Startup.h"

namespace controls {

namespace {

void RegisterControls() {
    platform::RegisterClasses({&TAdvSmoothTrackBar::StaticClass()});
    RegisterTabPagerClasses();
    RegisterLabelClasses();
    RegisterGaugeClasses();
    RegisterSpinnerClasses();
}

} // namespace

void AddControlsStartupSteps() {
    platform::AddStartupStep(
        {platform::StartupRank::Runtime, "smooth controls", &RegisterControls, nullptr});
}

} // namespace controls
