#include "framework/handoff/NotifyThread.h"

namespace framework {

TSLNotifyThread::TSLNotifyThread(const platform::TComponent *AOwner, TSLNotifyThreadEvent AOnNotify)
    : TLPThread(GetOwnerName(AOwner) + ".TSLNotifyThread"), FOnNotify(AOnNotify) {
    SetPriority(platform::tpHighest);
}

void TSLNotifyThread::Notify() {
    FSemaphore.Increment(1);
}

void TSLNotifyThread::Terminate() {
    TLPThread::Terminate();
    FSemaphore.Increment(1);
    WaitFor();
}

void TSLNotifyThread::Execute() {
    NameThreadForDebugger();
    while (!Terminated()) {
        FSemaphore.Decrement(platform::INFINITE);
        if (Terminated())
            break;
        FOnNotify(this);
    }
}

} // namespace framework
