// The start-up step of the control framework: what stored layouts of controls need.
#pragma once

namespace platform {

/// Adds the step that registers the cursor names for form reading and writing; call it in
/// every program and test main that reads stored layouts of controls, before RunStartup.
void AddControlStartupSteps();

} // namespace platform
