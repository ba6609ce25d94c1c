#pragma once

// The audio output component: plays the blocks on its input through a wave output device.

#include "audio/buffers/AudioBuffer.h"
#include "audio/devices/AudioOutDevice.h"
#include "audio/output/AudioParams.h"
#include "audio/output/BasicAudioOut.h"
#include "audio/output/WaveThread.h"
#include "framework/handoff/MainThreadNotify.h"
#include "framework/handoff/NotifyThread.h"
#include "framework/handoff/OperationList.h"
#include "platform/audio/WaveOut.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace audio {

/// A device failure: the output, its text and the platform's code; set Handled to keep the
/// output from raising it.
using TSLErrorEvent = platform::Method<void(platform::TObject *Sender, const std::string &ErrorText,
                                            int32_t ErrorCode, bool &Handled)>;
/// A device warning: the output, its text and the platform's code.
using TSLWarningEvent = platform::Method<void(platform::TObject *Sender,
                                              const std::string &ErrorText, int32_t ErrorCode)>;

/// One block handed to the device; it holds the block for as long as the device may read it.
class TALWaveBuffer {
public:
    platform::HWAVEOUT HOut = 0;
    platform::WAVEHDR WaveHdr{};
    Ref<TALAudioBuffer> Data;
};

/// Plays the blocks arriving on its input through a wave output device: opens the device
/// paused on a start-wave, queues what arrives, writes blocks until the prefill is reached,
/// then restarts the device and keeps it fed from the blocks it reports played.
class TALAudioOut : public TALBasicAudioOut {
    PLATFORM_CLASS(TALBasicAudioOut)
public:
    explicit TALAudioOut(platform::TComponent *AOwner);
    ~TALAudioOut() override;
    /// Disconnects the input and closes the device.
    void BeforeDestruction() override;
    /// Reads the dropped setting "PreFillEnabled" of older versions.
    void DefineProperties(platform::TFiler &Filer) override;

    /// Milliseconds of audio written to the paused device before it starts playing.
    uint32_t PrefillInterval() const;
    void SetPrefillInterval(uint32_t AValue);
    /// The device to play on, by name.
    TALAudioOutDevice *Device() const { return FDevice; }
    void SetDevice(TALAudioOutDevice *AValue);
    TSLErrorEvent OnError() const;
    void SetOnError(TSLErrorEvent AValue);
    TSLWarningEvent OnWarning() const;
    void SetOnWarning(TSLWarningEvent AValue);

    /// Drops everything queued; an open device drops what it holds and prefills again.
    void Flush();
    /// Hands a warning to OnWarning.
    void ReportWarning(const std::string &ErrorText, uint32_t ErrorCode);

protected:
    void EnabledChanged() override;
    framework::TOWNotifyResult InputPinOperation(framework::TOWBasicPin *Sender,
                                                 const platform::TGUID *DataTypeID,
                                                 const framework::OperationRef &Operation,
                                                 framework::TOWNotifyState State) override;
    /// Processes queued operations in order until one asks to wait.
    void ProcessQueue(bool OnWaveThread);
    /// Processes one operation; false to end the drain (the operation may be put back).
    bool ProcessOperation(const framework::OperationRef &Operation, bool OnWaveThread);
    /// Opens the device paused with AWaveFormat (closing it first when open).
    void OpenDevice(const TALWaveFormatExtensible *AWaveFormat);
    /// Resets and closes the device, ends the wave thread and frees the blocks it held. A failed
    /// reset keeps everything for a later close, unless the output is being freed.
    void CloseDevice(bool ClearPump);
    /// Hands one block to the device and counts the prefill.
    void WriteBuffer(const Ref<TALAudioBuffer> &ABuffer);
    void PauseDevice();
    void ResumeDevice();
    /// Hands an error to OnError; raises ESLException unless the handler marks it handled (on
    /// the main thread: from a worker thread it is raised there later). While the output is
    /// being freed the error only goes to standard error. An unhandled error's Detail (what
    /// failed, in words) goes to standard error too.
    void ReportError(const std::string &ErrorText, uint32_t ErrorCode,
                     const std::string &Detail = {});
    /// The wave thread's handler of one device message.
    void WaveMessage(uint32_t uMsg, platform::HWAVEOUT hwo, platform::WAVEHDR *AWaveHdr);
    /// A block has been played: frees it and feeds the device from the queue.
    void WaveDone(platform::HWAVEOUT hwo, platform::WAVEHDR *AWaveHdr);
    /// The playing device can no longer play as it should: reports why as an error.
    void WaveFailed(platform::HWAVEOUT hwo);
    /// The device callback: only queues the message on the wave thread given as instance.
    static void WaveOutProc(platform::HWAVEOUT hwo, uint32_t uMsg, uintptr_t dwInstance,
                            uintptr_t dwParam1, uintptr_t dwParam2);

    platform::HWAVEOUT HOut = 0;
    uint32_t FPrefillInterval = 300;
    platform::Ref<IALAudioParams> FParams;
    TALAudioOutDevice *FDevice;
    TALWaveThread *FWaveThread = nullptr;
    framework::TSLNotifyThread *FNotifyThread = nullptr;
    framework::TSLMainThreadNotify *FProcessNotify = nullptr;
    framework::TSLMainThreadNotify *FErrorNotify = nullptr;
    std::mutex FPendingErrorsMutex;
    std::vector<std::string> FPendingErrors; // unhandled errors of worker threads, in order
    framework::TSLOperationList *FBufferQueue;
    // Read by the wave thread without the component's lock.
    std::atomic<bool> FStopped{false};
    std::atomic<bool> FResumed{false};
    std::atomic<bool> FPaused{false};
    std::atomic<bool> FStartResumed{false};
    std::atomic<int32_t> FMissedPumps{0};
    std::atomic<int32_t> FStopping{0};
    std::atomic<int64_t> FStartInterval{0};
    // Frames times 1000 of blocks under a millisecond not yet counted in FStartInterval.
    std::atomic<uint64_t> FShortFrameMillis{0};
    TSLErrorEvent FOnError;
    TSLWarningEvent FOnWarning;

private:
    /// Empties the queue; each start-wave or stop removed no longer counts as pending.
    void ClearQueue();
    /// Drops what an open device holds and pauses it for a new prefill.
    void RestartPrefill();
    /// Starts counting a new prefill with the device paused.
    void BeginPrefill();
    /// Whole milliseconds one block adds to the prefill.
    int64_t PrefillMilliseconds(uint64_t Frames, uint32_t Rate);
    /// Offers this output as the pump when the device can be opened.
    void ProbePump(framework::TOWPumpRequestOperation &ARequest);
    void ProcessNotified(platform::TObject *Sender);
    /// Raises, on the main thread, the unhandled errors of worker threads.
    void ErrorNotified(platform::TObject *Sender);
    void NotifyThreadRun(framework::TSLNotifyThread *) {}
    /// Whether the device is open, read under the device-state lock.
    bool DeviceOpen();
    /// Whether the output holds the pump claim, read under the device-state lock.
    bool HoldsPump();
};

} // namespace audio
