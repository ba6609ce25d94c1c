#pragma once

// Registration of the signal stream types and converters at start-up.

namespace audio {

/// Registers the signal stream types with their names, send function, buffer factories and
/// converters (once; a second call does nothing until the shutdown step ran).
void RegisterSignalTypes();
/// Adds the signal types' start-up and shutdown step to the program's fixed sequence.
void AddSignalStartupSteps();

} // namespace audio
