#include "audio/output/AudioOut.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Reader.h"
#include "platform/ui/Application.h"
#include "platform/ui/MainThread.h"

#include <cstdio>

namespace audio {

PLATFORM_DESCRIBE(TALAudioOut,
                  .Property("Device", &TALAudioOut::Device, &TALAudioOut::SetDevice)
                      .Property("OnError", &TALAudioOut::OnError, &TALAudioOut::SetOnError)
                      .Property("OnWarning", &TALAudioOut::OnWarning, &TALAudioOut::SetOnWarning)
                      .Property("PrefillInterval", &TALAudioOut::PrefillInterval,
                                &TALAudioOut::SetPrefillInterval)
                      .Default(300u))

TALAudioOut::TALAudioOut(platform::TComponent *AOwner)
    : TALBasicAudioOut(AOwner), FParams(platform::MakeRef<TALAudioParams>()) {
    if (!ComponentState().Contains(platform::csDesigning)) {
        FProcessNotify = new framework::TSLMainThreadNotify(
            platform::TNotifyEvent(this, &TALAudioOut::ProcessNotified));
        FErrorNotify = new framework::TSLMainThreadNotify(
            platform::TNotifyEvent(this, &TALAudioOut::ErrorNotified));
        FNotifyThread = platform::Create<framework::TSLNotifyThread>(
            this, framework::TSLNotifyThreadEvent(this, &TALAudioOut::NotifyThreadRun));
    }
    FDevice = new TALAudioOutDevice(this, Lock(),
                                    TALDeviceWarningEvent(this, &TALAudioOut::ReportWarning));
    FBufferQueue = new framework::TSLOperationList(FLock);
}

TALAudioOut::~TALAudioOut() {
    framework::LockSection stop = FLock->StopLock();
    platform::FreeAndNil(FNotifyThread);
    delete FProcessNotify;
    delete FErrorNotify;
    delete FBufferQueue;
    delete FDevice;
}

void TALAudioOut::BeforeDestruction() {
    framework::LockSection stop = FLock->StopLock();
    TALBasicAudioOut::BeforeDestruction();
    FInputPin->Disconnect();
    CloseDevice(true);
}

void TALAudioOut::DefineProperties(platform::TFiler &Filer) {
    TALBasicAudioOut::DefineProperties(Filer);
    Filer.DefineProperty(
        "PreFillEnabled", [](platform::TReader &r) { r.ReadBoolean(); }, nullptr, false);
}

uint32_t TALAudioOut::PrefillInterval() const {
    return FLock->Getter(FPrefillInterval);
}

void TALAudioOut::SetPrefillInterval(uint32_t AValue) {
    FLock->Setter(FPrefillInterval, AValue);
}

void TALAudioOut::SetDevice(TALAudioOutDevice *AValue) {
    FDevice->Assign(AValue);
}

TSLErrorEvent TALAudioOut::OnError() const {
    return FLock->Getter(FOnError);
}

void TALAudioOut::SetOnError(TSLErrorEvent AValue) {
    framework::LockSection hold = FLock->WriteLock();
    FOnError = AValue;
}

TSLWarningEvent TALAudioOut::OnWarning() const {
    return FLock->Getter(FOnWarning);
}

void TALAudioOut::SetOnWarning(TSLWarningEvent AValue) {
    framework::LockSection hold = FLock->WriteLock();
    FOnWarning = AValue;
}

void TALAudioOut::ReportError(const std::string &ErrorText, uint32_t ErrorCode,
                              const std::string &Detail) {
    const std::string text = platform::Format("%s - %u - %x", {ErrorText, ErrorCode, ErrorCode});
    // The handler may belong to what is being freed with this output, and nothing may be
    // raised out of a destructor: the failure is only told.
    if (ComponentState().Contains(platform::csDestroying)) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    bool handled = false;
    const TSLErrorEvent handler = OnError();
    if (handler)
        handler(this, ErrorText, static_cast<int32_t>(ErrorCode), handled);
    if (handled)
        return;
    // The raised text stays as it is, for those who read it; the user learns the rest here.
    if (!Detail.empty())
        std::fprintf(stderr, "%s (%s)\n", text.c_str(), Detail.c_str());
    // Raised on a worker thread it would end in that thread's catch-all, unseen: the main
    // thread raises it instead, where the application shows it.
    if (FErrorNotify && !platform::IsMainThread()) {
        {
            std::lock_guard lock(FPendingErrorsMutex);
            FPendingErrors.push_back(text);
        }
        FErrorNotify->Notify();
        return;
    }
    throw platform::ESLException(text);
}

void TALAudioOut::ErrorNotified(platform::TObject *) {
    std::vector<std::string> errors;
    {
        std::lock_guard lock(FPendingErrorsMutex);
        errors.swap(FPendingErrors);
    }
    for (const std::string &text : errors)
        platform::RunHandler([&text] { throw platform::ESLException(text); });
}

void TALAudioOut::ReportWarning(const std::string &ErrorText, uint32_t ErrorCode) {
    const TSLWarningEvent handler = OnWarning();
    if (handler)
        handler(this, ErrorText, static_cast<int32_t>(ErrorCode));
}

void TALAudioOut::Flush() {
    ClearQueue();
    RestartPrefill();
}

void TALAudioOut::EnabledChanged() {
    TALBasicAudioOut::EnabledChanged();
    if (!FEnabled)
        return;
    BeginPrefill();
    if (FWaveFormat) {
        FResumed = false;
        OpenDevice(FWaveFormat);
        FStopped = false;
    } else {
        PauseDevice();
    }
}

void TALAudioOut::ProcessNotified(platform::TObject *) {
    ProcessQueue(false);
}

} // namespace audio
