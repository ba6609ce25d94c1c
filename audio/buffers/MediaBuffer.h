#pragma once

// The media buffer: a generic buffer with a time stamp.

#include "audio/buffers/GenericBuffer.h"
#include "audio/stores/MediaStores.h"

namespace audio {

class TMLMediaBuffer;
/// Interface of buffers whose data carries a time stamp (one implementing class family).
using IMLMediaBuffer = TMLMediaBuffer;

/// The time stamp of a media buffer's data, read and written straight through to its store, so
/// every buffer on one store sees the same stamp.
class TMLTimeStamp {
public:
    explicit TMLTimeStamp(TMLMediaBuffer &AIntBuffer) : FIntBuffer(AIntBuffer) {}

    bool GetTimeStampAvailable() const;
    void SetTimeStampAvailable(bool AValue);
    std::int64_t GetTimeStampBegin() const;
    void SetTimeStampBegin(std::int64_t AValue);
    std::int64_t GetTimeStampEnd() const;
    void SetTimeStampEnd(std::int64_t AValue);

private:
    TMLSmartMediaBuffer &Store() const;
    TMLMediaBuffer &FIntBuffer;
};

/// Generic buffer over a media store.
class TMLMediaBuffer : public TSLGenericBuffer {
public:
    /// Attaches to a media store; raises the interface-cast error for any other store.
    TMLMediaBuffer(TSLSmartBuffer *ADataContainer, std::uint64_t ASize);

    TMLTimeStamp &GetTimeStamp() { return FTimeStamp; }
    /// Takes over another media buffer's store; raises the interface-cast error for a buffer on
    /// another kind of store.
    void Assign(const Ref<ISLDataBuffer> &OtherBuffer) override;

private:
    TMLTimeStamp FTimeStamp{*this};
};

} // namespace audio
