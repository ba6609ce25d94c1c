#pragma once

// The multimedia timer: timeSetEvent and timeKillEvent, served by the platform's service thread.
// Callbacks run on that thread, which the open wave devices share, so they are kept short.

#include "platform/timer/MmResult.h"

#include <cstdint>

namespace platform {

/// Called on the service thread once per elapsed period with the timer id and the user value.
using LPTIMECALLBACK = void (*)(std::uint32_t timerId, std::uint32_t message, std::uintptr_t user,
                                std::uintptr_t reserved1, std::uintptr_t reserved2);

/// Called on the service thread with the periods elapsed since the last call (0 when only
/// asked for a new plan); returns after how many periods it next has work (at least 1).
using LPTIMEDEADLINECALLBACK = std::uint32_t (*)(std::uint32_t timerId, std::uint32_t periods,
                                                 std::uintptr_t user);

/// timeSetEvent flag: fire repeatedly (the only kind provided).
constexpr std::uint32_t TIME_PERIODIC = 0x0001;
/// timeSetEvent flag: timeKillEvent also waits for a callback that is running.
constexpr std::uint32_t TIME_KILL_SYNCHRONOUS = 0x0100;
/// Success.
constexpr MMRESULT TIMERR_NOERROR = 0;

/// Starts a periodic timer of `delayMs` on the service thread: every elapsed period is
/// counted against the monotonic clock (at most 200 are caught up after a stall). `resolution`
/// is ignored. Returns the timer id, or 0 without a callback, with a delay outside 1 to 1000000,
/// without TIME_PERIODIC or with an event in place of a callback.
MMRESULT timeSetEvent(std::uint32_t delayMs, std::uint32_t resolution, LPTIMECALLBACK callback,
                      std::uintptr_t user, std::uint32_t flags);

/// Starts a periodic timer of `periodMs` for a client that knows when it next has work: the
/// thread sleeps through the periods the callback said it has no work for and hands them over in
/// one call, so the periods counted are those of timeSetEvent (same grid, same catch-up after a
/// stall). Returns the timer id, or 0 as timeSetEvent does; ended with timeKillEvent.
MMRESULT timeSetDeadlineEvent(std::uint32_t periodMs, LPTIMEDEADLINECALLBACK callback,
                              std::uintptr_t user, std::uint32_t flags);

/// For a deadline timer whose client's work changed: runs its callback at once, on the calling
/// thread, with the periods elapsed so far, and waits as the callback then says. The callback
/// never runs on two threads at once. MMSYSERR_INVALPARAM for an unknown id or a plain timer.
MMRESULT timeReplanEvent(std::uint32_t timerId);

/// Holds the clock of every timer: while it is held no period elapses, as if time stood still,
/// and the periods after it keep their spacing. A sink that paces what the timers drive holds
/// it while it can take nothing more, so the whole road waits with it instead of piling up in
/// front of it. Holds are counted: each one ends with its own release.
void timeHoldClock();

/// Ends one hold of timeHoldClock; the timers go on from where they stood once none is left.
void timeReleaseClock();

/// Stops a timer: no callback starts after this returns. One already running may still finish,
/// unless the timer was set with TIME_KILL_SYNCHRONOUS (then this waits for it, except when
/// called from that callback). MMSYSERR_INVALPARAM for an unknown id.
MMRESULT timeKillEvent(std::uint32_t timerId);

} // namespace platform
