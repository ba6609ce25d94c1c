#pragma once

// An aligned scratch array, freed with its scope.

#include "primitives/core/Aligned.h"

#include <cstdint>
#include <limits>

namespace resize {

/// A 32-byte-aligned scratch array from the primitive library's aligned allocator, freed when
/// it goes out of scope. Empty when the count is 0 or less, when the byte size does not fit the
/// allocator's signed 32-bit limit, or when the heap refuses.
template <class T> class WorkArray {
public:
    explicit WorkArray(std::int64_t count) {
        const std::int64_t bytes = count * static_cast<std::int64_t>(sizeof(T));
        if (count > 0 &&
            count <= std::numeric_limits<std::int32_t>::max() / std::int64_t{sizeof(T)})
            data_ = reinterpret_cast<T *>(
                primitives::PrimAlignedAlloc_8u(static_cast<std::int32_t>(bytes)));
    }
    WorkArray(const WorkArray &) = delete;
    WorkArray &operator=(const WorkArray &) = delete;
    ~WorkArray() { primitives::PrimAlignedFree(data_); }

    /// True when the block was allocated.
    explicit operator bool() const { return data_ != nullptr; }
    /// The first element.
    T *get() const { return data_; }

private:
    T *data_ = nullptr;
};

} // namespace resize
