// Whether a control takes the designer's defaults: made in design mode while its owner was
// neither reading nor loading a stored layout.
#pragma once

#include "platform/rtl/Component.h"

namespace controls {

/// True for a component made in the designer, not read from a stored layout. Its constructor
/// may ask: a component joins its owner, and takes the owner's design mode, only once
/// constructed, so the owner's mode counts too.
inline bool CreatedInDesigner(const platform::TComponent &component) {
    using namespace platform;
    const TComponent *owner = component.Owner();
    const bool designing = component.ComponentState().Contains(csDesigning) ||
                           (owner && owner->ComponentState().Contains(csDesigning));
    return designing && !(owner && (owner->ComponentState().Contains(csReading) ||
                                    owner->ComponentState().Contains(csLoading)));
}

} // namespace controls
