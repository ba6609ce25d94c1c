#pragma once

// The framework's start-up steps.

namespace framework {

/// Adds the framework's start-up and shutdown steps to the program's fixed sequence.
void AddFrameworkStartupSteps();

} // namespace framework
