#include "controls/label/LabelClasses.h"

#include "controls/label/AdvSmoothLabel.h"

#include "platform/rtl/Class.h"

namespace controls {

void RegisterLabelClasses() {
    platform::RegisterClass(TAdvSmoothLabel::StaticClass());
}

} // namespace controls
