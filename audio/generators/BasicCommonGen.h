#pragma once

// The base of every component that produces blocks on its own: on/off state, pump negotiation,
// start and stop sequences, the interval clock that paces it, enable and clock inputs.

#include "framework/components/LPComponent.h"
#include "framework/handoff/MainThreadNotify.h"
#include "framework/pins/stream/SourcePin.h"
#include "framework/stdtypes/ClockPins.h"
#include "framework/stdtypes/ValueSinkPins.h"
#include "framework/threads/ClockGen.h"

#include <cstdint>

namespace framework {
PLATFORM_DESCRIBE_ENUM(TSLClockSource, csInternal, csExternal)
} // namespace framework

namespace audio {

/// A component that produces a stream of blocks: it decides who paces the chain, starts and
/// stops the stream and owns the interval clock that paces it when it is the pump. What a block
/// is, how big and how fast, a descendant says.
class TSLBasicCommonGen : public framework::TLPComponent {
    PLATFORM_CLASS(framework::TLPComponent)
public:
    explicit TSLBasicCommonGen(platform::TComponent *AOwner);
    ~TSLBasicCommonGen() override;
    /// Frees the clock and stops while every virtual still dispatches.
    void BeforeDestruction() override;
    /// Starts when enabled.
    void StartUp() override;

    /// Enabled := True.
    void Start() { SetEnabled(true); }
    /// Enabled := False.
    void Stop() { SetEnabled(false); }
    /// One block when the clock comes from outside; nothing otherwise.
    void Pump();

    /// Whether the generator runs (or will, once started up).
    bool Enabled() const;
    /// True starts the generator, False stops it; an unchanged value does nothing.
    void SetEnabled(bool AValue);
    /// Where the pacing clock comes from.
    framework::TSLClockSource ClockSource() const;
    /// Changes the pacing of a running generator at once.
    void SetClockSource(framework::TSLClockSource AValue);
    /// Priority offered in the pump negotiation.
    int32_t PumpPriority() const { return FPumpPriority; }
    void SetPumpPriority(int32_t AValue) { FPumpPriority = AValue; }
    /// Called after every stop.
    platform::TNotifyEvent OnStop() const { return FOnStop; }
    void SetOnStop(platform::TNotifyEvent AValue) { FOnStop = AValue; }
    /// A Boolean arriving here sets Enabled.
    framework::TOWBoolSinkPin *EnablePin() const { return FEnablePin; }
    /// External clock input.
    framework::TOWClockSinkPin *ClockPin() const { return FClockPin; }

protected:
    /// The pin pump requests, starts and stops go out on.
    virtual framework::TOWSourcePin *GetOutputPin() = 0;
    /// Marks the generator running and negotiates who pumps.
    virtual void NegotiatePump();
    /// Announces the stream on the output.
    virtual void StartOutput() = 0;
    /// The start sequence.
    virtual void DoStart();
    /// The stop sequence; leaves Enabled False.
    virtual void DoStop();
    /// Creates the interval clock when the generator paces itself.
    virtual void SetupClock() = 0;
    /// Starts when CanStart allows it.
    virtual void RequestStart();
    /// Samples per block.
    virtual int32_t GetBufferSize() { return 1; }
    /// Samples per second.
    virtual double GetSampleRate() = 0;
    /// Whether a start may go ahead.
    virtual bool CanStart() { return true; }
    /// Produces and sends one block.
    virtual void GenerateBlock() = 0;

    /// Ends the interval clock (never call it on the clock's own thread).
    void FreeClock();
    /// One block for the master pump APump when it is ours and the request is new.
    void SlavePump(platform::TObject *APump, uint32_t AOperationID);
    /// A stop asked for by the block production.
    void InternalStop();
    /// The clock's event: one block; nothing it raises may end the clock thread.
    void ClockTick();

    framework::TOWBoolSinkPin *FEnablePin = nullptr;
    framework::TOWClockSinkPin *FClockPin = nullptr;
    bool FIsRunning = false;
    uint32_t FLastOperationID = 0;
    bool FFirstRequest = false;
    bool FIsPump = false;
    platform::TObject *FMasterPump = nullptr;
    bool FInStopping = false;
    double FPumpRate = 0;
    bool FEnabled = true;
    int32_t FPumpPriority = 0;
    platform::TNotifyEvent FOnStop;
    framework::TSLClockGen *FClockGen = nullptr;
    framework::TSLMainThreadNotify *FStopNotify = nullptr;
    framework::TSLClockSource FClockSource = framework::csInternal;

private:
    /// Steps 2 to 4 of the negotiation: who pumps, without marking the generator running.
    void NegotiatePumpOwner();
    void EnablePinChanged(framework::TOWPin *Sender, bool AValue);
    void ClockPinClock(framework::TOWPin *Sender);
    framework::TOWNotifyResult ClockPinNotification(framework::TOWBasicPin *Sender,
                                                    const platform::TGUID *DataTypeID,
                                                    const framework::OperationRef &Operation,
                                                    framework::TOWNotifyState State);
    void StopNotified(platform::TObject *Sender);
    /// Tells the clock source whether ticks are wanted.
    void SendClockNeeded(bool AEnabled);
    /// FEnabled, stored where a getter on another thread reads it safely.
    void StoreEnabled(bool AValue);
};

} // namespace audio
