#pragma once

namespace framework {

/// Adds the framework's start-up and shutdown steps to the program's fixed sequence.
void AddFrameworkStartupSteps();

} // namespace framework
