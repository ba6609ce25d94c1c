#include "audio/output/AudioOut.h"

#include "audio/pins/StartWaveOperation.h"
#include "audio/signal/SignalOperations.h"

namespace audio {

using framework::OperationRef;
using framework::TOWNotifyOperation;

namespace {

bool CountsAsPending(const TOWNotifyOperation &operation) {
    return operation.Is<TOWStartWaveOperation>() || operation.Is<framework::TOWStopOperation>();
}

} // namespace

framework::TOWNotifyResult TALAudioOut::InputPinOperation(framework::TOWBasicPin *,
                                                          const platform::TGUID *,
                                                          const OperationRef &Operation,
                                                          framework::TOWNotifyState) {
    framework::LockSection hold = FLock->WriteLock();
    if (!hold || !Operation)
        return 0;
    TOWNotifyOperation &operation = *Operation->Instance();
    if (operation.Is<TOWSLResumeOperation>()) {
        ResumeDevice();
    } else if (operation.Is<framework::TOWFlushStreamOperation>()) {
        Flush();
    } else if (Enabled()) {
        if (operation.Is<framework::TOWStopOperation>()) {
            ++FStopping;
            // A stream that ends before the prefill is played rather than held back.
            if (!FStartResumed && FPaused) {
                ResumeDevice();
                FStartResumed = true;
            }
        } else if (operation.Is<TOWStartWaveOperation>()) {
            ++FStopping;
        }
        FBufferQueue->Push(Operation, false);
    } else if (auto *start = dynamic_cast<TOWStartWaveOperation *>(&operation)) {
        StoreWaveFormat(&start->WaveFormat);
    } else if (operation.Is<framework::TOWStopOperation>()) {
        ClearWaveFormat();
    }
    if (!(FResumed && FStartResumed))
        ProcessQueue(false);
    FParams->Lock();
    const bool drain = FStopping > 0 || FParams->GetList().size() <= 1;
    FParams->Unlock();
    if (drain)
        ProcessQueue(false);
    return 0;
}

void TALAudioOut::ProcessQueue(bool OnWaveThread) {
    framework::LockSection hold = FLock->WriteLock();
    if (!hold)
        return;
    while (OperationRef operation = FBufferQueue->Pop())
        if (!ProcessOperation(operation, OnWaveThread))
            break;
}

bool TALAudioOut::ProcessOperation(const OperationRef &Operation, bool OnWaveThread) {
    framework::LockSection hold = FLock->WriteLock();
    if (!hold)
        return false;
    TOWNotifyOperation &operation = *Operation->Instance();
    if (auto *start = dynamic_cast<TOWStartWaveOperation *>(&operation)) {
        const bool open = DeviceOpen();
        // Reopening waits for the wave thread, so it never runs there: the start goes back
        // untouched and the main thread takes the queue on.
        if (open && FStopped && OnWaveThread) {
            FBufferQueue->PushBack(Operation);
            if (FProcessNotify)
                FProcessNotify->Notify();
            return false;
        }
        --FStopping;
        BeginPrefill();
        if (open && !FStopped)
            return false;
        FResumed = false;
        OpenDevice(&start->WaveFormat);
        FStopped = false;
    } else if (operation.Is<framework::TOWStartPumpOperation>()) {
        if (HoldsPump() && FMasterPumping->FEnabled) {
            FInputPin->MasterPump(this);
            if (PrefillInterval() > 0)
                FInputPin->MasterPump(this);
        }
    } else if (operation.Is<framework::TOWStopOperation>()) {
        --FStopping;
        FStopped = true;
        if (!operation.Is<framework::TOWEndStopOperation>() && FNotifyThread)
            FNotifyThread->Notify();
    } else if (operation.Is<TOWSLPauseOperation>()) {
        PauseDevice();
    } else if (auto *request = dynamic_cast<framework::TOWPumpRequestOperation *>(&operation)) {
        if (FMasterPumping->FEnabled)
            ProbePump(*request);
    } else if (auto *supplied = dynamic_cast<TOWSuppliedBufferOperation *>(&operation)) {
        WriteBuffer(TALAudioBuffer::CreateUniversal(supplied->Buffer));
        if (FMasterPumping->FEnabled && !FStartResumed)
            FInputPin->MasterPump(this);
    }
    return true;
}

void TALAudioOut::ClearQueue() {
    framework::LockSection hold = FLock->WriteLock();
    if (!hold)
        return;
    while (OperationRef operation = FBufferQueue->Pop())
        if (CountsAsPending(*operation->Instance()))
            --FStopping;
}

void TALAudioOut::ProbePump(framework::TOWPumpRequestOperation &ARequest) {
    if (ARequest.PumpType == framework::ptHardware &&
        ARequest.PumpPriority >= FMasterPumping->FPriority)
        return;
    TALWaveFormatExtensible probe{};
    probe.Format = {kWaveFormatExtensible, 1, 11025, 22050, 2, 16, kWaveFormatExtraBytes};
    probe.wValidBitsPerSample = 16;
    probe.dwChannelMask = 1;
    probe.SubFormat = kSubFormatPcm;
    const uint32_t id = FDevice->GetDeviceID();
    const uint32_t flags = platform::CALLBACK_FUNCTION | platform::WAVE_ALLOWSYNC |
                           (id == platform::WAVE_MAPPER ? 0 : platform::WAVE_MAPPED);
    platform::HWAVEOUT handle = 0;
    const bool claimed =
        platform::waveOutOpen(&handle, id, reinterpret_cast<platform::WAVEFORMATEX *>(&probe),
                              &WaveOutProc, 0, flags) == platform::MMSYSERR_NOERROR;
    if (claimed) {
        ARequest.Pump = this;
        ARequest.PumpPriority = FMasterPumping->FPriority;
        ARequest.PumpType = framework::ptHardware;
    }
    FParams->Lock();
    FParams->SetIsPump(claimed);
    FParams->Unlock();
    if (claimed)
        platform::waveOutClose(handle);
}

} // namespace audio
