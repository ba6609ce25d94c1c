#include "audio/output/AudioOut.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace audio {

using platform::HWAVEOUT;
using platform::MMRESULT;
using platform::MMSYSERR_NOERROR;
using platform::WAVEHDR;

namespace {

constexpr uint32_t kHeaderSize = sizeof(WAVEHDR);
// Resets tried on a device whose output is being freed before it is closed regardless.
constexpr int kDestroyResetAttempts = 3;

// What a device that would neither reset nor close may still read or call: its blocks and the
// ended wave thread its callback reaches. Kept (and reachable) until the process ends.
struct AbandonedDevice {
    TALWaveThread *thread;
    std::vector<TALWaveBuffer *> blocks;
};

void AbandonDevice(TALWaveThread *thread, std::vector<TALWaveBuffer *> blocks) {
    static std::mutex mutex;
    static auto *abandoned = new std::vector<AbandonedDevice>;
    std::lock_guard lock(mutex);
    abandoned->push_back({thread, std::move(blocks)});
}

} // namespace

bool TALAudioOut::DeviceOpen() {
    TALAudioParamsHold hold(*FParams);
    return FParams->GetIsOpen();
}

bool TALAudioOut::HoldsPump() {
    TALAudioParamsHold hold(*FParams);
    return FParams->GetIsPump();
}

void TALAudioOut::OpenDevice(const TALWaveFormatExtensible *AWaveFormat) {
    if (!Enabled())
        return;
    if (DeviceOpen())
        CloseDevice(false);
    StoreWaveFormat(AWaveFormat);
    const uint32_t id = FDevice->GetDeviceID();
    const uint32_t flags = platform::CALLBACK_FUNCTION | platform::WAVE_ALLOWSYNC |
                           (id == platform::WAVE_MAPPER ? 0 : platform::WAVE_MAPPED);
    MMRESULT opened;
    MMRESULT paused = MMSYSERR_NOERROR;
    std::string cause; // of a failed pause
    TALWaveThread *failed = nullptr;
    {
        TALAudioParamsHold hold(*FParams);
        FParams->SetIsOpen(true);
        FWaveThread = platform::Create<TALWaveThread>(
            this, TALWaveProcessMessage(this, &TALAudioOut::WaveMessage));
        opened = platform::waveOutOpen(&HOut, id, &AWaveFormat->Format, &WaveOutProc,
                                       reinterpret_cast<uintptr_t>(FWaveThread), flags);
        if (opened == MMSYSERR_NOERROR) {
            paused = platform::waveOutPause(HOut);
            if (paused != MMSYSERR_NOERROR)
                cause = platform::WaveOutFailure(HOut);
        } else {
            // Nothing of a failed open stays behind: the next start opens afresh.
            FParams->SetIsOpen(false);
            std::swap(failed, FWaveThread);
            HOut = 0;
        }
    }
    if (opened != MMSYSERR_NOERROR) {
        platform::Free(failed);
        ReportError("Can't open audio device.", opened, platform::WaveOutOpenFailure());
    } else if (paused != MMSYSERR_NOERROR) {
        ReportError("Can't pause audio device.", paused, cause);
    }
}

void TALAudioOut::CloseDevice(bool ClearPump) {
    framework::LockSection stop = FLock->StopLock();
    HWAVEOUT handle;
    TALWaveThread *thread;
    {
        TALAudioParamsHold hold(*FParams);
        if (!FParams->GetIsOpen())
            return;
        FWaveThread->Lock();
        FWaveThread->ClearRecords();
        if (ClearPump)
            FParams->SetIsPump(false);
        FWaveThread->Unlock();
        FParams->SetIsOpen(false);
        handle = HOut;
        thread = FWaveThread;
    }
    // A freed output has no later close: it tries a few times, then closes all the same.
    const bool destroying = ComponentState().Contains(platform::csDestroying);
    const int attempts = destroying ? kDestroyResetAttempts : 1;
    MMRESULT reset = platform::waveOutReset(handle);
    for (int attempt = 1; attempt < attempts && reset != MMSYSERR_NOERROR; ++attempt)
        reset = platform::waveOutReset(handle);
    const std::string cause = reset != MMSYSERR_NOERROR ? platform::WaveOutFailure(handle) : "";
    if (reset != MMSYSERR_NOERROR && !destroying) {
        // The device may still read its blocks and call back: keep everything for a later
        // close rather than free what it uses.
        {
            TALAudioParamsHold hold(*FParams);
            FParams->SetIsOpen(true);
        }
        ReportError("Can't restart audio device.", reset, cause);
        return;
    }
    // The wave thread calls into this output: it ends before anything it uses goes away.
    thread->Terminate();
    std::vector<TALWaveBuffer *> blocks;
    MMRESULT closed;
    {
        TALAudioParamsHold hold(*FParams);
        blocks.swap(FParams->GetList());
        for (TALWaveBuffer *buffer : blocks)
            platform::waveOutUnprepareHeader(handle, &buffer->WaveHdr, kHeaderSize);
        closed = platform::waveOutClose(handle);
        HOut = 0;
        FWaveThread = nullptr;
    }
    if (closed == MMSYSERR_NOERROR) {
        for (TALWaveBuffer *buffer : blocks)
            delete buffer;
        platform::Free(thread);
    } else {
        AbandonDevice(thread, std::move(blocks));
    }
    if (reset != MMSYSERR_NOERROR)
        ReportError("Can't restart audio device.", reset, cause);
}

void TALAudioOut::WriteBuffer(const Ref<TALAudioBuffer> &ABuffer) {
    if (!Enabled())
        return;
    {
        TALAudioParamsHold hold(*FParams);
        // Without a device the block has nowhere to go: it is dropped, not kept.
        if (!FParams->GetIsOpen())
            return;
        auto *buffer = new TALWaveBuffer;
        buffer->Data = ABuffer;
        buffer->WaveHdr.lpData = reinterpret_cast<char *>(ABuffer->Modify());
        buffer->WaveHdr.dwBufferLength = ABuffer->GetByteSize();
        buffer->HOut = HOut;
        buffer->WaveHdr.dwUser = reinterpret_cast<uintptr_t>(buffer);
        platform::waveOutPrepareHeader(HOut, &buffer->WaveHdr, kHeaderSize);
        FParams->GetList().push_back(buffer);
        platform::waveOutWrite(HOut, &buffer->WaveHdr, kHeaderSize);
    }
    if (FStartResumed)
        return;
    FStartInterval += PrefillMilliseconds(ABuffer->GetSize(), ABuffer->GetSampleRate());
    if (FStartInterval > int64_t(PrefillInterval())) {
        ResumeDevice();
        FStartResumed = true;
    }
}

void TALAudioOut::BeginPrefill() {
    FStartResumed = false;
    FPaused = true;
    FStartInterval = 0;
    FShortFrameMillis = 0;
}

int64_t TALAudioOut::PrefillMilliseconds(uint64_t Frames, uint32_t Rate) {
    // Without a rate a block still counts, or the prefill would never end.
    if (Rate == 0)
        return 1;
    const uint64_t frameMillis = Frames * 1000;
    if (frameMillis >= Rate)
        return int64_t(frameMillis / Rate);
    // Blocks under a millisecond add up until they make whole ones.
    const uint64_t pending = FShortFrameMillis += frameMillis;
    const uint64_t whole = pending / Rate;
    FShortFrameMillis -= whole * Rate;
    return int64_t(whole);
}

void TALAudioOut::PauseDevice() {
    FPaused = true;
    TALAudioParamsHold hold(*FParams);
    if (FParams->GetIsOpen())
        platform::waveOutPause(HOut);
}

void TALAudioOut::ResumeDevice() {
    if (!Enabled() || !FPaused)
        return;
    MMRESULT result;
    std::string cause;
    {
        TALAudioParamsHold hold(*FParams);
        if (!FParams->GetIsOpen())
            return;
        FResumed = true;
        FPaused = false;
        result = platform::waveOutRestart(HOut);
        if (result != MMSYSERR_NOERROR)
            cause = platform::WaveOutFailure(HOut);
    }
    if (result != MMSYSERR_NOERROR)
        ReportError("Can't restart audio device.", result, cause);
    for (; FMissedPumps > 0; --FMissedPumps)
        FInputPin->MasterPump(this);
}

void TALAudioOut::RestartPrefill() {
    TALAudioParamsHold hold(*FParams);
    if (!FParams->GetIsOpen())
        return;
    BeginPrefill();
    platform::waveOutReset(HOut);
    platform::waveOutPause(HOut);
}

void TALAudioOut::WaveOutProc(HWAVEOUT hwo, uint32_t uMsg, uintptr_t dwInstance, uintptr_t dwParam1,
                              uintptr_t) {
    if (dwInstance)
        reinterpret_cast<TALWaveThread *>(dwInstance)
            ->PushRecord(uMsg, hwo, reinterpret_cast<WAVEHDR *>(dwParam1));
}

void TALAudioOut::WaveMessage(uint32_t uMsg, HWAVEOUT hwo, WAVEHDR *AWaveHdr) {
    if (uMsg == platform::WOM_DONE)
        WaveDone(hwo, AWaveHdr);
    else if (uMsg == platform::WOM_FAILED)
        WaveFailed(hwo);
}

void TALAudioOut::WaveFailed(HWAVEOUT hwo) {
    // A device closed since has nothing left to tell.
    if (!DeviceOpen())
        return;
    // The device plays on, but what it plays goes nowhere: the user learns why at once, in the
    // device's own words, not only at the next start.
    const std::string cause = platform::WaveOutFailure(hwo);
    if (!cause.empty())
        ReportError(cause, platform::MMSYSERR_ERROR);
}

void TALAudioOut::WaveDone(HWAVEOUT hwo, WAVEHDR *AWaveHdr) {
    {
        TALAudioParamsHold hold(*FParams);
        // A closing device's blocks are freed by the close.
        if (!FParams->GetIsOpen())
            return;
    }
    if (HoldsPump() || FClockOutputPin->IsConnected()) {
        if (FPaused)
            ++FMissedPumps;
        FClockOutputPin->Clock();
        if (HoldsPump())
            FInputPin->MasterPump(this);
    }
    {
        TALAudioParamsHold hold(*FParams);
        platform::waveOutUnprepareHeader(hwo, AWaveHdr, kHeaderSize);
        auto *buffer = reinterpret_cast<TALWaveBuffer *>(AWaveHdr->dwUser);
        std::vector<TALWaveBuffer *> &list = FParams->GetList();
        list.erase(std::remove(list.begin(), list.end(), buffer), list.end());
        delete buffer;
        if (FStopped && list.empty() && FNotifyThread)
            FNotifyThread->Notify();
    }
    ProcessQueue(true);
}

} // namespace audio
