#include "audio/buffers/GenericBuffer.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

#include <cstring>

namespace audio {

void RaiseIntfCastError() {
    throw platform::EIntfCastError("Interface not supported");
}

TSLGenericBuffer &GenericBufferOf(const Ref<ISLData> &Other) {
    auto *buffer = Other ? dynamic_cast<TSLGenericBuffer *>(Other->GetInstance()) : nullptr;
    if (!buffer)
        RaiseIntfCastError();
    return *buffer;
}

void RaiseRangeError(const char *text, std::int64_t index) {
    throw platform::ERangeError(platform::Format(text, {index}));
}

bool TSLSequenceStamp::GetBufferNumberAvailable() const {
    return FIntBuffer.DataContainer()->GetBufferNumberAvailable();
}
void TSLSequenceStamp::SetBufferNumberAvailable(bool AValue) {
    FIntBuffer.DataContainer()->SetBufferNumberAvailable(AValue);
}
std::int64_t TSLSequenceStamp::GetBufferNumber() const {
    return FIntBuffer.DataContainer()->GetBufferNumber();
}
void TSLSequenceStamp::SetBufferNumber(std::int64_t AValue) {
    FIntBuffer.DataContainer()->SetBufferNumber(AValue);
}

TSLGenericBuffer::TSLGenericBuffer(TSLSmartBuffer *ADataContainer, std::uint64_t ASize)
    : FCharSize(CheckedStoreSize(ASize)), pDataContainer(ADataContainer) {
    pDataContainer->AddReff(true);
}

TSLGenericBuffer::~TSLGenericBuffer() {
    if (pDataContainer)
        pDataContainer->RemoveReff(FOwnsData);
    pDataContainer = nullptr;
}

void TSLGenericBuffer::AfterConstruction() {
    TSLBasicBuffer::AfterConstruction();
    ContainerChanged();
}

Ref<TSLGenericBuffer> TSLGenericBuffer::CreateEx(TSLGenericBuffer &Other) {
    return platform::MakeRef<TSLGenericBuffer>(Other.pDataContainer, Other.FCharSize);
}

Ref<TSLGenericBuffer> TSLGenericBuffer::CreateUniversal(const Ref<ISLData> &Other) {
    return CreateEx(GenericBufferOf(Other));
}

Ref<TSLGenericBuffer> TSLGenericBuffer::CreateCopy(const Ref<ISLGenericBuffer> &Other) {
    return CreateUniversal(Other);
}

Ref<ISLData> TSLGenericBuffer::MakeCopy() {
    return CreateEx(*this);
}

void TSLGenericBuffer::ContainerChanged() {
    FDataPtr = pDataContainer->GetRawData();
}

void TSLGenericBuffer::ExchangeContainer(TSLSmartBuffer *NewStore) {
    TSLSmartBuffer *old = pDataContainer;
    NewStore->AddReff(FOwnsData);
    SetDataContainer(NewStore);
    old->RemoveReff(FOwnsData);
}

bool TSLGenericBuffer::MakeUnique(bool PreserveData) {
    if (pDataContainer->SingleOwner())
        return false;
    // The clone runs while this buffer is still attached, so the old store cannot vanish.
    ExchangeContainer(pDataContainer->Clone(PreserveData));
    ContainerChanged();
    return true;
}

std::uint8_t *TSLGenericBuffer::ByteWrite() {
    Unique(false);
    return FDataPtr;
}

std::uint8_t *TSLGenericBuffer::ByteModify() {
    Unique(true);
    return FDataPtr;
}

void TSLGenericBuffer::RemoveOwnerShip() {
    if (!FOwnsData)
        return;
    pDataContainer->RemoveOwnerShip();
    FOwnsData = false;
}

void TSLGenericBuffer::Assign(const Ref<ISLDataBuffer> &OtherBuffer) {
    if (!OtherBuffer)
        RaiseIntfCastError();
    TSLGenericBuffer &other = *OtherBuffer;
    if (&other != this && other.pDataContainer != pDataContainer)
        ExchangeContainer(other.pDataContainer);
    // The pointer is derived from the store, never copied: the other buffer may view its store
    // at an offset (an audio buffer points past its header).
    FCharSize = other.FCharSize;
    ContainerChanged();
}

bool TSLGenericBuffer::IsEqual(const Ref<ISLDataBuffer> &Other) {
    if (!Other || Other->GetByteSize() != GetByteSize())
        return false;
    HeldRead<std::uint8_t> theirs(*Other);
    return GetByteSize() == 0 || std::memcmp(ByteRead(), theirs.get(), GetByteSize()) == 0;
}

} // namespace audio
