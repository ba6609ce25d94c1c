#pragma once

// One aligned block of pooled memory, given back with the size it was taken with.

#include <cstdint>

namespace audio {

/// One 32-byte-aligned block of the pool, RoundUpAllocationSize(request) bytes, given back to
/// the pool with the size it was taken with.
class PooledBlock {
public:
    /// Raises EOutOfMemory "Out of memory" for requests above 2^30 bytes.
    explicit PooledBlock(std::uint64_t request);
    PooledBlock(const PooledBlock &) = delete;
    PooledBlock &operator=(const PooledBlock &) = delete;
    ~PooledBlock();

    std::uint8_t *data() const { return data_; }
    std::uint32_t size() const { return size_; }

private:
    std::uint32_t size_;
    std::uint8_t *data_;
};

} // namespace audio
