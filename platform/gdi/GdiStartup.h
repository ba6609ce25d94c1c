// The start-up step of the drawing platform: what stored layouts need before any is read.
#pragma once

namespace platform {

/// Adds the step that registers the colour and character set names for form reading; call it
/// in every program and test main that reads stored layouts, before RunStartup.
void AddGdiStartupSteps();

} // namespace platform
