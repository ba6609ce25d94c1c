#pragma once
// The program's entry once the libraries have started: the main window and its message loop.

namespace app {

/// Sets up the application object, makes the main window from its stored layout and runs the
/// message loop until the program ends; any exception is shown in a message box. Returns 0.
int RunProgram();

} // namespace app
