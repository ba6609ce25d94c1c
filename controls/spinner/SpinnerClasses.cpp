#include "controls/spinner/SpinnerClasses.h"

#include "controls/spinner/AdvSmoothSpinner.h"

#include "platform/rtl/Class.h"

namespace controls {

void RegisterSpinnerClasses() {
    platform::RegisterClasses({&TAdvSmoothSpinner::StaticClass(),
                               &TAdvSmoothSpinnerColumn::StaticClass(),
                               &TAdvSmoothSpinnerCustomItem::StaticClass()});
}

} // namespace controls
