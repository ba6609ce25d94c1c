// Registration of the gradient label's class for stored layouts.
#pragma once

namespace controls {

/// Makes the gradient label findable by class name when a layout is read.
void RegisterLabelClasses();

} // namespace controls
