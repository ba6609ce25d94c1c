#include "audio/stores/MediaStores.h"

#include "audio/stores/BufferPool.h"

#include <algorithm>
#include <cstring>

namespace audio {

// The new store is not shared yet: copying takes only the source's lock, so two stores' locks
// are never held in both orders.
TMLSmartMediaBuffer::TMLSmartMediaBuffer(TMLSmartMediaBuffer &Other, bool)
    : FTimeStampAvailable(Other.GetTimeStampAvailable()),
      FTimeStampBegin(Other.GetTimeStampBegin()), FTimeStampEnd(Other.GetTimeStampEnd()) {}

TSLSmartBuffer *TMLSmartMediaBuffer::Clone(bool Preserve) {
    std::lock_guard guard(FCriticalSection);
    return new TMLSmartMediaBuffer(*this, Preserve);
}

void TMLSmartMediaBuffer::SetTimeData(TMLSmartMediaBuffer &AOther) {
    const bool available = AOther.GetTimeStampAvailable();
    const std::int64_t begin = AOther.GetTimeStampBegin();
    const std::int64_t end = AOther.GetTimeStampEnd();
    std::lock_guard guard(FCriticalSection);
    FTimeStampAvailable = available;
    FTimeStampBegin = begin;
    FTimeStampEnd = end;
}

std::int64_t TMLSmartMediaBuffer::GetTimeStampBegin() {
    std::lock_guard guard(FCriticalSection);
    return FTimeStampBegin;
}

void TMLSmartMediaBuffer::SetTimeStampBegin(std::int64_t AValue) {
    std::lock_guard guard(FCriticalSection);
    FTimeStampBegin = AValue;
}

std::int64_t TMLSmartMediaBuffer::GetTimeStampEnd() {
    std::lock_guard guard(FCriticalSection);
    return FTimeStampEnd;
}

void TMLSmartMediaBuffer::SetTimeStampEnd(std::int64_t AValue) {
    std::lock_guard guard(FCriticalSection);
    FTimeStampEnd = AValue;
}

TALSmartAudioBuffer::TALSmartAudioBuffer(std::uint64_t ASize) : FBlock(ASize) {}

TALSmartAudioBuffer::TALSmartAudioBuffer(const void *Data, std::uint64_t ASize) : FBlock(ASize) {
    if (Data && ASize > 0)
        std::memcpy(FBlock.data(), Data, std::size_t(ASize));
}

TALSmartAudioBuffer::TALSmartAudioBuffer(TALSmartAudioBuffer &Other, bool Preserve)
    : TMLSmartMediaBuffer(Other, Preserve), FBlock(Other.AllocatedSize()) {
    std::memcpy(FBlock.data(), Other.GetRawData(),
                Preserve ? FBlock.size() : std::min(kWaveFormatBytes, FBlock.size()));
}

TSLSmartBuffer *TALSmartAudioBuffer::Clone(bool Preserve) {
    std::lock_guard guard(FCriticalSection);
    return new TALSmartAudioBuffer(*this, Preserve);
}

void TALSmartAudioBuffer::ReleaseMemory() {
    ReleasePoolMemory();
}

} // namespace audio
