// The start-up step of the smooth controls.
#pragma once

namespace controls {

/// Adds the step that registers the smooth control classes for form reading.
void AddControlsStartupSteps();

} // namespace controls
