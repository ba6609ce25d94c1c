#pragma once

// The scratch memory of one transform call: none, the caller's buffer from its first 16-byte
// boundary, or a block of its own for this call alone.

#include "primitives/core/Aligned.h"

#include <cstdint>

namespace fft {

class WorkBuffer {
public:
    WorkBuffer(std::int32_t workSize, std::uint8_t *callers) {
        if (workSize <= 0)
            return;
        if (callers != nullptr) {
            const std::uintptr_t at =
                (reinterpret_cast<std::uintptr_t>(callers) + 15) & ~std::uintptr_t{15};
            data_ = callers + (at - reinterpret_cast<std::uintptr_t>(callers));
        } else {
            owned_ = primitives::PrimAlignedAlloc_8u(workSize);
            data_ = owned_;
            failed_ = owned_ == nullptr;
        }
    }
    ~WorkBuffer() { primitives::PrimAlignedFree(owned_); }
    WorkBuffer(const WorkBuffer &) = delete;
    WorkBuffer &operator=(const WorkBuffer &) = delete;

    /// True when a block of its own was needed and the heap refused it.
    bool Failed() const { return failed_; }
    template <typename T> T *As() const { return reinterpret_cast<T *>(data_); }

private:
    std::uint8_t *data_ = nullptr;
    std::uint8_t *owned_ = nullptr;
    bool failed_ = false;
};

} // namespace fft
