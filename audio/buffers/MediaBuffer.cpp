#include "audio/buffers/MediaBuffer.h"

namespace audio {

namespace {

TSLSmartBuffer *RequireMediaStore(TSLSmartBuffer *store) {
    if (!dynamic_cast<TMLSmartMediaBuffer *>(store))
        RaiseIntfCastError();
    return store;
}

} // namespace

TMLSmartMediaBuffer &TMLTimeStamp::Store() const {
    return static_cast<TMLSmartMediaBuffer &>(*FIntBuffer.DataContainer());
}

bool TMLTimeStamp::GetTimeStampAvailable() const {
    return Store().GetTimeStampAvailable();
}
void TMLTimeStamp::SetTimeStampAvailable(bool AValue) {
    Store().SetTimeStampAvailable(AValue);
}
std::int64_t TMLTimeStamp::GetTimeStampBegin() const {
    return Store().GetTimeStampBegin();
}
void TMLTimeStamp::SetTimeStampBegin(std::int64_t AValue) {
    Store().SetTimeStampBegin(AValue);
}
std::int64_t TMLTimeStamp::GetTimeStampEnd() const {
    return Store().GetTimeStampEnd();
}
void TMLTimeStamp::SetTimeStampEnd(std::int64_t AValue) {
    Store().SetTimeStampEnd(AValue);
}

TMLMediaBuffer::TMLMediaBuffer(TSLSmartBuffer *ADataContainer, std::uint64_t ASize)
    : TSLGenericBuffer(RequireMediaStore(ADataContainer), ASize) {}

void TMLMediaBuffer::Assign(const Ref<ISLDataBuffer> &OtherBuffer) {
    if (!OtherBuffer)
        RaiseIntfCastError();
    RequireMediaStore(OtherBuffer->DataContainer());
    TSLGenericBuffer::Assign(OtherBuffer);
}

} // namespace audio
