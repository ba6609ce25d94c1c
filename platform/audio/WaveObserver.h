#pragma once

// What a watcher of the wave output calls sees: each call and device event with its time,
// thread and result. A back-end that also is a WaveObserver sees those of its own devices.

#include "platform/audio/WaveOut.h"
#include "platform/threads/ThreadId.h"
#include "platform/threads/Timing.h"

#include <cstdint>

namespace platform {

/// The calls and device events an observer sees.
enum class WaveCall {
    Open,
    Close,
    Prepare,
    Unprepare,
    Write,
    Pause,
    Restart,
    Reset,
    Caps,
    Done,
    Underrun,
};

/// One watched call or event: when, on which thread, with its size and result.
struct WaveEvent {
    WaveCall call;
    HWAVEOUT handle = 0;
    int64_t timeNs = 0;   // monotonic clock
    TThreadID thread = 0; // kernel thread id of the caller
    uint64_t amount = 0;  // bytes for headers, frames for underruns, the device for an open
    MMRESULT result = MMSYSERR_NOERROR;
};

/// Sees the calls and events of the devices of the back-end it belongs to.
class WaveObserver {
public:
    virtual ~WaveObserver() = default;
    /// One call or event, from the thread that made it.
    virtual void Record(const WaveEvent &event) = 0;
};

} // namespace platform
