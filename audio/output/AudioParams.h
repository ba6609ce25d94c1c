#pragma once

// The device state an output shares with its wave thread, under one lock.

#include "platform/rtl/Interfaces.h"
#include "platform/threads/CriticalSection.h"

#include <vector>

namespace audio {

class TALWaveBuffer;

/// The device state an audio output shares with its wave thread. The accessors do not lock;
/// callers hold Lock around every sequence that must be consistent.
class IALAudioParams : public virtual platform::IInterface {
public:
    virtual bool GetIsOpen() = 0;
    virtual void SetIsOpen(bool AValue) = 0;
    virtual bool GetIsPump() = 0;
    virtual void SetIsPump(bool AValue) = 0;
    /// The blocks the device still holds.
    virtual std::vector<TALWaveBuffer *> &GetList() = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

/// The device state: open, pump claim, the blocks the device holds, and a recursive lock.
class TALAudioParams : public platform::TInterfacedObject, public IALAudioParams {
public:
    bool GetIsOpen() override { return FIsOpen; }
    void SetIsOpen(bool AValue) override { FIsOpen = AValue; }
    bool GetIsPump() override { return FIsPump; }
    void SetIsPump(bool AValue) override { FIsPump = AValue; }
    std::vector<TALWaveBuffer *> &GetList() override { return FBufferList; }
    void Lock() override { FSection.Enter(); }
    void Unlock() override { FSection.Leave(); }

protected:
    bool FIsOpen = false;
    bool FIsPump = false;
    std::vector<TALWaveBuffer *> FBufferList;
    platform::TCriticalSection FSection;
};

/// Holds the device-state lock for a scope.
class TALAudioParamsHold {
public:
    explicit TALAudioParamsHold(IALAudioParams &AParams) : FParams(AParams) { FParams.Lock(); }
    ~TALAudioParamsHold() { FParams.Unlock(); }
    TALAudioParamsHold(const TALAudioParamsHold &) = delete;
    TALAudioParamsHold &operator=(const TALAudioParamsHold &) = delete;

private:
    IALAudioParams &FParams;
};

} // namespace audio
