#pragma once

// Registration of the audio stream types and converters at start-up.

namespace audio {

/// Registers the audio stream type with its name, send function and converters (once; a
/// second call does nothing until the shutdown step ran).
void RegisterAudioTypes();
/// Adds the audio types' start-up and shutdown step to the program's fixed sequence.
void AddAudioPinStartupSteps();

} // namespace audio
