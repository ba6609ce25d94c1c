#include "audio/output/WaveThread.h"

namespace audio {

TALWaveThread::TALWaveThread(const platform::TComponent *AOwner, TALWaveProcessMessage AOnProcess)
    : framework::TLPThread(GetOwnerName(AOwner) + ".TALWaveThread"), FOnProcess(AOnProcess) {
    SetPriority(platform::tpHighest);
}

TALWaveThread::~TALWaveThread() {
    if (!Finished())
        Terminate();
    ClearRecords();
}

void TALWaveThread::PushRecord(uint32_t uMsg, platform::HWAVEOUT hwo, platform::WAVEHDR *AWaveHdr) {
    if (Terminated())
        return;
    Lock();
    FRecords.push_back({uMsg, hwo, AWaveHdr});
    Unlock();
    // Released once the list is free again: the thread it wakes takes the list at once instead
    // of sleeping a second time on it. Past 2000 pending wake-ups the record still waits in the
    // list for a later one.
    FSemaphore.Release(1);
}

void TALWaveThread::ClearRecords() {
    Lock();
    FRecords.clear();
    Unlock();
}

bool TALWaveThread::PopRecord(uint32_t &uMsg, platform::HWAVEOUT &hwo,
                              platform::WAVEHDR *&AWaveHdr) {
    Lock();
    const bool taken = !FRecords.empty();
    if (taken) {
        uMsg = FRecords.front().uMsg;
        hwo = FRecords.front().hwo;
        AWaveHdr = FRecords.front().WaveHdr;
        FRecords.pop_front();
    }
    Unlock();
    return taken;
}

void TALWaveThread::Terminate() {
    framework::TLPThread::Terminate();
    FSemaphore.Release(1);
    // On its own thread the loop ends once the current record is handled.
    if (ThreadID() != platform::GetCurrentThreadId())
        WaitFor();
}

void TALWaveThread::Execute() {
    NameThreadForDebugger();
    while (!Terminated()) {
        FSemaphore.WaitFor(platform::INFINITE);
        if (Terminated())
            break;
        uint32_t uMsg = 0;
        platform::HWAVEOUT hwo = 0;
        platform::WAVEHDR *header = nullptr;
        Lock();
        const bool taken = PopRecord(uMsg, hwo, header);
        const bool stop = Terminated();
        Unlock();
        if (stop)
            break;
        if (taken && FOnProcess.Assigned()) {
            // A failing handler must not end the thread: completions would stop for good.
            try {
                FOnProcess(uMsg, hwo, header);
            } catch (...) {
            }
        }
    }
    ClearRecords();
}

} // namespace audio
