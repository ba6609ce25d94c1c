// Whether a control takes the designer's defaults: made in design mode while its owner was
// neither reading nor loading a stored layout.
#pragma once

#include "platform/rtl/Component.h"

namespace controls {

/// True for a component made in the designer, not read from a stored layout.
inline bool CreatedInDesigner(const platform::TComponent &component) {
    using namespace platform;
    const TComponent *owner = component.Owner();
    return component.ComponentState().Contains(csDesigning) &&
           !(owner && (owner->ComponentState().Contains(csReading) ||
                       owner->ComponentState().Contains(csLoading)));
}

} // namespace controls
