#pragma once

// A hook that reports points in a lock's life, for tests and diagnosis.

#include <cstdint>
#include <string_view>

namespace framework {

class TOWLock;
class IOWLockSection;

/// Points in a lock's life that the trace hook reports.
enum class LockTraceEvent : uint8_t {
    None,
    Error,
    Create,
    Destroy,
    BeginWriteCreate,
    WriteCreate,
    BeginWriteDestroy,
    WriteDestroy,
    BeginReadCreate,
    ReadCreate,
    BeginReadDestroy,
    ReadDestroy,
    BeginStopCreate,
    StopCreate,
    BeginStopDestroy,
    StopDestroy,
    BeginUnlockCreate,
    UnlockCreate,
    BeginUnlockDestroy,
    UnlockDestroy,
};

/// Name of a trace event, padded with blanks to 18 characters.
std::string_view LockTraceEventName(LockTraceEvent event);

/// Trace hook called at every traced point; nothing observes it in this system, so it does
/// nothing, but keeps the call sites where a tracer would attach.
inline void TraceLockEvent(const TOWLock *, const IOWLockSection *, LockTraceEvent, uint32_t) {}

} // namespace framework
