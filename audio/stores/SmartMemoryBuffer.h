#pragma once

// The pooled memory store of the memory buffers.

#include "audio/stores/PooledBlock.h"
#include "audio/stores/PooledObject.h"
#include "audio/stores/SmartBuffer.h"

namespace audio {

/// Store holding one power-of-two block from the pool; its contents start undefined.
class TSLSmartMemoryBuffer : public TSLSmartBuffer, public PooledObject {
public:
    /// A block of RoundUpAllocationSize(ASize) bytes; raises EOutOfMemory above 2^30.
    explicit TSLSmartMemoryBuffer(std::uint64_t ASize);
    /// As above, then ASize bytes copied from Data when it is not null.
    TSLSmartMemoryBuffer(const void *Data, std::uint64_t ASize);
    /// A block as large as Other's; its bytes copied when Preserve.
    TSLSmartMemoryBuffer(const TSLSmartMemoryBuffer &Other, bool Preserve);

    TSLSmartBuffer *Clone(bool Preserve) override;
    std::uint8_t *GetRawData() const override { return FBlock.data(); }
    std::uint32_t AllocatedSize() const override { return FBlock.size(); }

    /// Gives the pool's free blocks back to the heap.
    static void ReleaseMemory();

private:
    PooledBlock FBlock;
};

} // namespace audio
