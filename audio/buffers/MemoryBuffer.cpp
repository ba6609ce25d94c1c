#include "audio/buffers/MemoryBuffer.h"

namespace audio {

Ref<TSLMemoryBuffer> TSLMemoryBuffer::CreateSize(std::uint32_t ASize) {
    return platform::MakeRef<TSLMemoryBuffer>(new TSLSmartMemoryBuffer(ASize), ASize);
}

Ref<TSLMemoryBuffer> TSLMemoryBuffer::CreateEx(TSLMemoryBuffer &Other) {
    return platform::MakeRef<TSLMemoryBuffer>(Other.DataContainer(), Other.GetCharSize());
}

Ref<ISLData> TSLMemoryBuffer::MakeCopy() {
    return CreateEx(*this);
}

TSLSmartBuffer *TSLMemoryBuffer::NewDataContainer(std::uint32_t ASize) {
    return new TSLSmartMemoryBuffer(std::uint64_t(ASize) * GetElementSize());
}

void TSLMemoryBuffer::ChangeLength(std::uint64_t Size, bool PreserveData) {
    const std::uint32_t bytes = CheckedStoreSize(Size * GetElementSize());
    TSLSmartBuffer *store = DataContainer();
    const bool keepStore =
        Size == 0 || (PreserveData && Size < GetSize()) ||
        (PreserveData && store->SingleOwner() && store->AllocatedSize() >= bytes);
    if (!keepStore) {
        TSLSmartBuffer *fresh = NewDataContainer(std::uint32_t(Size));
        if (PreserveData)
            fresh->CopyFrom(*store);
        ExchangeContainer(fresh);
    }
    FCharSize = bytes;
    ContainerChanged();
}

void TSLLinearMemoryBuffer::Resize(std::uint32_t Size, bool PreserveData) {
    if (Size != GetSize() || Size == 0)
        ChangeLength(Size, PreserveData);
}

} // namespace audio
