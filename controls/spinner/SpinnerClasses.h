// Registers the spinner's classes for stored layouts.
#pragma once

namespace controls {

/// Makes the spinner, its columns and custom items known by class name.
void RegisterSpinnerClasses();

} // namespace controls
