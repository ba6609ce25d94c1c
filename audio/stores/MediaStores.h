#pragma once

// Pooled stores of media and audio buffers.

#include "audio/stores/PooledBlock.h"
#include "audio/stores/PooledObject.h"
#include "audio/stores/SmartBuffer.h"

namespace audio {

/// Bytes of the wave format record at the start of every audio store.
inline constexpr std::uint32_t kWaveFormatBytes = 40;

/// Store whose data carries a time stamp; the stamp follows the data through every clone.
class TMLSmartMediaBuffer : public TSLSmartBuffer {
public:
    TMLSmartMediaBuffer() = default;
    /// A store taking Other's time data (nothing else).
    TMLSmartMediaBuffer(TMLSmartMediaBuffer &Other, bool Preserve);

    TSLSmartBuffer *Clone(bool Preserve) override;
    /// Copies the three time fields of AOther under this store's lock.
    virtual void SetTimeData(TMLSmartMediaBuffer &AOther);

    bool GetTimeStampAvailable() const {
        return FTimeStampAvailable.load(std::memory_order_relaxed);
    }
    void SetTimeStampAvailable(bool AValue) {
        FTimeStampAvailable.store(AValue, std::memory_order_relaxed);
    }
    std::int64_t GetTimeStampBegin();
    void SetTimeStampBegin(std::int64_t AValue);
    std::int64_t GetTimeStampEnd();
    void SetTimeStampEnd(std::int64_t AValue);

private:
    std::atomic<bool> FTimeStampAvailable{false};
    std::int64_t FTimeStampBegin = 0;
    std::int64_t FTimeStampEnd = 0;
};

/// Media store holding one pooled block that begins with the 40-byte wave format record.
class TALSmartAudioBuffer : public TMLSmartMediaBuffer, public PooledObject {
public:
    /// A block of RoundUpAllocationSize(ASize) bytes; raises EOutOfMemory above 2^30.
    explicit TALSmartAudioBuffer(std::uint64_t ASize);
    /// As above, then ASize bytes copied from Data when it is not null.
    TALSmartAudioBuffer(const void *Data, std::uint64_t ASize);
    /// A block as large as Other's with its time data; the whole block copied when Preserve,
    /// else only the wave format record.
    TALSmartAudioBuffer(TALSmartAudioBuffer &Other, bool Preserve);

    TSLSmartBuffer *Clone(bool Preserve) override;
    std::uint8_t *GetRawData() const override { return FBlock.data(); }
    std::uint32_t AllocatedSize() const override { return FBlock.size(); }

    /// Gives the pool's free blocks back to the heap.
    static void ReleaseMemory();

private:
    PooledBlock FBlock;
};

} // namespace audio
