#include "controls/gauge/GaugeClasses.h"

#include "controls/gauge/AdvSmoothGauge.h"

#include "platform/rtl/Class.h"

namespace controls {

void RegisterGaugeClasses() {
    platform::RegisterClasses(
        {&TAdvSmoothGauge::StaticClass(), &TAdvSmoothGaugeSection::StaticClass()});
}

} // namespace controls
