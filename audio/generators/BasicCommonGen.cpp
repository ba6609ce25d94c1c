#include "audio/generators/BasicCommonGen.h"

#include "framework/operations/StandardOperations.h"
#include "platform/rtl/ClassBuilder.h"

#include <mutex>

namespace audio {

using framework::LockSection;

PLATFORM_DESCRIBE(TSLBasicCommonGen,
                  .Property("ClockPin", &TSLBasicCommonGen::ClockPin)
                      .Property("ClockSource", &TSLBasicCommonGen::ClockSource,
                                &TSLBasicCommonGen::SetClockSource)
                      .Default(framework::csInternal)
                      .Property("EnablePin", &TSLBasicCommonGen::EnablePin)
                      .Property("Enabled", &TSLBasicCommonGen::Enabled,
                                &TSLBasicCommonGen::SetEnabled)
                      .Default(true)
                      .Property("OnStop", &TSLBasicCommonGen::OnStop, &TSLBasicCommonGen::SetOnStop)
                      .Property("PumpPriority", &TSLBasicCommonGen::PumpPriority,
                                &TSLBasicCommonGen::SetPumpPriority)
                      .Default(0))

TSLBasicCommonGen::TSLBasicCommonGen(platform::TComponent *AOwner)
    : framework::TLPComponent(AOwner) {
    FStopNotify = new framework::TSLMainThreadNotify(
        platform::TNotifyEvent(this, &TSLBasicCommonGen::StopNotified));
    FEnablePin = platform::Create<framework::TOWBoolSinkPin>(
        this, framework::TOWBoolSinkPin::ChangeEvent(this, &TSLBasicCommonGen::EnablePinChanged),
        nullptr, FLock);
    FClockPin = platform::Create<framework::TOWClockSinkPin>(
        this, framework::TOWClockEvent(this, &TSLBasicCommonGen::ClockPinClock),
        framework::TOWClockPinNotificationEvent(this, &TSLBasicCommonGen::ClockPinNotification),
        nullptr, FLock);
}

TSLBasicCommonGen::~TSLBasicCommonGen() {
    LockSection stop = FLock->StopLock();
    platform::Free(FClockPin);
    platform::Free(FEnablePin);
    delete FStopNotify;
}

void TSLBasicCommonGen::BeforeDestruction() {
    {
        LockSection stop = FLock->StopLock();
        FreeClock();
        DoStop();
    }
    framework::TLPComponent::BeforeDestruction();
}

void TSLBasicCommonGen::StartUp() {
    framework::TLPComponent::StartUp();
    if (Enabled())
        RequestStart();
}

void TSLBasicCommonGen::Pump() {
    if (ClockSource() == framework::csExternal)
        GenerateBlock();
}

bool TSLBasicCommonGen::Enabled() const {
    return FLock->Getter(FEnabled);
}

void TSLBasicCommonGen::StoreEnabled(bool AValue) {
    std::lock_guard guard(FLock->Instance().InternalSection());
    FEnabled = AValue;
}

void TSLBasicCommonGen::SetEnabled(bool AValue) {
    LockSection hold = FLock->WriteLock();
    {
        std::lock_guard guard(FLock->Instance().InternalSection());
        if (FEnabled == AValue)
            return;
        FEnabled = AValue;
    }
    if (!AValue)
        DoStop();
    else if (!ComponentState().Contains(platform::csDesigning))
        RequestStart();
}

framework::TSLClockSource TSLBasicCommonGen::ClockSource() const {
    return FLock->Getter(FClockSource);
}

void TSLBasicCommonGen::SetClockSource(framework::TSLClockSource AValue) {
    LockSection hold = FLock->WriteLock();
    if (ClockSource() == AValue)
        return;
    const bool running = FIsRunning;
    if (running && FClockSource == framework::csInternal)
        FreeClock();
    {
        std::lock_guard guard(FLock->Instance().InternalSection());
        FClockSource = AValue;
    }
    // A stopped generator only records the source: pacing it would produce blocks although
    // it was never started.
    if (!running)
        return;
    NegotiatePump();
    SetupClock();
}

void TSLBasicCommonGen::NegotiatePump() {
    LockSection hold = FLock->WriteLock();
    if (!hold)
        return;
    FIsRunning = true;
    NegotiatePumpOwner();
}

void TSLBasicCommonGen::NegotiatePumpOwner() {
    if (FClockSource == framework::csExternal) {
        FIsPump = true;
        return;
    }
    const auto request = platform::MakeRef<framework::TOWPumpRequestOperation>(
        this, framework::ptMaster, FPumpPriority,
        static_cast<float>(GetSampleRate() / GetBufferSize()));
    GetOutputPin()->Notify(request);
    if (request->Pump == this) {
        FPumpRate = request->DesiredRate;
        FIsPump = true;
    } else {
        FIsPump = false;
        FMasterPump = request->Pump;
    }
}

void TSLBasicCommonGen::RequestStart() {
    LockSection hold = FLock->WriteLock();
    if (!hold || !CanStart())
        return;
    FFirstRequest = true;
    NegotiatePumpOwner();
    DoStart();
}

void TSLBasicCommonGen::DoStart() {
    LockSection hold = FLock->WriteLock();
    if (!hold)
        return;
    FFirstRequest = true;
    FInStopping = false;
    NegotiatePump();
    StartOutput();
    FIsRunning = true;
    if (FClockSource == framework::csInternal && !FIsPump)
        GetOutputPin()->Notify(platform::MakeRef<framework::TOWStartPumpOperation>(FMasterPump));
    SetupClock();
    SendClockNeeded(true);
}

void TSLBasicCommonGen::DoStop() {
    LockSection stop = FLock->StopLock();
    FInStopping = false;
    // On the main thread the clock is freed right here; a stop on any other thread (the clock
    // thread among them) hands the freeing to the main thread.
    FStopNotify->Notify(false);
    FIsRunning = false;
    GetOutputPin()->Notify(platform::MakeRef<framework::TOWStopOperation>());
    StoreEnabled(false);
    FFirstRequest = true;
    SendClockNeeded(false);
    if (FOnStop)
        FOnStop(this);
}

void TSLBasicCommonGen::FreeClock() {
    LockSection stop = FLock->StopLock();
    if (FClockGen)
        platform::FreeAndNil(FClockGen);
}

void TSLBasicCommonGen::SlavePump(platform::TObject *APump, uint32_t AOperationID) {
    if (!FIsPump && APump == FMasterPump && (AOperationID != FLastOperationID || FFirstRequest))
        GenerateBlock();
    FFirstRequest = false;
    FLastOperationID = AOperationID;
}

void TSLBasicCommonGen::InternalStop() {
    FInStopping = true;
    DoStop();
}

void TSLBasicCommonGen::ClockTick() {
    try {
        GenerateBlock();
    } catch (...) {
        // Nobody on the clock thread could take the error; the next tick tries again.
    }
}

void TSLBasicCommonGen::EnablePinChanged(framework::TOWPin *, bool AValue) {
    SetEnabled(AValue);
}

void TSLBasicCommonGen::ClockPinClock(framework::TOWPin *) {
    LockSection hold = FLock->ReadLock();
    if (hold && FIsPump && FClockSource == framework::csExternal)
        GenerateBlock();
}

framework::TOWNotifyResult
TSLBasicCommonGen::ClockPinNotification(framework::TOWBasicPin *, const platform::TGUID *,
                                        const framework::OperationRef &Operation,
                                        framework::TOWNotifyState) {
    if (!framework::OperationAs<framework::TOWClockOperation>(Operation))
        SendClockNeeded(Enabled());
    return 0;
}

void TSLBasicCommonGen::StopNotified(platform::TObject *) {
    FreeClock();
}

void TSLBasicCommonGen::SendClockNeeded(bool AEnabled) {
    FClockPin->Notify(platform::MakeRef<framework::TOWClockNeededOperation>(AEnabled));
}

} // namespace audio
