#include "audio/generators/CommonGen.h"

#include "audio/generators/Waveforms.h"
#include "audio/samples/SampleKernels.h"
#include "audio/signal/SignalOperations.h"
#include "binders/Slots.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>
#include <limits>

namespace audio {

using framework::LockSection;

PLATFORM_DESCRIBE(TALCommonGen, .Property("AudioFormat", &TALCommonGen::AudioFormat,
                                          &TALCommonGen::SetAudioFormat)
                                    .Property("OutputPin", &TALCommonGen::OutputPin))

TALCommonGen::TALCommonGen(platform::TComponent *AOwner) : TSLBasicCommonGen(AOwner) {
    FAudioFormat = platform::Create<TALAudioFormat>(
        this, FLock, platform::TNotifyEvent(this, &TALCommonGen::AudioFormatChanged));
    FOutputPin = platform::Create<TALOWAudioSourcePin>(
        this, FLock, nullptr, TSLOperationEvent(this, &TALCommonGen::OutputPinOperation));
    // A notification that loops from the output back to the clock input is caught.
    FOutputPin->AddFunctionSource(FClockPin);
    FIntVarBuffer = NewWorkBuffer(FAudioFormat->GetBufferSize());
}

TALCommonGen::~TALCommonGen() {
    LockSection stop = FLock->StopLock();
    platform::Free(FOutputPin);
    platform::Free(FAudioFormat);
}

void TALCommonGen::SetAudioFormat(TALAudioFormat *AValue) {
    FAudioFormat->Assign(AValue);
}

framework::TOWSourcePin *TALCommonGen::GetOutputPin() {
    return FOutputPin;
}

int32_t TALCommonGen::GetBufferSize() {
    const uint32_t size = FAudioFormat->GetBufferSize();
    return static_cast<int32_t>(std::min<uint32_t>(size, std::numeric_limits<int32_t>::max()));
}

double TALCommonGen::GetSampleRate() {
    return FAudioFormat->GetSampleRate();
}

Ref<TSLBlockBuffer> TALCommonGen::NewWorkBuffer(uint64_t ASamples) {
    // A block too big to address gets no work buffer of its own size; filling it fails alike.
    const uint64_t bytes = 2 * ASamples;
    return TSLBlockBuffer::CreateSize(
        static_cast<uint32_t>(std::min<uint64_t>(bytes, std::numeric_limits<uint32_t>::max())));
}

void TALCommonGen::AudioFormatChanged(platform::TObject *) {
    LockSection hold = FLock->WriteLock();
    // The format reports its own construction before the field is set.
    if (FAudioFormat)
        FIntVarBuffer = NewWorkBuffer(FAudioFormat->GetBufferSize());
}

void TALCommonGen::StartOutput() {
    UpdateBufferSize(GetBufferSize());
    UpdateSampleRate(GetSampleRate());
    FOutputPin->Notify(
        platform::MakeRef<TOWStartWaveOperation>(FAudioFormat->GetWaveFormat(), false));
}

void TALCommonGen::SetupClock() {
    if (!FIsPump || FClockSource != framework::csInternal || FClockGen)
        return;
    // No clock while the rate or the block size leaves no positive interval.
    const std::optional<int64_t> interval = BlockInterval(GetSampleRate(), GetBufferSize());
    if (!interval)
        return;
    FClockGen = platform::Create<framework::TSLClockGen>(
        this, *interval, framework::TSLClockGenEvent(this, &TALCommonGen::ClockTick));
}

framework::TOWNotifyResult
TALCommonGen::OutputPinOperation(framework::TOWBasicPin *, const platform::TGUID *,
                                 const framework::OperationRef &Operation,
                                 framework::TOWNotifyState) {
    LockSection hold = FLock->WriteLock();
    if (!hold)
        return 0;
    if (const auto *start = framework::OperationAs<TOWStartSampleRateOperation>(Operation)) {
        // A stopped generator only takes the rate: pacing it would produce blocks although it was
        // never started.
        if (!FIsRunning) {
            UpdateSampleRate(start->Rate);
            return 0;
        }
        NegotiatePump();
        UpdateSampleRate(start->Rate);
        SetupClock();
    } else if (framework::OperationAs<framework::TOWStopOperation>(Operation)) {
        DoStop();
    } else if (const auto *pump =
                   framework::OperationAs<framework::TOWMasterPumpOperation>(Operation)) {
        SlavePump(pump->Pump, pump->OperationID());
    } else if (framework::OperationAs<framework::TOWQueryStreamOperation>(Operation) && !FEnabled) {
        FOutputPin->Notify(platform::MakeRef<framework::TOWIgnoreStreamOperation>());
    }
    return 0;
}

void TALCommonGen::GenerateBlock() {
    LockSection hold = FLock->WriteLock();
    if (!hold || FInStopping || !FIsRunning)
        return;
    Ref<TALAudioBuffer> buffer = TALAudioBuffer::CreateSizeEx(
        FAudioFormat->GetSampleRate(), FAudioFormat->GetBits(), FAudioFormat->GetChannels(),
        FAudioFormat->GetBufferSize(), FAudioFormat->GetChannelMask());
    bool send = true;
    bool stop = false;
    FillBuffer(buffer, send, stop);
    buffer->GetTimeStamp().SetTimeStampAvailable(false);
    if (send)
        FOutputPin->SubmitBuffer(buffer);
    if (stop)
        InternalStop();
}

void TALCommonGen::CopyToChannels(TSLBlockBuffer &AWork, TALAudioBuffer &ABuffer) {
    const int32_t frames = static_cast<int32_t>(ABuffer.GetSize());
    const uint32_t bits = ABuffer.GetSampleBitWidth();
    const auto step = static_cast<int32_t>(ABuffer.GetDataStep());
    // Frames the work buffer has no sample for stay silent.
    const int32_t n = std::min(frames, static_cast<int32_t>(AWork.GetSize() / 2));
    if (n < frames)
        ABuffer.Zero();
    const auto *mono = reinterpret_cast<const int16_t *>(AWork.Read());
    uint8_t *first = ABuffer.Write();
    for (uint32_t c = 0; c < ABuffer.GetChannels(); ++c) {
        uint8_t *dst = first + c * bits / 8;
        if (bits == 16)
            slots::integer::ippiCopy_16s_C1R(mono, 2, reinterpret_cast<int16_t *>(dst), step, 1, n);
        else
            ConvertSamples(reinterpret_cast<const uint8_t *>(mono), 16, 2, dst, bits, step, n);
    }
}

} // namespace audio
