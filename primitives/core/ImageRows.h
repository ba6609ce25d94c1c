#pragma once

// Rows of an image whose rows lie a step apart.

#include "primitives/core/Dispatch.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace primitives {

/// Row y of an image whose rows lie step bytes apart; the offset is formed in pointer width so
/// large images cannot overflow it.
template <typename Pixel> Pixel *ImageRow(Pixel *base, std::int32_t step, std::int32_t y) {
    using Byte = std::conditional_t<std::is_const_v<Pixel>, const std::uint8_t, std::uint8_t>;
    auto *bytes = reinterpret_cast<Byte *>(base) + static_cast<std::ptrdiff_t>(step) * y;
    return reinterpret_cast<Pixel *>(bytes);
}

/// Runs rowOp(y) for each row in order; the image routines call it after their checks.
template <typename RowOp> SV_LOOP_INLINE void ForEachRow(std::int32_t height, RowOp rowOp) {
    for (std::int32_t y = 0; y < height; ++y)
        rowOp(y);
}

} // namespace primitives
