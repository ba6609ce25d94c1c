#pragma once

// The wave thread: takes device messages off the device callback and hands them to the
// output in order.

#include "framework/threads/LPThread.h"
#include "platform/audio/WaveOut.h"
#include "platform/rtl/Method.h"
#include "platform/threads/CriticalSection.h"
#include "platform/threads/Semaphore.h"
#include "platform/threads/Timing.h"

#include <cstdint>
#include <deque>

namespace audio {

/// The owner's handler of one device message: message, device handle, header.
using TALWaveProcessMessage =
    platform::Method<void(uint32_t, platform::HWAVEOUT, platform::WAVEHDR *)>;

/// Takes the device's messages off the device callback: the callback only queues a record and
/// wakes this thread, which hands the records, in order, to its owner's handler.
class TALWaveThread : public framework::TLPThread {
public:
    /// Named after the owner (its class name when unnamed) with ".TALWaveThread"; runs at the
    /// highest priority. Made with Create, ended with Free.
    TALWaveThread(const platform::TComponent *AOwner, TALWaveProcessMessage AOnProcess);
    /// Terminates the thread if it still runs (when deleted without Free), then drops every
    /// queued record.
    ~TALWaveThread() override;

    /// On the device callback: queues one record and wakes the thread; nothing once terminated.
    void PushRecord(uint32_t uMsg, platform::HWAVEOUT hwo, platform::WAVEHDR *AWaveHdr);
    /// Drops every queued record unhandled.
    void ClearRecords();
    /// Holds the record list (recursive).
    void Lock() { FSection.Enter(); }
    /// Releases one hold of the record list.
    void Unlock() { FSection.Leave(); }
    /// Marks the thread terminated, wakes it and waits until it has ended (never on itself).
    void Terminate() override;

protected:
    void Execute() override;
    /// Takes the oldest record; false when there is none.
    bool PopRecord(uint32_t &uMsg, platform::HWAVEOUT &hwo, platform::WAVEHDR *&AWaveHdr);

private:
    struct TALWaveItemNode {
        uint32_t uMsg;
        platform::HWAVEOUT hwo;
        platform::WAVEHDR *WaveHdr;
    };

    TALWaveProcessMessage FOnProcess;
    platform::TSemaphore FSemaphore{0, 2000};
    platform::TCriticalSection FSection;
    std::deque<TALWaveItemNode> FRecords;
};

} // namespace audio
