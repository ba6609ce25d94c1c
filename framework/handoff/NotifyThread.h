#pragma once

// A worker thread that runs its handler each time it is signalled.

#include "framework/locks/OsLocks.h"
#include "framework/threads/LPThread.h"
#include "platform/rtl/Method.h"
#include "platform/threads/Timing.h"

namespace framework {

class TSLNotifyThread;

/// Handler of a notify thread, called with the thread.
using TSLNotifyThreadEvent = platform::Method<void(TSLNotifyThread *Sender)>;

/// Worker thread of the highest priority that runs its handler once per Notify, in order.
/// Make it with platform::Create and end it with platform::Free.
class TSLNotifyThread : public TLPThread {
public:
    /// AOnNotify is required.
    TSLNotifyThread(const platform::TComponent *AOwner, TSLNotifyThreadEvent AOnNotify);

    /// One more run of the handler; dropped when 2000 runs are already pending.
    void Notify();
    /// Ends the thread and waits for it.
    void Terminate() override;

protected:
    void Execute() override;

private:
    TOWSemaphore FSemaphore{0, 2000};
    TSLNotifyThreadEvent FOnNotify;
};

} // namespace framework
