// The start-up step of the standard controls.
#pragma once

namespace platform {

/// Adds the step that registers the standard control classes for form reading.
void AddStdCtrlsStartupSteps();

} // namespace platform
