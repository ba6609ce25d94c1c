#include "controls/gauge/GaugePart.h"

#include "controls/gauge/AdvSmoothGauge.h"

#include "platform/rtl/ClassBuilder.h"

namespace controls {

PLATFORM_DESCRIBE(TGaugePart, )

platform::TPersistent *TGaugePart::GetOwner() const {
    return FOwner;
}

void TGaugePart::Changed() {
    if (OnChange)
        OnChange(this);
}

} // namespace controls
