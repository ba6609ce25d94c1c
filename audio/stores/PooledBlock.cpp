#include "audio/stores/PooledBlock.h"

#include "audio/stores/BufferPool.h"
#include "audio/stores/SmartBuffer.h"

namespace audio {

PooledBlock::PooledBlock(std::uint64_t request)
    : size_(RoundUpAllocationSize(CheckedStoreSize(request))),
      data_(static_cast<std::uint8_t *>(PoolAllocate(size_))) {}

PooledBlock::~PooledBlock() {
    if (data_)
        PoolDeallocate(data_, size_);
}

} // namespace audio
