#include "audio/stores/SmartMemoryBuffer.h"

#include "audio/stores/BufferPool.h"

#include <cstring>

namespace audio {

TSLSmartMemoryBuffer::TSLSmartMemoryBuffer(std::uint64_t ASize) : FBlock(ASize) {}

TSLSmartMemoryBuffer::TSLSmartMemoryBuffer(const void *Data, std::uint64_t ASize) : FBlock(ASize) {
    if (Data && ASize > 0)
        std::memcpy(FBlock.data(), Data, std::size_t(ASize));
}

TSLSmartMemoryBuffer::TSLSmartMemoryBuffer(const TSLSmartMemoryBuffer &Other, bool Preserve)
    : FBlock(Other.AllocatedSize()) {
    if (Preserve)
        std::memcpy(FBlock.data(), Other.GetRawData(), FBlock.size());
}

TSLSmartBuffer *TSLSmartMemoryBuffer::Clone(bool Preserve) {
    return new TSLSmartMemoryBuffer(*this, Preserve);
}

void TSLSmartMemoryBuffer::ReleaseMemory() {
    ReleasePoolMemory();
}

} // namespace audio
