#pragma once

// The multimedia timer: timeSetEvent and timeKillEvent.

#include <cstdint>

namespace platform {

/// Result code of the multimedia timer calls.
using MMRESULT = std::uint32_t;
/// Called on the timer's own thread once per elapsed period with the timer id and the user value.
using LPTIMECALLBACK = void (*)(std::uint32_t timerId, std::uint32_t message, std::uintptr_t user,
                                std::uintptr_t reserved1, std::uintptr_t reserved2);

/// timeSetEvent flag: fire repeatedly (the only kind provided).
constexpr std::uint32_t TIME_PERIODIC = 0x0001;
/// timeSetEvent flag: timeKillEvent also waits for a callback that is running.
constexpr std::uint32_t TIME_KILL_SYNCHRONOUS = 0x0100;
/// Success.
constexpr MMRESULT TIMERR_NOERROR = 0;
/// An unknown timer id.
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;

/// Starts a periodic timer of `delayMs` on a thread of its own: every elapsed period is
/// counted against the monotonic clock (at most 200 are caught up after a stall). `resolution`
/// is ignored. Returns the timer id, or 0 without a callback, with a zero delay or without
/// TIME_PERIODIC.
MMRESULT timeSetEvent(std::uint32_t delayMs, std::uint32_t resolution, LPTIMECALLBACK callback,
                      std::uintptr_t user, std::uint32_t flags);

/// Stops a timer: no callback starts after this returns. One already running may still finish,
/// unless the timer was set with TIME_KILL_SYNCHRONOUS (then this waits for it, except when
/// called from that callback). MMSYSERR_INVALPARAM for an unknown id.
MMRESULT timeKillEvent(std::uint32_t timerId);

} // namespace platform
