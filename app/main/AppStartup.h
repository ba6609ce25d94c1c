#pragma once
// The start-up sequence of the whole program: every library's steps, then the application's.

namespace app {

/// Adds the steps of every library the program uses and the application's own (the stored
/// layouts of its windows, the device chooser) to the start-up sequence.
void AddProgramStartupSteps();

} // namespace app
