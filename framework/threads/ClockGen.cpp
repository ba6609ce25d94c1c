#include "framework/threads/ClockGen.h"

#include "framework/threads/MasterClock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/threads/ThreadId.h"

#include <limits>

namespace framework {
namespace {

int64_t CheckedInterval(int64_t AInterval) {
    // The release loop would never end for an interval of zero or less.
    if (AInterval <= 0)
        throw platform::EOWException("The clock interval must be positive.");
    return AInterval;
}

} // namespace

TSLClockGen::TSLClockGen(const platform::TComponent *AOwner, int64_t AInterval,
                         TSLClockGenEvent AEvent)
    : TLPThread(GetOwnerName(AOwner) + ".TSLClockGen"), FEvent(AEvent),
      FInterval(CheckedInterval(AInterval)) {
    TSMediaMasterClock::AddClock(this);
}

void TSLClockGen::BeforeDestruction() {
    TSMediaMasterClock::RemoveClock(this);
    TLPThread::BeforeDestruction();
}

void TSLClockGen::Terminate() {
    if (ThreadID() == platform::GetCurrentThreadId()) {
        SetFreeOnTerminate(true);
        TLPThread::Terminate();
        return;
    }
    SetFreeOnTerminate(false);
    TLPThread::Terminate();
    FSemaphore.Increment(1);
    WaitFor();
}

void TSLClockGen::Execute() {
    NameThreadForDebugger();
    while (!Terminated()) {
        FSemaphore.Decrement(platform::INFINITE);
        if (Terminated())
            break;
        if (FEvent)
            FEvent();
    }
}

} // namespace framework
