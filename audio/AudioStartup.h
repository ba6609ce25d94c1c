#pragma once

// The start-up steps of the audio subsystem, added in one call.

namespace audio {

/// Adds every start-up step the audio components rely on: the framework, the primitive slots,
/// the signal and audio stream types and the buffer pool's trim timer.
void AddAudioStartupSteps();

} // namespace audio
