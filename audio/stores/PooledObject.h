#pragma once

// The base of objects whose memory comes from the buffer pool.

#include "audio/stores/BufferPool.h"

#include <cstddef>
#include <new>

namespace audio {

/// Mixin that places the objects of a class in pool memory keyed by their own size, so a steady
/// stream of stores recycles their objects as well as their blocks.
class PooledObject {
public:
    static void *operator new(std::size_t size) { return PoolAllocate(std::uint32_t(size)); }
    static void operator delete(void *object, std::size_t size) {
        PoolDeallocate(object, std::uint32_t(size));
    }
};

} // namespace audio
