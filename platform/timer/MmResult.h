#pragma once

// The result type of the multimedia calls (timers and wave output) and the code they share.

#include <cstdint>

namespace platform {

/// Result of a multimedia call: 0 for success, an error code otherwise.
using MMRESULT = std::uint32_t;
/// A parameter the call cannot take, such as an unknown timer id.
inline constexpr MMRESULT MMSYSERR_INVALPARAM = 11;

} // namespace platform
