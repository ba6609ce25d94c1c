#include "audio/output/AudioOut.h"

#include <algorithm>

namespace audio {

using platform::HWAVEOUT;
using platform::MMRESULT;
using platform::MMSYSERR_NOERROR;
using platform::WAVEHDR;

namespace {

constexpr uint32_t kHeaderSize = sizeof(WAVEHDR);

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
    TALWaveThread *failed = nullptr;
    {
        TALAudioParamsHold hold(*FParams);
        FParams->SetIsOpen(true);
        FWaveThread = platform::Create<TALWaveThread>(
            this, TALWaveProcessMessage(this, &TALAudioOut::WaveMessage));
        opened = platform::waveOutOpen(
            &HOut, id, reinterpret_cast<const platform::WAVEFORMATEX *>(AWaveFormat), &WaveOutProc,
            reinterpret_cast<uintptr_t>(FWaveThread), flags);
        if (opened == MMSYSERR_NOERROR) {
            paused = platform::waveOutPause(HOut);
        } else {
            // Nothing of a failed open stays behind: the next start opens afresh.
            FParams->SetIsOpen(false);
            std::swap(failed, FWaveThread);
            HOut = 0;
        }
    }
    if (opened != MMSYSERR_NOERROR) {
        platform::Free(failed);
        ReportError("Can't open audio device.", opened);
    } else if (paused != MMSYSERR_NOERROR) {
        ReportError("Can't pause audio device.", paused);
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
    const MMRESULT reset = platform::waveOutReset(handle);
    if (reset != MMSYSERR_NOERROR) {
        // The device may still read its blocks and call back: keep everything for a later
        // close rather than free what it uses.
        {
            TALAudioParamsHold hold(*FParams);
            FParams->SetIsOpen(true);
        }
        ReportError("Can't restart audio device.", reset);
        return;
    }
    thread->Terminate();
    {
        TALAudioParamsHold hold(*FParams);
        for (TALWaveBuffer *buffer : FParams->GetList()) {
            platform::waveOutUnprepareHeader(handle, &buffer->WaveHdr, kHeaderSize);
            delete buffer;
        }
        FParams->GetList().clear();
        platform::waveOutClose(handle);
        HOut = 0;
        FWaveThread = nullptr;
    }
    platform::Free(thread);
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
    const uint32_t rate = ABuffer->GetSampleRate();
    const uint64_t milliseconds = rate ? uint64_t(ABuffer->GetSize()) * 1000 / rate : 0;
    // A block shorter than a millisecond still counts one, or the prefill would never end.
    FStartInterval += std::max<uint64_t>(milliseconds, 1);
    if (FStartInterval > int64_t(PrefillInterval())) {
        ResumeDevice();
        FStartResumed = true;
    }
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
    {
        TALAudioParamsHold hold(*FParams);
        if (!FParams->GetIsOpen())
            return;
        FResumed = true;
        FPaused = false;
        result = platform::waveOutRestart(HOut);
    }
    if (result != MMSYSERR_NOERROR)
        ReportError("Can't restart audio device.", result);
    for (; FMissedPumps > 0; --FMissedPumps)
        FInputPin->MasterPump(this);
}

void TALAudioOut::RestartPrefill() {
    TALAudioParamsHold hold(*FParams);
    if (!FParams->GetIsOpen())
        return;
    FStartResumed = false;
    FPaused = true;
    FStartInterval = 0;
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
